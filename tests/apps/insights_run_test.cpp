// "ovrolestat insights" run as a user would: the figures of a small tree as JSON and CSV,
// the filters, the page with charts that parse as XML and load nothing from elsewhere, the
// table within the terminal's width, and the mistakes it refuses.
#include "csv_reader.h"
#include "insights_run_fixture.h"
#include "json_reader.h"
#include "logs/log_fixtures.h"
#include "platform/text.h"
#include "program_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace ovr::cli {
namespace {

using logs::fixtures::Event;
using logs::fixtures::Lines;
using ovr::testing::JsonValue;
using ovr::testing::ProgramResult;
using ovr::testing::ReadFile;

// Each test gets a fresh temporary folder holding the five log files the constructor writes, so
// counts never carry over from one test to the next; a test may add files with Log before it runs
// the program.
class InsightsRun : public InsightsRunFixture {
 protected:
  // All five files lie in the day folders 04 to 06 of May 2026, inside the fixture's default
  // period of 4 to 10 May.
  InsightsRun() {
    // Meier: 1 h and 3 h to finish, one open since 3 May 06:00. Zorn: 30 min; one finished
    // without a begin date.
    Log("04", "D1", "Meier", "HOCH", {Event("04-05-2026", "08$00$00", "0"), Event("04-05-2026", "09$00$00", "999")});
    // D2 has an empty priority text and counts as normal: --priority normal with --finished yields
    // D2, D4 and D5, three dictations of two persons.
    Log("05", "D2", "Meier", "", {Event("05-05-2026", "08$00$00", "0"), Event("05-05-2026", "11$00$00", "999")});
    // D3 sits in the folder of 5 May, but its only event is dated 3 May, before the period. So it
    // counts as begun elsewhere, and the overdue list gives its day as 2026-05-05, taken from the
    // folder.
    Log("05", "D3", "Meier", "MSG", {Event("03-05-2026", "06$00$00", "0")});
    Log("06", "D4", "Zorn", "", {Event("06-05-2026", "10$00$00", "0"), Event("06-05-2026", "10$30$00", "999")});
    // D5 has only the event with 999 and none with 0, so Zorn's turnaround counts it under noDate
    // instead of measuring it.
    Log("06", "D5", "Zorn", "", {Event("06-05-2026", "12$00$00", "999")});
  }

  // Writes one log file into day folder `day` of May 2026. Only id, author and priority vary; the
  // typist is always Anna, so grouping by typist can yield at most one person.
  void Log(const std::string& day, const std::string& id, const std::string& author, const std::string& priority,
           std::initializer_list<std::string> lines) {
    dir.WriteFile("tree/_Log/2026/05/" + day + "/" + id + "@@3$" + author + "@@16$Anna@@5$" + priority + "@@17$9.log",
                  Lines(lines));
  }

  // Always the fixture's default period of 4 to 10 May; only the options and the grouping change
  // between tests.
  ProgramResult Run(const std::vector<std::string>& more, const std::string& by = "author") const {
    return RunInsights(more, by);
  }
};

TEST_F(InsightsRun, GivesEveryFigureAsJson) {
  const ProgramResult result = Run({"--format", "json"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const JsonValue json = Json(result);
  EXPECT_EQ(json["by"].text, "author");
  EXPECT_EQ(json["loadPer"].text, "day");
  // Seven days from 4 to 10 May are counted per day, and the first start is the period's first
  // day.
  ASSERT_EQ(json["loadStarts"].items.size(), 7u);
  EXPECT_EQ(json["loadStarts"][0].text, "2026-05-04");
  ASSERT_EQ(json["persons"].items.size(), 2u);
  // The test relies on the order Meier, Zorn; the "all" entry stands apart from the persons.
  const JsonValue& meier = json["persons"][0];
  EXPECT_EQ(meier["name"].text, "Meier");
  EXPECT_EQ(meier["turnaround"]["measured"].Number(), 2);
  EXPECT_EQ(meier["turnaround"]["medianSeconds"].Number(), 2 * 3600);  // the mean of 1 h and 3 h
  // With only the two values 1 h and 3 h, the 90th percentile is the larger one, 10800 s.
  EXPECT_EQ(meier["turnaround"]["percentile90Seconds"].Number(), 3 * 3600);
  // The one open dictation is D3; it also counts as urgent, because its priority text is MSG.
  EXPECT_EQ(meier["backlog"]["open"].Number(), 1);
  EXPECT_EQ(meier["backlog"]["urgent"].Number(), 1);
  // From 3 May 06:00 to the end of the period, 10 May 23:59:59.
  EXPECT_EQ(meier["backlog"]["oldestAgeSeconds"].Number(), 7 * 86400 + 17 * 3600 + 59 * 60 + 59);
  EXPECT_EQ(meier["begunElsewhere"].Number(), 1);  // began on 3 May, before the period
  const JsonValue& zorn = json["persons"][1];
  EXPECT_EQ(zorn["turnaround"]["noDate"].Number(), 1);
  // Zorn has nothing open, so the age is null rather than zero.
  EXPECT_TRUE(zorn["backlog"]["oldestAgeSeconds"].IsNull());
  // All five files count, including D3, begun before the period, and D5, which has no begin date.
  EXPECT_EQ(json["all"]["dictations"].Number(), 5);
  EXPECT_FALSE(json["all"].Has("name"));
  // Without --html nothing is written.
  EXPECT_FALSE(ovr::testing::PathExists(dir / "out"));
}

TEST_F(InsightsRun, FiltersChooseTheRecordsAndAreNamedInTheSubtitle) {
  // Worked cases: " zorn " matches Zorn's D4 and D5 despite the blanks and the case, yet the
  // subtitle names it trimmed; --unfinished leaves only Meier's open D3; a typist nobody has
  // leaves no person, and the run still succeeds.
  struct Case {
    std::vector<std::string> filters;
    std::size_t persons;
    double dictations;
    const char* subtitle;
  } cases[] = {
      {{"--author", " zorn "}, 1, 2, ", Author: zorn"},
      {{"--unfinished"}, 1, 1, ", unfinished dictations only"},
      {{"--priority", "normal", "--finished"}, 2, 3, ", Normal priority, finished dictations only"},
      {{"--typist", "nobody"}, 0, 0, ", Typist: nobody"},
  };
  for (const auto& c : cases) {
    // The first filter option names the case in a failure message.
    SCOPED_TRACE(c.filters[0]);
    std::vector<std::string> more = {"--format", "json"};
    more.insert(more.end(), c.filters.begin(), c.filters.end());
    const ProgramResult result = Run(more);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const JsonValue json = Json(result);
    EXPECT_EQ(json["persons"].items.size(), c.persons);
    EXPECT_EQ(json["all"]["dictations"].Number(), c.dictations);
    // Only the fragment is searched for, so the rest of the subtitle, such as the period, may read
    // as it likes.
    EXPECT_NE(json["subtitle"].text.find(c.subtitle), std::string::npos) << json["subtitle"].text;
  }
  // No record matching is said, not hidden.
  EXPECT_NE(Run({"--typist", "nobody"}).err.find("None of the period's dictations matches"), std::string::npos);
}

TEST_F(InsightsRun, WritesOnePageWhoseChartsParseAsXmlAndThatNeedsNothingElse) {
  const ProgramResult result = Run({"--html", "--quiet"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Without --name the page is named after the kind, SB for author, and the period's first and
  // last day.
  const std::string page = ReadFile(dir / "out/InsightsSB_20260504_20260510.html");
  ASSERT_FALSE(page.empty());
  // These four searches rule out scripts and any attribute or style that could load a file or an
  // address: the page must stand alone.
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(page.find("src="), std::string::npos);
  EXPECT_EQ(page.find("href="), std::string::npos);
  EXPECT_EQ(page.find("url("), std::string::npos);
  int charts = 0;
  // Each chart runs from its opening tag to the first closing tag after it; searching again from
  // start + 1 finds the next opening tag.
  for (std::size_t start = page.find("<svg"); start != std::string::npos; start = page.find("<svg", start + 1)) {
    const std::size_t end = page.find("</svg>", start);
    ASSERT_NE(end, std::string::npos);
    // 6 is the length of "</svg>", so the slice ends with the closing tag.
    const std::string svg = page.substr(start, end + 6 - start);
    // XML_PARSE_NONET forbids fetching over the network, and the two other flags stop libxml2
    // printing its own messages; a null result means the slice is not well-formed XML.
    xmlDoc* document = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "chart.svg", "UTF-8",
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    EXPECT_NE(document, nullptr) << svg;
    if (document != nullptr) {
      // A fragment with another root element would parse as well, so the root's name is checked.
      EXPECT_STREQ(reinterpret_cast<const char*>(xmlDocGetRootElement(document)->name), "svg");
      xmlFreeDoc(document);
    }
    ++charts;
  }
  EXPECT_EQ(charts, 2);
  EXPECT_NE(page.find("<title>Dictation insights per author (SB)"), std::string::npos);
  // The backlog date is the period's last day, written in de-DE form.
  EXPECT_NE(page.find("Open backlog as of 10.05.2026"), std::string::npos);
  // The three heading cells of the dating columns must stand side by side in this order.
  EXPECT_NE(page.find(">No date</th><th class=\"number\">Implausible date</th><th class=\"number\">Inconsistent<"),
            std::string::npos);
}

// A name from the tree that holds markup stays text in the page and in its charts.
TEST_F(InsightsRun, KeepsMarkupInNamesFromBreakingThePage) {
  // The author's name holds an entity and a bracket as plain characters of the file name, and the
  // page must show them literally.
  Log("07", "D6", "A&lt;b>c", "", {Event("07-05-2026", "10$00$00", "0"), Event("07-05-2026", "11$00$00", "999")});
  // --name odd makes the page odd.html.
  const ProgramResult result = Run({"--html", "--quiet", "--name", "odd"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string page = ReadFile(dir / "out/odd.html");
  // Escaped once more, & becomes &amp; and > becomes &gt;, so a browser shows exactly A&lt;b>c.
  EXPECT_NE(page.find("A&amp;lt;b&gt;c"), std::string::npos);
  EXPECT_EQ(page.find("A&lt;b>"), std::string::npos);
}

TEST_F(InsightsRun, GivesOneCsvRowPerPersonAndOneForAll) {
  const ProgramResult result = Run({"--format", "csv"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::string error;
  // The CSV has semicolons between cells and line feeds between records.
  const auto records = ovr::testing::ReadDelimited(result.out, ";", "\n", true, error);
  ASSERT_TRUE(records) << error;
  // The first block: headings, Meier, Zorn, All; the other blocks follow, each after an empty line.
  const auto blocks = ovr::testing::SplitBlocks(*records);
  const auto& rows = blocks.front();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0][0], "Name");
  EXPECT_EQ(rows[1][0], "Meier");
  // Meier's median of 7200 s is printed as hours and minutes.
  EXPECT_EQ(rows[1][3], "2:00");  // the median
  EXPECT_EQ(rows[3][0], "All");
  EXPECT_EQ(rows[0].size(), rows[3].size());
  EXPECT_EQ(rows[0].back(), "Within target");
  // One heading names the backlog date, 10.05.2026, in de-DE form.
  EXPECT_NE(std::find(rows[0].begin(), rows[0].end(), "10.05.2026"), rows[0].end());
  // The overdue list: its headings and D3.
  const auto overdue = ovr::testing::BlockHeadedBy(blocks, "Day folder");
  ASSERT_TRUE(overdue) << result.out;
  // A heading row and one row: D3 is the only overdue dictation.
  ASSERT_EQ(overdue->size(), 2u);
  EXPECT_EQ((*overdue)[1][5], "D3@@3$Meier@@16$Anna@@5$MSG@@17$9.log");
}

// Targets from --targets, the others at their defaults: D1 (high, 1:00) is within 8 h, D2
// (normal, 3:00) within 2 h no more; D3, urgent and open since 3 May 06:00, is 7 d 17:59:59 old
// at the period's end and overdue.
TEST_F(InsightsRun, MeasuresAgainstTheTargetsGivenAndListsWhatIsOverdue) {
  // Only high and normal are given; urgent keeps its default.
  const JsonValue json = Json(Run({"--format", "json", "--targets", "high=8h,normal=2h"}));
  EXPECT_EQ(json["targetSeconds"]["high"].Number(), 8 * 3600);
  EXPECT_EQ(json["targetSeconds"]["normal"].Number(), 2 * 3600);
  EXPECT_EQ(json["targetSeconds"]["urgent"].Number(), 4 * 3600);
  const JsonValue& meier = json["persons"][0]["targets"];
  EXPECT_EQ(meier["high"]["withinTarget"].Number(), 1);
  EXPECT_EQ(meier["normal"]["withinTarget"].Number(), 0);
  // Both of Meier's measured dictations have a target, and only D1 meets it; D3 is open, so it is
  // not measured.
  EXPECT_EQ(meier["withTarget"].Number(), 2);
  EXPECT_EQ(meier["withinTarget"].Number(), 1);
  ASSERT_EQ(json["overdue"].items.size(), 1u);
  EXPECT_EQ(json["overdue"][0]["logFile"].text, "D3@@3$Meier@@16$Anna@@5$MSG@@17$9.log");
  // The day comes from D3's day folder, not from its begin date of 3 May.
  EXPECT_EQ(json["overdue"][0]["day"].text, "2026-05-05");
  EXPECT_EQ(json["overdue"][0]["priority"].text, "urgent");
  EXPECT_EQ(json["overdue"][0]["ageSeconds"].Number(), 7 * 86400 + 17 * 3600 + 59 * 60 + 59);

  const ProgramResult table = Run({"--targets", "high=8h,normal=2h"});
  ASSERT_EQ(table.exitCode, 0) << table.err;
  // Only the targets given are listed, normal before high, as H:MM.
  EXPECT_NE(table.out.find("Targets: Normal priority 2:00, High priority 8:00"), std::string::npos) << table.out;
  EXPECT_NE(table.out.find("Overdue now"), std::string::npos);
}

TEST_F(InsightsRun, SaysTheBacklogDoesNotApplyByTypistWithoutCirculation) {
  // An .erl copy of D1 beside its log gives typist Anna a finished dictation.
  dir.WriteFile("tree/_Log/2026/05/04/D1@@3$Meier@@16$Anna@@5$@@17$9.erl",
                Lines({Event("04-05-2026", "08$00$00", "0"), Event("04-05-2026", "09$00$00", "999")}));
  const ProgramResult table = Run({}, "typist");
  ASSERT_EQ(table.exitCode, 0) << table.err;
  EXPECT_NE(table.out.find("Open backlog: does not apply"), std::string::npos) << table.out;
  const JsonValue json = Json(Run({"--format", "json"}, "typist"));
  // Without circulation there is no backlog by typist, so the date, each person's backlog and the
  // overdue list are null rather than empty.
  EXPECT_TRUE(json["backlogAsOf"].IsNull());
  ASSERT_EQ(json["persons"].items.size(), 1u);
  EXPECT_TRUE(json["persons"][0]["backlog"].IsNull());
  EXPECT_TRUE(json["overdue"].IsNull());
  EXPECT_NE(table.out.find("Overdue now\nOpen backlog: does not apply"), std::string::npos) << table.out;
}

TEST_F(InsightsRun, FitsTheTableIntoTheTerminalsWidth) {
  // 60 columns forces the table to shrink and 200 leaves it room; in both cases it must fit.
  for (const char* columns : {"60", "200"}) {
    SCOPED_TRACE(columns);
    // RunInsights is not used, because the environment must carry COLUMNS; without --html nothing
    // is written, so --out and --yes are left out.
    const ProgramResult result = ovr::testing::RunOvrolestat(
        dir,
        {"insights", "--tree", dir / "tree", "--by", "author", "--from", "2026-05-04", "--to", "2026-05-10", "--lang",
         "en", "--regional", "de-DE", "--without-circulate"},
        std::vector<std::string>{"COLUMNS=" + std::string(columns), "PATH=/usr/bin:/bin"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::istringstream lines(result.out);
    std::size_t widest = 0;
    for (std::string line; std::getline(lines, line);) {
      // Table lines have columns two blanks apart, or are rules; the notes and legends are
      // prose that the terminal wraps.
      if (line.find("  ") != std::string::npos || line.rfind("---", 0) == 0) {
        // Counted in code points, so a character of several UTF-8 bytes counts once.
        widest = std::max(widest, platform::CodePointCount(line));
      }
    }
    EXPECT_LE(widest, static_cast<std::size_t>(std::stoi(columns)));
    // Proves that table lines were found at all; an empty output would pass the first check.
    EXPECT_GT(widest, 30u);
  }
}

TEST_F(InsightsRun, RefusesWhatItCannotRun) {
  // Each case gives the full arguments, the exit code and a text the error stream must hold: 2 for
  // each usage error, while a year without log files is no error and gives 0 with a message.
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    const char* says;
  } cases[] = {
      {{"insights", "--tree", dir / "tree", "--by", "author", "--from", "2026-05-10", "--to", "2026-05-04", "--lang", "en"},
       2, "start of the period lies after its end"},
      {{"insights", "--tree", dir / "tree", "--by", "author", "--years", "2026", "--html", "--name", "a<b", "--lang", "en"},
       2, "a<b"},
      {{"insights", "--tree", dir / "tree", "--by", "author", "--years", "2026", "--priority", "soon"}, 2, "soon"},
      {{"insights", "--tree", dir / "tree", "--by", "author", "--years", "2026", "--targets", "urgent=4x"}, 2,
       "\"4x\" is not a target for urgent"},
      {{"insights", "--tree", dir / "tree", "--by", "author", "--years", "2026", "--targets", "soon=4h"}, 2,
       "\"soon\" is not a priority class"},
      {{"insights", "--tree", dir / "tree", "--by", "author", "--years", "2026", "--targets", "high=1h,high=2h"}, 2,
       "high is given more than once"},
      {{"insights", "--tree", dir / "tree", "--by", "author", "--years", "2026", "--targets", ""}, 2,
       "no targets given"},
      {{"insights", "--tree", dir / "tree", "--by", "author", "--years", "2026", "--compare", "last"}, 2, "last"},
      {{"insights", "--tree", dir / "tree", "--by", "author", "--years", "2025", "--lang", "en"}, 0,
       "No log file was found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    const ProgramResult result = ovr::testing::RunOvrolestat(dir, c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  }
}

// Over 62 days the load is counted per week, from the first day of the week of the regional
// settings: 1 March 2026 is a Sunday, the first day of its week in the United States, while in
// Germany its week began on Monday, 23 February.
TEST_F(InsightsRun, CountsWeeksFromTheRegionalFirstDayOfTheWeek) {
  struct Case {
    const char* regional;
    const char* firstStart;
    const char* secondStart;
  } cases[] = {
      {"de-DE", "2026-02-23", "2026-03-02"},
      {"en-US", "2026-03-01", "2026-03-08"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.regional);
    // 1 March to 31 May is 92 days, more than 62, so the load is counted per week.
    const ProgramResult result = ovr::testing::RunOvrolestat(
        dir, {"insights", "--tree", dir / "tree", "--by", "author", "--from", "2026-03-01", "--to", "2026-05-31",
              "--lang", "en", "--regional", c.regional, "--format", "json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const JsonValue json = Json(result);
    EXPECT_EQ(json["loadPer"].text, "week");
    ASSERT_GE(json["loadStarts"].items.size(), 2u);
    // The first week start may lie before the period's first day, as 23 February does in de-DE.
    EXPECT_EQ(json["loadStarts"][0].text, c.firstStart);
    EXPECT_EQ(json["loadStarts"][1].text, c.secondStart);
  }
}

TEST_F(InsightsRun, NamesThePageByTheKindOfEvaluation) {
  // Both pages go into the same folder; their names differ by SB and SK, so neither replaces the
  // other.
  for (const char* by : {"author", "typist"}) {
    SCOPED_TRACE(by);
    const ProgramResult result = Run({"--html", "--quiet"}, by);
    ASSERT_EQ(result.exitCode, 0) << result.err;
  }
  EXPECT_TRUE(ovr::testing::PathExists(dir / "out/InsightsSB_20260504_20260510.html"));
  EXPECT_TRUE(ovr::testing::PathExists(dir / "out/InsightsSK_20260504_20260510.html"));
}

}  // namespace
}  // namespace ovr::cli
