// "ovrolestat insights" sets this period beside the one before, and gives each typist's
// output: a small tree whose first day is 28 April 2026, with figures worked out by hand.
#include "csv_reader.h"
#include "insights_run_fixture.h"
#include "json_reader.h"
#include "logs/log_fixtures.h"
#include "program_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace ovr::cli {
namespace {

using logs::fixtures::Event;
using logs::fixtures::Lines;
using ovr::testing::JsonValue;
using ovr::testing::ProgramResult;

// The cells of the terminal table's line that begins with `first`, split where two blanks or
// more stand between them; none without such a line.
std::vector<std::string> RowOf(const std::string& out, const std::string& first) {
  // Only a line that starts with `first` followed by two blanks matches, so "Figure" never matches
  // a line beginning "Figures".
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(first + "  ", 0) != 0) continue;
    std::vector<std::string> cells;
    static const std::regex gap("  +");
    // Token -1 yields the text between gaps: "Dictations begun   3   1   +2 (+200 %)" gives four
    // cells, and the single blanks inside "+2 (+200 %)" stay.
    for (std::sregex_token_iterator cell(line.begin(), line.end(), gap, -1), end; cell != end; ++cell) {
      // Empty pieces, such as one before a leading gap, are dropped.
      if (!cell->str().empty()) cells.push_back(*cell);
    }
    return cells;
  }
  return {};
}

using Row = std::vector<std::string>;

// Fixture with one log in the week before 4 May and three in that week, so each comparison figure
// can be worked out by hand.
class InsightsComparisonRun : public InsightsRunFixture {
 protected:
  InsightsComparisonRun() {
    // The week before 4 May: one of Meier's, typed by Anna, 1 h to finish, 10 minutes long.
    Log("2026/04/28", "P1", "Meier", "Anna", "10$00", {Event("28-04-2026", "08$00$00", "0"), Event("28-04-2026", "09$00$00", "999")});
    // The week of 4 May: Meier's two finished in 1 h and 3 h (the median 2 h), 30 minutes in
    // all, and Zorn's open one.
    Log("2026/05/04", "D1", "Meier", "Anna", "10$00", {Event("04-05-2026", "08$00$00", "0"), Event("04-05-2026", "09$00$00", "999")});
    // D2 runs from 08:00 to 11:00, so it takes 3 h to finish.
    Log("2026/05/05", "D2", "Meier", "Anna", "20$00", {Event("05-05-2026", "08$00$00", "0"), Event("05-05-2026", "11$00$00", "999")});
    // D3 has only its "0" event, so it is begun but never finished.
    Log("2026/05/06", "D3", "Zorn", "Bea", "05$00", {Event("06-05-2026", "10$00$00", "0")});
  }

  // `day` is the path "YYYY/MM/DD" under _Log, and `length` is written as the "10$00" the comments
  // read as ten minutes.
  void Log(const std::string& day, const std::string& id, const std::string& author, const std::string& typist,
           const std::string& length, std::initializer_list<std::string> lines) {
    dir.WriteFile("tree/_Log/" + day + "/" + id + "@@3$" + author + "@@16$" + typist + "@@6$" + length +
                      "@@5$@@17$9.log",
                  Lines(lines));
  }

  // By default a run covers the week of 4 to 10 May, grouped by author.
  ProgramResult Run(const std::vector<std::string>& more, const std::string& from = "2026-05-04",
                    const std::string& to = "2026-05-10") const {
    return RunInsights(more, "author", from, to);
  }
};

TEST_F(InsightsComparisonRun, SetsEachFigureBesideTheWeekBefore) {
  const ProgramResult table = Run({});
  ASSERT_EQ(table.exitCode, 0) << table.err;
  EXPECT_NE(table.out.find("Compared with the period before: Montag, 27. April 2026 - Sonntag, 3. Mai 2026"),
            std::string::npos)
      << table.out;
  EXPECT_EQ(RowOf(table.out, "Figure"), (Row{"Figure", "This period", "Compared period", "Change"}));
  // 3 begun (D1, D2, D3) against 1 (P1): +2, which is +200 % of 1.
  EXPECT_EQ(RowOf(table.out, "Dictations begun"), (Row{"Dictations begun", "3", "1", "+2 (+200 %)"}));
  EXPECT_EQ(RowOf(table.out, "Dictations finished"), (Row{"Dictations finished", "2", "1", "+1 (+100 %)"}));
  // The median of 1 h and 3 h is 2 h; P1 alone gives 1 h.
  EXPECT_EQ(RowOf(table.out, "Median turnaround"), (Row{"Median turnaround", "2:00", "1:00", "+1:00"}));
  // 10 + 20 minutes typed this week against P1's 10.
  EXPECT_EQ(RowOf(table.out, "Length typed"), (Row{"Length typed", "0:30", "0:10", "+0:20"}));

  const JsonValue json = Json(Run({"--format", "json"}));
  const JsonValue& comparison = json["comparison"];
  EXPECT_EQ(comparison["compareWith"].text, "previous");
  // The period before is the seven days ending the day before `from`, up to 23:59:59 of its last
  // day.
  EXPECT_EQ(comparison["previousFrom"].text, "2026-04-27T00:00:00");
  EXPECT_EQ(comparison["previousTo"].text, "2026-05-03T23:59:59");
  EXPECT_FALSE(comparison["noData"].boolean);
  EXPECT_EQ(comparison["begun"]["current"].Number(), 3);
  EXPECT_EQ(comparison["begun"]["previous"].Number(), 1);
  EXPECT_EQ(comparison["finished"]["current"].Number(), 2);
  // JSON gives durations in seconds: 2 h is 7200.
  EXPECT_EQ(comparison["medianTurnaroundSeconds"]["current"].Number(), 2 * 3600);
  EXPECT_EQ(comparison["medianTurnaroundSeconds"]["previous"].Number(), 3600);
  EXPECT_EQ(comparison["finishedSeconds"]["current"].Number(), 30 * 60);
  EXPECT_EQ(comparison["finishedSeconds"]["previous"].Number(), 10 * 60);
  // All three within the normal priority's default 72 h.
  EXPECT_EQ(RowOf(table.out, "Finished within target"), (Row{"Finished within target", "100%", "100%", "0 pts"}));
  // The share is a fraction, where 1 stands for 100%.
  EXPECT_EQ(comparison["withinTargetShare"]["current"].Number(), 1);

  // Against 2 h, D2 (3 h) is late this week, P1 (1 h) was within the week before.
  const ProgramResult strict = Run({"--targets", "normal=2h"});
  ASSERT_EQ(strict.exitCode, 0) << strict.err;
  // One of two within target is 50%; the change is given in points, 50 - 100 = -50.
  EXPECT_EQ(RowOf(strict.out, "Finished within target"), (Row{"Finished within target", "50%", "100%", "-50 pts"}));
  const JsonValue strictJson = Json(Run({"--format", "json", "--targets", "normal=2h"}));
  // The exact text "0.5" checks how a fraction is written, not only its value.
  EXPECT_EQ(strictJson["comparison"]["withinTargetShare"]["current"].text, "0.5");
  EXPECT_EQ(strictJson["comparison"]["withinTargetShare"]["previous"].Number(), 1);
}

TEST_F(InsightsComparisonRun, ShowsNoDataForAPeriodBeforeTheTreesFirstDay) {
  // The ten days before 1 April lie wholly before 28 April.
  const ProgramResult table = Run({}, "2026-04-01", "2026-04-30");
  ASSERT_EQ(table.exitCode, 0) << table.err;
  // With no data before, the change is the dash string, not a number.
  EXPECT_EQ(RowOf(table.out, "Dictations begun"), (Row{"Dictations begun", "1", "no data", "\xE2\x80\x93"}));
  EXPECT_EQ(RowOf(table.out, "Length typed"), (Row{"Length typed", "0:10", "no data", "\xE2\x80\x93"}));
  EXPECT_NE(table.out.find("No data to compare"), std::string::npos) << table.out;

  const JsonValue json = Json(Run({"--format", "json"}, "2026-04-01", "2026-04-30"));
  EXPECT_TRUE(json["comparison"]["noData"].boolean);
  EXPECT_EQ(json["comparison"]["begun"]["current"].Number(), 1);
  // No data shows as null in JSON, not as 0.
  EXPECT_TRUE(json["comparison"]["begun"]["previous"].IsNull());
  EXPECT_TRUE(json["comparison"]["finishedSeconds"]["previous"].IsNull());
}

TEST_F(InsightsComparisonRun, GivesZerosForAPeriodBeforeWithLogsButNoneThatMatch) {
  // Zorn has no dictation in the week before; its log of Meier's is there, so zeros are data.
  const ProgramResult table = Run({"--author", "Zorn"});
  ASSERT_EQ(table.exitCode, 0) << table.err;
  const std::string dash = "\xE2\x80\x93";
  EXPECT_EQ(RowOf(table.out, "Dictations begun"), (Row{"Dictations begun", "1", "0", "+1"}));
  // A change of 0 is written without a sign.
  EXPECT_EQ(RowOf(table.out, "Dictations finished"), (Row{"Dictations finished", "0", "0", "0"}));
  // With nothing finished there is no median, so both periods and the change show the dash.
  EXPECT_EQ(RowOf(table.out, "Median turnaround"), (Row{"Median turnaround", dash, dash, dash}));
  EXPECT_EQ(RowOf(table.out, "Length typed"), (Row{"Length typed", "0:00", "0:00", "0:00"}));
  const JsonValue json = Json(Run({"--format", "json", "--author", "Zorn"}));
  EXPECT_FALSE(json["comparison"]["noData"].boolean);
  EXPECT_EQ(json["comparison"]["begun"]["previous"].Number(), 0);
  EXPECT_TRUE(json["comparison"]["medianTurnaroundSeconds"]["previous"].IsNull());
}

TEST_F(InsightsComparisonRun, ComparesWithTheSameDaysAYearEarlierOrWithNothing) {
  const JsonValue year = Json(Run({"--format", "json", "--compare", "year"}));
  EXPECT_EQ(year["comparison"]["compareWith"].text, "year");
  // "year" compares with the same days one year earlier, which the tree does not reach, so noData
  // is true.
  EXPECT_EQ(year["comparison"]["previousFrom"].text, "2025-05-04T00:00:00");
  EXPECT_TRUE(year["comparison"]["noData"].boolean);

  // "none" leaves out the comparison entirely: no table text, a null "comparison" in JSON and no
  // comparison in the CSV.
  const ProgramResult none = Run({"--compare", "none"});
  ASSERT_EQ(none.exitCode, 0) << none.err;
  EXPECT_EQ(none.out.find("Compared with"), std::string::npos) << none.out;
  EXPECT_EQ(none.out.find("This period"), std::string::npos) << none.out;
  EXPECT_TRUE(Json(Run({"--format", "json", "--compare", "none"}))["comparison"].IsNull());
  const ProgramResult csv = Run({"--format", "csv", "--compare", "none"});
  EXPECT_EQ(csv.out.find("This period"), std::string::npos) << csv.out;
}

TEST_F(InsightsComparisonRun, PutsTheComparisonInABlockOfItsOwnAfterThePersonsTable) {
  const ProgramResult result = Run({"--format", "csv"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::string error;
  // This CSV output uses ";" as its separator and "\n" as its line end.
  const auto records = ovr::testing::ReadDelimited(result.out, ";", "\n", true, error);
  ASSERT_TRUE(records) << error;
  const auto blocks = ovr::testing::SplitBlocks(*records);
  const auto& persons = blocks.front();
  ASSERT_EQ(persons.size(), 4u);  // headings, Meier, Zorn, All
  // The "All" row has as many cells as the headings.
  EXPECT_EQ(persons[0].size(), persons[3].size());
  const auto comparison = ovr::testing::BlockHeadedBy(blocks, "Figure");
  ASSERT_TRUE(comparison) << result.out;
  ASSERT_GE(comparison->size(), 5u);
  EXPECT_EQ((*comparison)[0], (std::vector<std::string>{"Figure", "This period",
                                                        "Compared period: Montag, 27. April 2026 - Sonntag, 3. Mai 2026",
                                                        "Change"}));
  // In CSV the change is a bare number, "2", without the table's sign or percentage.
  EXPECT_EQ((*comparison)[1], (std::vector<std::string>{"Dictations begun", "3", "1", "2"}));
  EXPECT_EQ((*comparison)[3], (std::vector<std::string>{"Median turnaround", "2:00", "1:00", "1:00"}));

  // The output per typist comes as a block of its own.
  EXPECT_EQ(ovr::testing::BlockHeadedBy(blocks, "Typist"),
            (ovr::testing::Records{
                {"Typist", "Finished", "Minutes finished", "Working days", "Minutes per working day"},
                {"Anna", "2", "30", "2", "15"}}));
}

TEST_F(InsightsComparisonRun, PrintsExactlyTheDocumentWhenQuiet) {
  // With --quiet the output is the JSON document alone, from "{" to "}\n", and stderr stays empty.
  const ProgramResult result = Run({"--format", "json", "--quiet"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  ASSERT_FALSE(result.out.empty());
  EXPECT_EQ(result.out.front(), '{');
  EXPECT_EQ(result.out.substr(result.out.size() - 2), "}\n");
  const JsonValue json = Json(result);
  EXPECT_EQ(json["comparison"]["begun"]["current"].Number(), 3);
  EXPECT_EQ(result.err, "");
}

TEST_F(InsightsComparisonRun, GivesEachTypistsOutput) {
  const JsonValue json = Json(Run({"--format", "json"}));
  // Bea's only dictation, D3, is open, so she has no typist row.
  ASSERT_EQ(json["typists"].items.size(), 1u);  // Bea has nothing finished
  const JsonValue& anna = json["typists"][0];
  EXPECT_EQ(anna["name"].text, "Anna");
  EXPECT_EQ(anna["finished"].Number(), 2);
  EXPECT_EQ(anna["finishedSeconds"].Number(), 30 * 60);
  EXPECT_EQ(anna["workingDays"].Number(), 2);
  EXPECT_TRUE(anna["loadFinishedSeconds"].IsNull());  // counted per day
  EXPECT_EQ(json["persons"][0]["finished"].Number(), 2);
  EXPECT_EQ(json["all"]["finishedSeconds"].Number(), 30 * 60);

  const ProgramResult table = Run({});
  EXPECT_EQ(RowOf(table.out, "Typist"),
            (Row{"Typist", "Finished", "Minutes finished", "Working days", "Minutes per working day"}));
  // The 30 minutes are spread over 2 working days (4 and 5 May), which gives 15 per day.
  EXPECT_EQ(RowOf(table.out, "Anna"), (Row{"Anna", "2", "30", "2", "15"}));
}

}  // namespace
}  // namespace ovr::cli
