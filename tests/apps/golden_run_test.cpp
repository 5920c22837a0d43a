// Every output of ovrolestat for the bundled example tree that no other golden test holds,
// compared with its golden file byte for byte: the analysis as CSV, TSV and JSON, the terminal
// tables of report and analysis at 80 and 200 columns, and both pages. The program runs with
// a stopped clock, fixed languages, regional settings and widths, and no locale of the machine.
#include "golden_files.h"
#include "platform/text.h"
#include "program_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovr::cli {
namespace {

using ovr::testing::ProgramResult;

// A day after the example's November: "now" lies after the period, as in a monthly run.
constexpr const char* kAfterThePeriod = "2026-12-01T09:30:00";
// Within the period: the backlog is taken at this moment, and what begins more than a day
// later has an implausible date.
constexpr const char* kWithinThePeriod = "2026-11-20T12:00:00";

struct Case {
  const char* command;  // evaluate or insights
  const char* by;
  const char* language;  // de (German texts and formats) or en (English and US formats)
  const char* format;    // table, csv, tsv, json, or html for the page written
  int columns;           // COLUMNS for a table; 0 for none
  const char* now;
  const char* golden;
};

const Case kCases[] = {
    {"insights", "author", "de", "csv", 0, kAfterThePeriod, "example_insights_author_de.csv"},
    {"insights", "author", "en", "csv", 0, kAfterThePeriod, "example_insights_author_en.csv"},
    {"insights", "typist", "de", "csv", 0, kAfterThePeriod, "example_insights_typist_de.csv"},
    {"insights", "typist", "en", "csv", 0, kAfterThePeriod, "example_insights_typist_en.csv"},
    {"insights", "author", "de", "tsv", 0, kAfterThePeriod, "example_insights_author.tsv"},
    {"insights", "typist", "de", "tsv", 0, kAfterThePeriod, "example_insights_typist.tsv"},
    {"insights", "author", "de", "json", 0, kAfterThePeriod, "example_insights_author_de.json"},
    {"insights", "typist", "de", "json", 0, kAfterThePeriod, "example_insights_typist_de.json"},
    {"insights", "author", "de", "json", 0, kWithinThePeriod, "example_insights_author_de_within.json"},
    {"evaluate", "author", "de", "table", 80, kAfterThePeriod, "example_report_author_80.txt"},
    {"evaluate", "author", "de", "table", 200, kAfterThePeriod, "example_report_author_200.txt"},
    {"evaluate", "typist", "de", "table", 80, kAfterThePeriod, "example_report_typist_80.txt"},
    {"evaluate", "typist", "de", "table", 200, kAfterThePeriod, "example_report_typist_200.txt"},
    {"insights", "author", "de", "table", 80, kAfterThePeriod, "example_insights_author_80.txt"},
    {"insights", "author", "de", "table", 200, kAfterThePeriod, "example_insights_author_200.txt"},
    {"insights", "typist", "de", "table", 80, kAfterThePeriod, "example_insights_typist_80.txt"},
    {"insights", "typist", "de", "table", 200, kAfterThePeriod, "example_insights_typist_200.txt"},
    {"evaluate", "author", "de", "html", 0, kAfterThePeriod, "example_report_author.html"},
    {"evaluate", "typist", "de", "html", 0, kAfterThePeriod, "example_report_typist.html"},
    {"insights", "author", "de", "html", 0, kAfterThePeriod, "example_insights_author.html"},
    {"insights", "typist", "de", "html", 0, kAfterThePeriod, "example_insights_typist.html"},
};

// The name the run gives its files: EvalSB_, EvalSK_, InsightsSB_ or InsightsSK_ and the period.
std::string DefaultName(const Case& c) {
  return std::string(std::string(c.command) == "evaluate" ? "Eval" : "Insights") +
         (std::string(c.by) == "author" ? "SB" : "SK") + "_20261101_20261130";
}

// November 2026 of the example tree with nothing of the machine's: only PATH and a home of the
// test's own in the environment.
ProgramResult RunExample(const ovr::testing::TempDir& dir, const Case& c) {
  const bool german = std::string(c.language) == "de";
  std::vector<std::string> arguments = {c.command, "--tree", OVR_EXAMPLE_TREE, "--out", dir / "out", "--by", c.by,
                                        "--months", "2026-11", "--regional", german ? "de-DE" : "en-US", "--lang",
                                        german ? "7" : "9", "--without-circulate", "--yes"};
  const std::string format = c.format;
  if (format == "html") {
    arguments.insert(arguments.end(), {"--html", "--quiet"});
  } else if (format != "table") {
    arguments.insert(arguments.end(), {"--format", format});
  }
  std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "HOME=" + dir / "home",
                                          std::string("OVROLESTAT_NOW=") + c.now};
  if (c.columns > 0) environment.push_back("COLUMNS=" + std::to_string(c.columns));
  return ovr::testing::RunOvrolestat(dir, arguments, environment);
}

TEST(GoldenOutputs, OfTheExampleTreeStayByteForByte) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.golden);
    const ovr::testing::TempDir dir;
    const ProgramResult result = RunExample(dir, c);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    if (std::string(c.format) == "html") {
      EXPECT_EQ(result.out, "");
      ovr::testing::ExpectGolden(ovr::testing::ReadFile(dir / ("out/" + DefaultName(c) + ".html")), c.golden);
    } else {
      // The table ends with the paths of the files written, which lie in this test's own
      // directory: that directory alone is replaced.
      ovr::testing::ExpectGolden(platform::ReplaceAll(result.out, dir / "out/", "<out>/"), c.golden);
    }
  }
}

}  // namespace
}  // namespace ovr::cli
