// Names that a spreadsheet would run as a formula ("=", "+", "-", "@" first), through every
// output of both commands: every CSV, on stdout as in NAME.csv, writes them as text; TSV and
// JSON keep them as they are, for scripts.
#include "csv_reader.h"
#include "json_reader.h"
#include "logs/log_fixtures.h"
#include "program_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ovr::cli {
namespace {

using logs::fixtures::Event;
using logs::fixtures::Lines;
using ovr::testing::ProgramResult;
using ovr::testing::ReadFile;

// Fixture whose tree holds one November 2026 log per entry of `names`, each with the same two
// events, so every name gets a row of its own when runs group by author.
class FormulaNames : public ::testing::Test {
 protected:
  FormulaNames() {
    // The loop can read `names` because members are initialized before the constructor body runs,
    // even though `names` is declared after `dir`.
    for (std::size_t i = 0; i < names.size(); ++i) {
      // The "D" plus the index keeps each log's id distinct, and the name stands where the
      // comparison fixture's Log puts the author.
      dir.WriteFile("tree/_Log/2026/11/09/D" + std::to_string(i) + "@@3$" + names[i] + "@@16$Anna@@6$01$00@@5$@@17$9.log",
                    Lines({Event("09-11-2026", "08$00$00", "0"), Event("09-11-2026", "09$00$00", "999")}));
    }
  }
  // `more` is appended after the fixed arguments, so a case's options come last; "--name formulas"
  // is what makes the NAME.csv case find out/formulas.csv.
  ProgramResult Run(const std::string& command, std::vector<std::string> more) const {
    std::vector<std::string> arguments = {command, "--tree", dir / "tree", "--out", dir / "out", "--by", "author",
                                          "--months", "2026-11", "--regional", "en-US", "--lang", "en", "--yes",
                                          "--without-circulate", "--name", "formulas"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return ovr::testing::RunOvrolestat(dir, arguments);
  }

  ovr::testing::TempDir dir;
  const std::vector<std::string> names = {"=1+2", "+49 30", "-x", "@SUM(A1)"};
};

// The names in a person column of delimited text: the rows between the heading and the last
// (the sum, or all persons) of its first block, which ends at the first empty line.
std::vector<std::string> NamesIn(const std::string& text, const std::string& separator, bool quoted,
                                 std::size_t column) {
  std::string error;
  // Only the first block counts: with "h\nA\nB\nAll\n\nmore", the cut keeps "h\nA\nB\nAll\n", and
  // blank + 1 keeps the newline that closes the last row.
  const std::size_t blank = text.find("\n\n");
  const std::string firstBlock = blank == std::string::npos ? text : text.substr(0, blank + 1);
  const auto records = ovr::testing::ReadDelimited(firstBlock, separator, "\n", quoted, error);
  EXPECT_TRUE(records) << error << "\n" << text;
  std::vector<std::string> found;
  // With under two records there are no person rows; the empty list then fails the comparison in
  // the test instead of stopping it.
  if (!records || records->size() < 2) return found;
  // `end` stops at the first record made of one empty field, an empty line, or else at the number
  // of records.
  std::size_t end = 0;
  while (end < records->size() && (*records)[end] != std::vector<std::string>{""}) ++end;
  // This skips record 0 (the heading) and record end - 1 (the sum): with end = 6, i runs from 1 to
  // 4, the four names; at() throws on a short row.
  for (std::size_t i = 1; i + 1 < end; ++i) found.push_back((*records)[i].at(column));
  return found;
}

// The JSON counterpart: the "name" text of each item of an array, in the array's order.
std::vector<std::string> NamesIn(const ovr::testing::JsonValue& persons) {
  std::vector<std::string> found;
  for (const auto& person : persons.items) found.push_back(person["name"].text);
  return found;
}

TEST_F(FormulaNames, EveryCsvWritesThemAsTextAndTsvAndJsonKeepThem) {
  // `guarded` says whether the expected names carry a leading apostrophe, and `namesOf` pulls the
  // found names out of a run's result.
  struct Case {
    const char* what;
    std::string command;
    std::vector<std::string> options;
    bool guarded;
    std::function<std::vector<std::string>(const ProgramResult&)> namesOf;
  } cases[] = {
      {"report CSV on stdout", "evaluate", {"--format", "csv"}, true,
       [](const ProgramResult& r) { return NamesIn(r.out, ",", true, 1); }},
      {"NAME.csv", "evaluate", {"--csv", "--quiet"}, true,
       [this](const ProgramResult&) {
         // This lambda captures `this` to reach `dir`, and ignores the result because the names
         // are in the written file and not on stdout.
         const std::string file = ReadFile(dir / "out/formulas.csv");
         // The file must begin with these three bytes; substr(3) below skips them before parsing.
         EXPECT_EQ(file.rfind("\xEF\xBB\xBF", 0), 0u);
         std::string error;
         // The file ends its lines with "\r\n", unlike stdout's "\n".
         const auto records = ovr::testing::ReadDelimited(file.substr(3), ",", "\r\n", true, error);
         EXPECT_TRUE(records) << error;
         std::vector<std::string> found;
         // Records 0 and the last one are skipped, as in NamesIn; testing `records` in the
         // condition turns a failed parse into an empty list.
         for (std::size_t i = 1; records && i + 1 < records->size(); ++i) found.push_back((*records)[i].at(1));
         return found;
       }},
      {"insights CSV on stdout", "insights", {"--format", "csv"}, true,
       [](const ProgramResult& r) { return NamesIn(r.out, ",", true, 0); }},
      {"report TSV", "evaluate", {"--format", "tsv"}, false,
       [](const ProgramResult& r) { return NamesIn(r.out, "\t", false, 1); }},
      {"insights TSV", "insights", {"--format", "tsv"}, false,
       [](const ProgramResult& r) { return NamesIn(r.out, "\t", false, 0); }},
      {"report JSON", "evaluate", {"--format", "json"}, false,
       [](const ProgramResult& r) {
         std::string error;
         const auto json = ovr::testing::ReadJson(r.out, error);
         EXPECT_TRUE(json) << error;
         // The report's JSON lists its persons under "rows", while insights lists them under
         // "persons".
         return json ? NamesIn((*json)["rows"]) : std::vector<std::string>{};
       }},
      {"insights JSON", "insights", {"--format", "json"}, false,
       [](const ProgramResult& r) {
         std::string error;
         const auto json = ovr::testing::ReadJson(r.out, error);
         EXPECT_TRUE(json) << error;
         return json ? NamesIn((*json)["persons"]) : std::vector<std::string>{};
       }},
  };
  // Every case runs in the same temp dir, so out/formulas.csv is the file that case's own run has
  // just written.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramResult result = Run(c.command, c.options);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> expected;
    // For guarded outputs "=1+2" is expected as "'=1+2"; TSV and JSON expect each name unchanged.
    for (const auto& name : names) expected.push_back((c.guarded ? "'" : "") + name);
    std::vector<std::string> found = c.namesOf(result);
    // Both lists are sorted because only the set of names is tested, not the order of the rows.
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
  }
}

}  // namespace
}  // namespace ovr::cli
