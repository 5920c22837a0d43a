// The turnaround against targets and the overdue list as JSON, delimited text, terminal and
// page, from figures set by hand: every figure under its own name, the overdue list a block
// of its own, and where the backlog does not apply the same words as the backlog.
#include "csv_reader.h"
#include "env/language.h"
#include "export/insights_export.h"
#include "export/insights_page.h"
#include "export/insights_table.h"
#include "export/insights_targets.h"
#include "json_reader.h"
#include "support/scoped_settings.h"
#include "support/scoped_startup_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovr::exports {
namespace {

using evaluation::Insights;
using evaluation::PriorityClass;
using ovr::testing::JsonValue;
using platform::OleDate;

// Index into byClass. The JSON class order (normal, high, deadline, urgent, blocked) puts urgent
// at 3, so byClass[4] below is the blocked class.
constexpr std::int64_t kHour = 3600;
// Urgent is the class the target list below sets to two hours.
constexpr std::size_t kUrgent = 3;

// Meier and the total get the same figures, so the tests can check both with one set of expected
// values. Two of three urgent within target is the 67% the terminal shows, and the one blocked
// dictation has a measured median but no target.
evaluation::PersonInsights Person(const std::string& name) {
  evaluation::PersonInsights person;
  person.key = name;
  person.description = name;
  person.dictations = 4;
  person.turnaround.measured = 4;
  person.turnaround.byClass[kUrgent] = {.measured = 3, .medianSeconds = 3 * kHour, .percentile90Seconds = 5 * kHour,
                                        .withinTarget = 2};
  person.turnaround.byClass[4] = {.measured = 1, .medianSeconds = 9 * kHour, .percentile90Seconds = 9 * kHour};
  person.turnaround.withTarget = 3;
  person.turnaround.withinTarget = 2;
  return person;
}

// `overdue` open dictations past their targets, the first two known in full.
Insights Figures(std::size_t overdue = 2, bool backlogApplies = true) {
  Insights insights;
  insights.evaluationType = logs::etByAuthor;
  insights.from = OleDate::FromParts(2026, 5, 1);
  insights.to = OleDate::FromParts(2026, 5, 31, 23, 59, 59);
  insights.backlogMoment = OleDate::FromParts(2026, 5, 20, 12, 0, 0);
  insights.backlogApplies = backlogApplies;
  insights.persons = {Person("Meier")};
  insights.all = Person("");
  // An empty return means the list was accepted. Only urgent changes; the other classes keep the
  // targets the tests expect: normal 72:00, high 24:00, deadline 48:00 and none for blocked.
  EXPECT_EQ(evaluation::ApplyTargetList("urgent=2h", insights.targets), "");
  for (std::size_t i = 0; i < overdue; ++i) {
    // Only the first overdue dictation has a typist and high priority; the rest are urgent with no
    // typist. Ages fall by an hour from 30:00, and log files are named D0.log upward, so D19.log
    // is the twentieth and D20.log the twenty-first.
    insights.overdue.push_back({OleDate::FromParts(2026, 5, 19), "Meier", i == 0 ? "Anna" : "",
                                i == 0 ? PriorityClass::High : PriorityClass::UrgentMessage,
                                (30 - static_cast<std::int64_t>(i)) * kHour, "D" + std::to_string(i) + ".log"});
  }
  return insights;
}

class TargetsOutput : public ::testing::Test {
 protected:
  TargetsOutput() { env::SetLanguage(9, 0); }

  ovr::testing::ScopedStartupValues startup;
  ovr::testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
};

// Both persons are read from the same figures, so each key and value is checked for Meier and for
// the total alike.
TEST_F(TargetsOutput, JsonGivesTheTargetsEachClassPerPersonAndTheOverdueList) {
  std::string error;
  const auto json = ovr::testing::ReadJson(FormatInsightsJson(Figures(), "Title", "Subtitle"), error);
  ASSERT_TRUE(json) << error;
  const JsonValue& targets = (*json)["targetSeconds"];
  EXPECT_EQ(targets.Keys(), (std::vector<std::string>{"normal", "high", "deadline", "urgent", "blocked"}));
  EXPECT_EQ(targets["urgent"].Number(), 2 * kHour);
  EXPECT_EQ(targets["normal"].Number(), 72 * kHour);
  EXPECT_TRUE(targets["blocked"].IsNull());
  for (const JsonValue* person : {&(*json)["persons"][0], &(*json)["all"]}) {
    const JsonValue& t = (*person)["targets"];
    EXPECT_EQ(t["withTarget"].Number(), 3);
    EXPECT_EQ(t["withinTarget"].Number(), 2);
    EXPECT_EQ(t["urgent"].Keys(),
              (std::vector<std::string>{"measured", "medianSeconds", "percentile90Seconds", "withinTarget"}));
    EXPECT_EQ(t["urgent"]["measured"].Number(), 3);
    EXPECT_EQ(t["urgent"]["medianSeconds"].Number(), 3 * kHour);
    EXPECT_EQ(t["urgent"]["percentile90Seconds"].Number(), 5 * kHour);
    EXPECT_EQ(t["urgent"]["withinTarget"].Number(), 2);
    // Null and zero mean different things here. High has a target but nothing measured, so its
    // median is null and its within-target count is 0; blocked has no target, so its within-target
    // count is null.
    EXPECT_TRUE(t["high"]["medianSeconds"].IsNull()) << "nothing measured";
    EXPECT_EQ(t["high"]["withinTarget"].Number(), 0);
    EXPECT_TRUE(t["blocked"]["withinTarget"].IsNull()) << "no target";
  }
  const JsonValue& overdue = (*json)["overdue"];
  ASSERT_EQ(overdue.items.size(), 2u);
  EXPECT_EQ(overdue[0].Keys(), (std::vector<std::string>{"day", "author", "typist", "priority", "ageSeconds", "logFile"}));
  EXPECT_EQ(overdue[0]["day"].text, "2026-05-19");
  EXPECT_EQ(overdue[0]["typist"].text, "Anna");
  EXPECT_EQ(overdue[0]["priority"].text, "high");
  EXPECT_EQ(overdue[0]["ageSeconds"].Number(), 30 * kHour);
  EXPECT_EQ(overdue[1]["typist"].text, "");
  EXPECT_EQ(overdue[1]["logFile"].text, "D1.log");

  // An overdue list that does not apply is null, while one that applies but is empty is an empty
  // array, so a reader can tell the two apart.
  const auto none = ovr::testing::ReadJson(FormatInsightsJson(Figures(0, false), "T", "S"), error);
  ASSERT_TRUE(none) << error;
  EXPECT_TRUE((*none)["overdue"].IsNull()) << "the backlog does not apply";
  const auto empty = ovr::testing::ReadJson(FormatInsightsJson(Figures(0), "T", "S"), error);
  ASSERT_TRUE(empty) << error;
  EXPECT_EQ((*empty)["overdue"].kind, JsonValue::Kind::Array);
  EXPECT_TRUE((*empty)["overdue"].items.empty());
}

// Seven rows: the headings, Meier and the total, then the blank line, the overdue headings and the
// two overdue dictations.
TEST_F(TargetsOutput, DelimitedTextAppendsTheClassColumnsAndPutsTheOverdueListInABlockOfItsOwn) {
  std::string error;
  const auto rows = ovr::testing::ReadDelimited(FormatInsightsDelimited(Figures(), TsvStyle()), "\t", "\n", false, error);
  ASSERT_TRUE(rows) << error;
  ASSERT_EQ(rows->size(), 7u);  // headings, Meier, all, an empty line, headings, two overdue
  const auto& headings = (*rows)[0];
  EXPECT_EQ(headings[headings.size() - 2], "With target");
  EXPECT_EQ(headings.back(), "Within target");
  EXPECT_EQ((*rows)[1].back(), "2");
  const auto column = [&](const std::string& heading) {
    const auto found = std::find(headings.begin(), headings.end(), heading);
    EXPECT_NE(found, headings.end()) << heading;
    return static_cast<std::size_t>(found - headings.begin());
  };
  EXPECT_EQ((*rows)[1][column("Urgent message: Median")], "3:00");
  EXPECT_EQ((*rows)[1][column("Urgent message: 90th percentile")], "5:00");
  EXPECT_EQ((*rows)[1][column("Urgent message: Within target")], "2");
  // A class with nothing measured and a class without a target both leave their cells empty rather
  // than writing a zero or the dash.
  EXPECT_EQ((*rows)[1][column("High priority: Median")], "") << "nothing measured";
  EXPECT_EQ((*rows)[1][column("Blocked: Within target")], "") << "no target";
  // The line between the two blocks reads back as one empty field.
  EXPECT_EQ((*rows)[3], std::vector<std::string>{""});
  EXPECT_EQ((*rows)[4], (std::vector<std::string>{"Day folder", "Author", "Typist", "Priority", "Age", "Log file"}));
  // The day in the regional short date and the priority by its column's name, as people read them.
  EXPECT_EQ((*rows)[5], (std::vector<std::string>{"19.05.2026", "Meier", "Anna", "High priority", "30:00", "D0.log"}));

  const std::string none = FormatInsightsDelimited(Figures(0, false), TsvStyle());
  EXPECT_EQ(none.find("Day folder"), std::string::npos) << "no overdue block where the backlog does not apply";
}

// With 23 overdue, D0.log to D19.log are listed and the last three are only counted.
TEST_F(TargetsOutput, TerminalShowsTheFirstTwentyOverdueAndCountsTheRest) {
  const std::string text = FormatInsightsTable(Figures(23), "Title", "Subtitle", 80);
  EXPECT_NE(text.find("Targets: Normal priority 72:00, High priority 24:00, With deadline 48:00, Urgent"),
            std::string::npos) << text;
  EXPECT_NE(text.find("Urgent message (target 2:00)"), std::string::npos);
  EXPECT_NE(text.find("67%"), std::string::npos) << "two of three within target";
  EXPECT_NE(text.find("D19.log"), std::string::npos);
  EXPECT_EQ(text.find("D20.log"), std::string::npos) << "the 21st is not shown";
  EXPECT_NE(text.find("… and 3 more"), std::string::npos);

  // "does not apply" must appear twice: once for the backlog and once for the overdue list.
  const std::string without = FormatInsightsTable(Figures(0, false), "Title", "Subtitle", 80);
  const std::string noBacklog = "Open backlog: does not apply";
  const std::size_t first = without.find(noBacklog);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(without.find(noBacklog, first + 1), std::string::npos) << "the overdue list says so in the same words";
}

// Unlike the terminal, the page lists all 23 dictations, up to D22.log, with no note counting the
// rest.
TEST_F(TargetsOutput, PageListsEveryOverdueDictation) {
  const std::string page = BuildInsightsPage(Figures(23), {"Title", "Subtitle", "en"});
  EXPECT_NE(page.find("D22.log"), std::string::npos);
  EXPECT_NE(page.find("Targets: Normal priority 72:00"), std::string::npos);
  EXPECT_EQ(page.find("more ("), std::string::npos);
  const std::string without = BuildInsightsPage(Figures(0, false), {"Title", "Subtitle", "en"});
  // Where the backlog does not apply, the overdue heading is followed directly by the same note
  // the terminal shows.
  EXPECT_NE(without.find("<h2 id=\"overdue\">Overdue now</h2><p class=\"note\">Open backlog: does not apply"), std::string::npos);
}

// Shares round to the nearest percent (2/3 is 67%), but a part short of the whole never shows 100%
// (999/1000 is 99%) and a part above zero never shows 0% (1/1000 is 1%). A whole of zero gives the
// dash.
TEST(SharePercent, IsAHundredOnlyWhenAllAndNothingOnlyWhenNone) {
  ovr::testing::ScopedStartupValues startup;
  env::SetLanguage(9, 0);
  const struct {
    std::int32_t part, whole;
    const char* shown;
  } cases[] = {{2, 3, "67%"}, {1, 3, "33%"}, {999, 1000, "99%"}, {1, 1000, "1%"}, {0, 5, "0%"}, {5, 5, "100%"},
               {1, 2, "50%"}, {0, 0, "\xE2\x80\x93"}};
  for (const auto& c : cases) EXPECT_EQ(SharePercent(c.part, c.whole), c.shown) << c.part << "/" << c.whole;
}

}  // namespace
}  // namespace ovr::exports
