// ovrolestat's other outputs, run as a user would: CSV, TSV and JSON of the example tree
// compared with golden files and read back, NAME.csv for spreadsheets, names that hold
// quotes, separators and line breaks, and the --html page against the plain rendering.
#include "csv_reader.h"
#include "golden_files.h"
#include "html_reading.h"
#include "json_reader.h"
#include "logs/log_fixtures.h"
#include "platform/report_renderer.h"
#include "platform/text.h"
#include "program_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace ovr::cli {
namespace {

using logs::fixtures::Event;
using logs::fixtures::Lines;
using ovr::testing::ExpectGolden;
using ovr::testing::Golden;
using ovr::testing::JsonValue;
using ovr::testing::PathExists;
using ovr::testing::ProgramResult;
using ovr::testing::ReadFile;

// The title carries the moment of the run, which the program takes from the clock: it is
// checked up to that moment and then set to a fixed text.
std::string WithFixedTitle(const std::string& json) {
  // Group 1 keeps `"title": "` up to "(created " or "(erstellt am ", group 2 keeps the closing
  // `)"`; everything between them is the moment, e.g. `"title": "X (created 10:15)"` turns into
  // `"title": "X (created <moment>)"`.
  static const std::regex moment(R"re(("title": "[^"]*\((?:erstellt am|created) )[^)"]*(\)"))re");
  return std::regex_replace(json, moment, "$1<moment>$2");
}

// Each test gets a fresh temporary directory, so outputs of earlier tests never reach a later one.
class Formats : public ::testing::Test {
 protected:
  // The example run: November 2026 of the bundled dictation tree.
  ProgramResult RunExample(const std::string& by, const std::string& regional, const std::string& language,
                           std::vector<std::string> more) const {
    // The tree, the month, the region and the language are fixed here; a case adds its format
    // options through `more`.
    std::vector<std::string> arguments = {"evaluate", "--tree", OVR_EXAMPLE_TREE, "--out", dir / "out",
                                          "--by", by, "--months", "2026-11", "--regional", regional,
                                          "--lang", language, "--yes"};
    // Circulation is left out unless the case asks for it, so that option and its opposite are
    // never passed together.
    if (std::find(more.begin(), more.end(), "--with-circulate") == more.end()) arguments.push_back("--without-circulate");
    arguments.insert(arguments.end(), more.begin(), more.end());
    return ovr::testing::RunOvrolestat(dir, arguments);
  }
  // Paths below the output directory, where the reports and the files beside them land.
  std::string Out(const std::string& name) const { return dir / ("out/" + name); }

  ovr::testing::TempDir dir;
};

TEST_F(Formats, CsvAndTsvOfTheExampleMatchTheGoldenFiles) {
  struct Case {
    const char* by;
    const char* regional;
    const char* language;
    const char* format;
    const char* golden;
  } cases[] = {
      {"author", "de-DE", "7", "csv", "example_author_de.csv"},
      {"author", "en-US", "9", "csv", "example_author_en.csv"},
      {"typist", "de-DE", "7", "csv", "example_typist_de.csv"},
      {"typist", "en-US", "9", "csv", "example_typist_en.csv"},
      {"author", "de-DE", "7", "tsv", "example_author.tsv"},
      {"typist", "de-DE", "7", "tsv", "example_typist.tsv"},
      // TSV takes no regional separators: the same text under US settings.
      {"author", "en-US", "7", "tsv", "example_author.tsv"},
      {"typist", "en-US", "7", "tsv", "example_typist.tsv"},
  };
  for (const auto& c : cases) {
    // Two cases share each TSV golden file, so the region is traced as well.
    SCOPED_TRACE(std::string(c.golden) + " " + c.regional);
    const ProgramResult result = RunExample(c.by, c.regional, c.language, {"--format", c.format});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ExpectGolden(result.out, c.golden);
    // Read back: a heading row, the persons with their numbers, the sum last.
    const bool csv = std::string(c.format) == "csv";
    // CSV separates with ";" under de-DE and with "," otherwise; TSV always separates with a tab,
    // e.g. the en-US TSV case reads with "\t".
    const std::string separator = csv ? (std::string(c.regional) == "de-DE" ? ";" : ",") : "\t";
    std::string error;
    // Only CSV is read with quoting; TSV cells are split at every tab.
    const auto records = ovr::testing::ReadDelimited(result.out, separator, "\n", csv, error);
    ASSERT_TRUE(records) << error;
    ASSERT_GE(records->size(), 3u);
    // The rows between the heading and the sum are numbered from 1: record 1 holds "1", record 2
    // holds "2".
    for (std::size_t r = 1; r + 1 < records->size(); ++r) EXPECT_EQ((*records)[r][0], std::to_string(r));
    EXPECT_EQ(records->back()[0], "-");
    // The sum row's second cell counts the persons: five records (heading, three persons, sum)
    // give 5 - 2 = 3.
    EXPECT_EQ(records->back()[1], std::to_string(records->size() - 2));
    // The files written are told on stderr, for stdout holds the document alone.
    const std::string report = Out(std::string(c.by) == "author" ? "EvalSB_20261101_20261130" : "EvalSK_20261101_20261130");
    // The report and its stylesheet are told on stderr, one per line and in that order.
    EXPECT_NE(result.err.find(report + ".xml\n" + report + ".xsl\n"), std::string::npos) << result.err;
  }
}

TEST_F(Formats, JsonOfTheExampleMatchesTheGoldenFilesInEitherRegion) {
  for (const char* by : {"author", "typist"}) {
    SCOPED_TRACE(by);
    // Only the German run is compared with a golden file; the English one is checked against it
    // field by field.
    const ProgramResult german = RunExample(by, "de-DE", "7", {"--format", "json"});
    ASSERT_EQ(german.exitCode, 0) << german.err;
    ExpectGolden(WithFixedTitle(german.out), std::string("example_") + by + "_de.json");
    // If the pattern matched nothing, the title would carry no moment and the golden comparison
    // would prove nothing about it.
    EXPECT_NE(WithFixedTitle(german.out), german.out) << "the title has no moment to fix";

    // The English run says the same numbers in its own texts.
    const ProgramResult english = RunExample(by, "en-US", "9", {"--format", "json"});
    ASSERT_EQ(english.exitCode, 0) << english.err;
    std::string error;
    const auto g = ovr::testing::ReadJson(german.out, error);
    ASSERT_TRUE(g) << error;
    const auto e = ovr::testing::ReadJson(english.out, error);
    ASSERT_TRUE(e) << error;
    EXPECT_EQ((*e)["subtitle"].text, "Period: November 2026");
    EXPECT_EQ((*e)["period"]["start"].text, (*g)["period"]["start"].text);
    // The period's last day ends at 23:59:59, as a free period's end does.
    EXPECT_EQ((*e)["period"]["end"].text, "2026-11-30T23:59:59");
    ASSERT_EQ((*e)["rows"].items.size(), (*g)["rows"].items.size());
    // Counts are compared as their JSON text, so both regions must write numbers alike; only
    // sizeMB is compared as a double.
    auto sameNumbers = [](const JsonValue& a, const JsonValue& b) {
      for (const char* key : {"total", "written", "finished", "unfinished", "lengthSeconds"}) {
        EXPECT_EQ(a[key].text, b[key].text) << key;
      }
      for (const char* key : {"normal", "high", "deadline", "urgent", "blocked"}) {
        EXPECT_EQ(a["priority"][key].text, b["priority"][key].text) << key;
      }
      // The size has to be a JSON number, not text formatted for the region.
      EXPECT_EQ(a["sizeMB"].kind, JsonValue::Kind::Number);
      EXPECT_DOUBLE_EQ(a["sizeMB"].Number(), b["sizeMB"].Number());
    };
    for (std::size_t r = 0; r < (*g)["rows"].items.size(); ++r) {
      EXPECT_EQ((*e)["rows"][r]["name"].text, (*g)["rows"][r]["name"].text);
      sameNumbers((*e)["rows"][r], (*g)["rows"][r]);
    }
    sameNumbers((*e)["sum"], (*g)["sum"]);
    EXPECT_GT((*g)["sum"]["sizeMB"].Number(), 100.0);  // a size with decimals and more than three digits
  }
}

TEST_F(Formats, TheTypistsSumCarriesTheCountItsReportShows) {
  // With circulation counted, the typists' sum keeps its written count as a number, while finished
  // and total are null.
  const ProgramResult circulating = RunExample("typist", "de-DE", "7", {"--format", "json", "--with-circulate"});
  ASSERT_EQ(circulating.exitCode, 0) << circulating.err;
  std::string error;
  const auto json = ovr::testing::ReadJson(circulating.out, error);
  ASSERT_TRUE(json) << error;
  EXPECT_EQ((*json)["sum"]["written"].kind, JsonValue::Kind::Number);
  EXPECT_TRUE((*json)["sum"]["finished"].IsNull());
  EXPECT_TRUE((*json)["sum"]["total"].IsNull());
}

TEST_F(Formats, TheSpreadsheetFileIsTheCsvWithByteOrderMarkAndCrLf) {
  for (const char* regional : {"de-DE", "en-US"}) {
    SCOPED_TRACE(regional);
    const std::string language = std::string(regional) == "de-DE" ? "7" : "9";
    // --quiet leaves stdout empty; the spreadsheet file is the only output checked.
    const ProgramResult result = RunExample("author", regional, language, {"--csv", "--quiet"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string csvPath = Out("EvalSB_20261101_20261130.csv");
    EXPECT_EQ(result.out, "");
    // The language paired with each region picks the golden file of that region.
    const std::string golden = Golden(std::string("example_author_") + (language == "7" ? "de" : "en") + ".csv");
    // The file is the golden CSV with the UTF-8 byte order mark in front and every line break as
    // CRLF: "a\nb\n" becomes the mark and "a\r\nb\r\n".
    EXPECT_EQ(ReadFile(csvPath), "\xEF\xBB\xBF" + platform::ReplaceAll(golden, "\n", "\r\n"));
  }
}

// A table that cannot be written fails the run with the cause; the report stays written.
TEST_F(Formats, ATableThatCannotBeWrittenIsToldAndTheReportKept) {
  // A file inside a directory of the CSV's own name puts a directory where the CSV is to be
  // written.
  dir.WriteFile("out/EvalSB_20261101_20261130.csv/inside", "kept");
  const ProgramResult result = RunExample("author", "en-US", "9", {"--csv", "--quiet"});
  // A failed write ends with 1, which differs from the 2 of bad usage in the next test.
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "ovrolestat: " + Out("EvalSB_20261101_20261130.csv") +
                            " cannot be written: a directory has this name\n");
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(PathExists(Out("EvalSB_20261101_20261130.xml")));
  // The file inside the blocking directory is left untouched.
  EXPECT_EQ(ReadFile(Out("EvalSB_20261101_20261130.csv/inside")), "kept");
}

TEST_F(Formats, AnUnknownFormatIsBadUsage) {
  const ProgramResult result = RunExample("author", "de-DE", "7", {"--format", "xlsx"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("--format"), std::string::npos) << result.err;
  // Out("") is the output directory itself: bad usage stops the run before the directory is made.
  EXPECT_FALSE(PathExists(Out("")));
}

// A tree whose authors' names hold what a file name can: quotes, both list separators, line
// breaks, a tab, letters beyond ASCII.
class HostileNames : public Formats {
 protected:
  // One log file per name, D0, D1 and so on, each with the same three events; each file name
  // carries one of the names, so the names reach the report only through the paths.
  HostileNames() {
    for (std::size_t i = 0; i < names.size(); ++i) {
      dir.WriteFile("tree/_Log/2026/11/09/D" + std::to_string(i) + "@@3$" + names[i] + "@@16$Anna@@6$01$00@@5$@@17$9.log",
                    Lines({Event("09-11-2026", "08$00$00", "0"), Event("d", "t", "401", "512000"),
                           Event("09-11-2026", "09$00$00", "501")}));
    }
  }
  ProgramResult Run(const std::string& regional, const std::string& format) const {
    return ovr::testing::RunOvrolestat(
        dir, {"evaluate", "--tree", dir / "tree", "--out", dir / "out", "--by", "author", "--months", "2026-11",
              "--regional", regional, "--lang", "9", "--yes", "--format", format});
  }

  // The names hold a comma with quotes, a semicolon, CRLF, a lone LF, a tab and letters beyond
  // ASCII.
  const std::vector<std::string> names = {"Adam, \"Hans\"", "Berg;Co", "Cern\r\ny", "Dorn\nx", "Eck\tz", "Förster ß € 東京"};
};

TEST_F(HostileNames, ComeBackFromEveryFormat) {
  struct Case {
    const char* regional;
    const char* format;
    const char* separator;
    bool quoted;
  } cases[] = {{"de-DE", "csv", ";", true}, {"en-US", "csv", ",", true}, {"de-DE", "tsv", "\t", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + c.regional);
    const ProgramResult result = Run(c.regional, c.format);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::string error;
    const auto records = ovr::testing::ReadDelimited(result.out, c.separator, "\n", c.quoted, error);
    ASSERT_TRUE(records) << error << "\n" << result.out;
    // One record per name, plus the heading and the sum.
    ASSERT_EQ(records->size(), names.size() + 2) << result.out;
    for (std::size_t i = 0; i < names.size(); ++i) {
      std::string expected = names[i];
      if (!c.quoted) {
        for (char& ch : expected) {
          // E.g. "Eck\tz" is expected as "Eck z" and "Cern\r\ny" as "Cern  y".
          if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
        }
      }
      EXPECT_EQ((*records)[i + 1][1], expected);
      // Thirteen cells in every row show that no separator inside a name split a cell.
      EXPECT_EQ((*records)[i + 1].size(), 13u);
    }
  }
  const ProgramResult json = Run("de-DE", "json");
  ASSERT_EQ(json.exitCode, 0) << json.err;
  std::string error;
  const auto document = ovr::testing::ReadJson(json.out, error);
  ASSERT_TRUE(document) << error << "\n" << json.out;
  ASSERT_EQ((*document)["rows"].items.size(), names.size());
  // JSON gives every name back unchanged, breaks and tab included.
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ((*document)["rows"][i]["name"].text, names[i]);
  // The six files' sizes add up to exactly 3.0 in the sum.
  EXPECT_DOUBLE_EQ((*document)["sum"]["sizeMB"].Number(), 3.0);
}

TEST_F(HostileNames, StayInTheirCellsOfThePage) {
  const ProgramResult result = ovr::testing::RunOvrolestat(
      dir, {"evaluate", "--tree", dir / "tree", "--out", dir / "out", "--by", "author", "--months", "2026-11",
            "--regional", "de-DE", "--lang", "7", "--yes", "--html", "--quiet"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The page's table cells, heading and sum rows included.
  const auto cells = ovr::testing::HtmlTableCells(ovr::testing::ParseHtml(ReadFile(Out("EvalSB_20261101_20261130.html"))));
  ASSERT_EQ(cells.size(), names.size() + 2);
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(cells[i + 1][1], names[i]);
}

TEST_F(Formats, ThePageShowsTheCellsOfThePlainRenderingWithTitleAndHeadingRow) {
  for (const char* by : {"author", "typist"}) {
    SCOPED_TRACE(by);
    // Without --quiet, stdout tells the page's path on a line of its own.
    const ProgramResult result = RunExample(by, "de-DE", "7", {"--html"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string name = std::string(by) == "author" ? "EvalSB_20261101_20261130" : "EvalSK_20261101_20261130";
    EXPECT_NE(result.out.find("\n" + Out(name + ".html") + "\n"), std::string::npos) << result.out;
    std::string error;
    // The report's plain rendering is the reference the page is held against.
    const auto plain = platform::RenderReport(Out(name + ".xml"), error);
    ASSERT_TRUE(plain) << error;
    const auto plainDocument = ovr::testing::ParseHtml(*plain);
    const auto page = ovr::testing::ParseHtml(ReadFile(Out(name + ".html")));
    ASSERT_TRUE(page);

    // The page shows the same cells as the plain rendering, in the same order.
    EXPECT_EQ(ovr::testing::HtmlTableCells(page), ovr::testing::HtmlTableCells(plainDocument));
    EXPECT_GE(ovr::testing::HtmlTableCells(page).size(), 3u);
    const auto titles = ovr::testing::HtmlElements(page, "title");
    ASSERT_EQ(titles.size(), 1u);
    const auto plainHeadings = ovr::testing::HtmlElements(plainDocument, "h3");
    ASSERT_FALSE(plainHeadings.empty());
    // The page's title is the plain rendering's first h3 heading, which starts with the German
    // title text.
    EXPECT_EQ(ovr::testing::HtmlText(titles[0]), ovr::testing::HtmlText(plainHeadings[0]));
    EXPECT_EQ(ovr::testing::HtmlText(titles[0]).rfind("Diktatauswertung pro ", 0), 0u);
    const auto heads = ovr::testing::HtmlElements(page, "thead");
    // Exactly one thead with exactly one row, so the heading row is not repeated among the data
    // rows.
    ASSERT_EQ(heads.size(), 1u);
    std::vector<const xmlNode*> headingRows;
    ovr::testing::HtmlElements(heads[0]->children, "tr", headingRows);
    EXPECT_EQ(headingRows.size(), 1u);
    // The page carries no script elements.
    EXPECT_TRUE(ovr::testing::HtmlElements(page, "script").empty());
  }
}

}  // namespace
}  // namespace ovr::cli
