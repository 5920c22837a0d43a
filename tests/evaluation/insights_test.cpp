// The turnaround, backlog and load figures over a small tree whose times are known, against
// figures worked out by hand.
#include "evaluation/insights.h"
#include "logs/clsLogFiles.h"
#include "logs/dictation_enums.h"
#include "logs/log_fixtures.h"
#include "support/scoped_settings.h"
#include "support/scoped_startup_values.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace ovr::evaluation {
namespace {

using logs::fixtures::Event;
using logs::fixtures::Lines;
using platform::OleDate;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr int kSunday = 0;
constexpr int kMonday = 1;

class InsightsOfATree : public ::testing::Test {
 protected:
  InsightsOfATree() {
    env::Startup().WithCirculate = false;
    // Meier: four measured turnarounds (1 h, 24 h 30 min, 15 min, 2 h), one finished without
    // a begin date, one finished an hour before it began.
    Log("04", "A1", "Meier", "NORMAL", {Event("04-05-2026", "08$00$00", "0"), Event("04-05-2026", "09$00$00", "999")});
    Log("04", "A2", "Meier", "HOCH", {Event("04-05-2026", "08$00$00", "0"), Event("05-05-2026", "08$30$00", "999")});
    Log("06", "A3", "meier ", "", {Event("06-05-2026", "10$00$00", "0"), Event("06-05-2026", "10$15$00", "999")});
    Log("07", "A4", "Meier", "1", {Event("07-05-2026", "10$00$00", "0"), Event("07-05-2026", "12$00$00", "999")});
    Log("08", "A5", "Meier", "1", {Event("08-05-2026", "09$00$00", "999")});
    Log("09", "A6", "Meier", "1", {Event("09-05-2026", "12$00$00", "0"), Event("09-05-2026", "11$00$00", "999")});
    // Zorn: three open dictations, one of them begun before the period.
    Log("05", "B1", "Zorn", "HOCH", {Event("05-05-2026", "06$00$00", "0")});
    Log("10", "B2", "Zorn", "XYZ", {Event("10-05-2026", "07$00$00", "501")});
    Log("04", "B3", "Zorn", "", {Event("30-04-2026", "08$00$00", "0")});
  }

  void Log(const std::string& day, const std::string& id, const std::string& author, const std::string& priority,
           std::initializer_list<std::string> lines) {
    dir.WriteFile("_Log/2026/05/" + day + "/" + id + "@@3$" + author + "@@16$Anna@@5$" + priority + "@@17$9.log",
                  Lines(lines));
  }

  Insights Compute(const OleDate& from, const OleDate& to, const OleDate& now, int firstDayOfWeek,
                   const RecordCriteria& criteria = {}) {
    logs::clsLogFiles records;
    records.FindLogFiles(logs::etByAuthor, from, to, dir / "_Log/");
    return ComputeInsights(records, logs::etByAuthor, from, to, criteria, now, firstDayOfWeek, true);
  }

  ovr::testing::ScopedStartupValues startup;
  ovr::testing::TempDir dir;
  ovr::testing::ScopedTestHost host;
  ovr::testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
  const OleDate monday = OleDate::FromParts(2026, 5, 4);
  const OleDate sunday = OleDate::FromParts(2026, 5, 10, 23, 59, 59);
  const OleDate later = OleDate::FromParts(2026, 5, 20, 9, 0, 0);
};

TEST_F(InsightsOfATree, GivesTheTurnaroundOfFinishedDictationsAndCountsWhatItCannotMeasure) {
  const Insights insights = Compute(monday, sunday, later, kMonday);
  ASSERT_EQ(insights.persons.size(), 2u);
  const PersonInsights& meier = insights.persons[0];
  EXPECT_EQ(meier.key, "MEIER_");
  EXPECT_EQ(meier.description, "Meier");  // as last seen
  EXPECT_EQ(meier.dictations, 6);
  EXPECT_EQ(meier.turnaround.measured, 4);
  EXPECT_EQ(meier.turnaround.missingDate, 1);
  EXPECT_EQ(meier.turnaround.inconsistent, 1);
  // 15 min, 1 h, 2 h, 24 h 30 min: the median is the mean of 1 h and 2 h; the 90th percentile
  // is the fourth of four (nearest rank: 0.9 * 4 = 3.6, up to 4).
  EXPECT_EQ(meier.turnaround.medianSeconds, 90 * 60);
  EXPECT_EQ(meier.turnaround.percentile90Seconds, 24 * kHour + 30 * 60);
  EXPECT_EQ(meier.turnaround.maximumSeconds, 24 * kHour + 30 * 60);
  EXPECT_EQ(insights.persons[1].turnaround.measured, 0);
  EXPECT_EQ(insights.all.turnaround.medianSeconds, meier.turnaround.medianSeconds);
  EXPECT_EQ(insights.all.dictations, 9);
}

TEST_F(InsightsOfATree, TakesTheMedianOfAnOddCountAndThePercentileByNearestRank) {
  // Without A4 (priority "1" matches it, A5 and A6 too): 15 min, 1 h, 24 h 30 min.
  const Insights insights = Compute(monday, sunday, later, kMonday, {.priority = "HOCH"});
  ASSERT_EQ(insights.persons.size(), 2u);
  EXPECT_EQ(insights.persons[0].turnaround.measured, 1);
  EXPECT_EQ(insights.persons[0].turnaround.medianSeconds, 24 * kHour + 30 * 60);
  const Insights normal = Compute(monday, sunday, later, kMonday, {.priority = "NORMAL"});
  // A1, A3, A4, A5, A6 for Meier: measured 15 min, 1 h, 2 h.
  EXPECT_EQ(normal.persons[0].turnaround.measured, 3);
  EXPECT_EQ(normal.persons[0].turnaround.medianSeconds, kHour);
  EXPECT_EQ(normal.persons[0].turnaround.percentile90Seconds, 2 * kHour);
}

TEST_F(InsightsOfATree, GivesTheOpenBacklogByPriorityAndTheAgeOfTheOldest) {
  struct Case {
    const char* what;
    OleDate now;
    std::int64_t oldestAge;
  } cases[] = {
      // From 30 April 08:00 to the end of the period, 10 May 23:59:59.
      {"now after the period", later, 10 * kDay + 15 * kHour + 59 * 60 + 59},
      // From 30 April 08:00 to now, 8 May 12:00.
      {"now inside the period", OleDate::FromParts(2026, 5, 8, 12, 0, 0), 8 * kDay + 4 * kHour},
      // A moment before the oldest began gives no negative age.
      {"now before the oldest began", OleDate::FromParts(2026, 4, 29), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Insights insights = Compute(monday, sunday, c.now, kMonday);
    const BacklogFigures& zorn = insights.persons[1].backlog;
    EXPECT_EQ(zorn.Open(), 3);
    EXPECT_EQ(zorn.openByClass, (std::array<std::int32_t, 5>{1, 1, 0, 0, 0}));  // B3 normal, B1 high
    EXPECT_EQ(zorn.openOther, 1);                                             // B2 "XYZ"
    ASSERT_TRUE(zorn.oldestAgeSeconds);
    EXPECT_EQ(*zorn.oldestAgeSeconds, c.oldestAge);
    EXPECT_EQ(insights.all.backlog.oldestAgeSeconds, zorn.oldestAgeSeconds);
    EXPECT_EQ(insights.persons[0].backlog.Open(), 0);
    EXPECT_FALSE(insights.persons[0].backlog.oldestAgeSeconds);
  }
}

TEST_F(InsightsOfATree, CountsTheLoadPerDayByTheBeginDateElseTheLogsDay) {
  const Insights insights = Compute(monday, sunday, later, kMonday);
  EXPECT_EQ(insights.bucket, LoadBucket::Day);
  ASSERT_EQ(insights.bucketStarts.size(), 7u);
  EXPECT_EQ(insights.bucketStarts.front(), monday);
  // A5 has no begin date: its log's day, 8 May, counts.
  EXPECT_EQ(insights.persons[0].load, (std::vector<std::int32_t>{2, 0, 1, 1, 1, 1, 0}));
  // B2 has no begin date either (10 May); B3 began on 30 April, before the period.
  EXPECT_EQ(insights.persons[1].load, (std::vector<std::int32_t>{0, 1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(insights.persons[1].beganElsewhere, 1);
  EXPECT_EQ(insights.all.load, (std::vector<std::int32_t>{2, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(insights.all.beganElsewhere, 1);
}

// Over 62 days the load is counted per week, from the regional first day of the week.
TEST_F(InsightsOfATree, CountsTheLoadOfALongPeriodPerWeekFromTheRegionalFirstDay) {
  const OleDate from = OleDate::FromParts(2026, 3, 1);  // a Sunday
  const OleDate to = OleDate::FromParts(2026, 5, 31, 23, 59, 59);
  struct Case {
    int firstDay;
    OleDate firstStart;
    std::vector<std::int32_t> zorn;  // from the week of 30 April on
  } cases[] = {
      // Weeks from Monday: 30 April lies in the week of 27 April (the tenth), 5 and 10 May in the next.
      {kMonday, OleDate::FromParts(2026, 2, 23), {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0}},
      // Weeks from Sunday: 10 May starts a week of its own.
      {kSunday, OleDate::FromParts(2026, 3, 1), {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstDay);
    const Insights insights = Compute(from, to, later, c.firstDay);
    EXPECT_EQ(insights.bucket, LoadBucket::Week);
    ASSERT_EQ(insights.bucketStarts.size(), 14u);
    EXPECT_EQ(insights.bucketStarts.front(), c.firstStart);
    EXPECT_EQ(insights.persons[1].load, c.zorn);
    EXPECT_EQ(insights.persons[1].beganElsewhere, 0);
  }
}

TEST_F(InsightsOfATree, KeepsOnlyThePersonsOfTheChosenRecords) {
  const Insights insights = Compute(monday, sunday, later, kMonday, {.finishedType = logs::dftUnFinished});
  ASSERT_EQ(insights.persons.size(), 1u);
  EXPECT_EQ(insights.persons[0].description, "Zorn");
  EXPECT_EQ(insights.all.dictations, 3);
  const Insights meier = Compute(monday, sunday, later, kMonday, {.author = "MEIER"});
  ASSERT_EQ(meier.persons.size(), 1u);
  EXPECT_EQ(meier.all.dictations, 6);
}

// The logs write day before month; read with month first, the begin dates fall on other
// days than their logs' folders, and that is noticed.
TEST_F(InsightsOfATree, NoticesWhenTheDatesAreReadInAnotherOrderThanWritten) {
  const Insights right = Compute(monday, sunday, later, kMonday);
  EXPECT_EQ(right.swappedBeginDates, 0);
  // Every log with a begin date; B3 began on another day than its folder's, but not by a swap.
  EXPECT_EQ(right.datedInDirectories, 7);
  EXPECT_FALSE(right.DateOrderSuspect());

  const ovr::testing::ScopedRegionalSettings american{platform::RegionalSettings::EnglishUnitedStates()};
  const Insights wrong = Compute(monday, sunday, later, kSunday);
  // "04-05-2026" now reads as 5 April, which swapped is 4 May, the folder's day; "30-04-2026"
  // is no date at all any more, and "05-05-2026" reads the same either way.
  EXPECT_EQ(wrong.datedInDirectories, 6);
  EXPECT_EQ(wrong.swappedBeginDates, 5);
  EXPECT_TRUE(wrong.DateOrderSuspect());
}

TEST(DayOfLogDirectory, ReadsTheDayDirectoryAboveTheName) {
  struct Case {
    const char* path;
    std::optional<OleDate> day;
  } cases[] = {
      {"/tree/_Log/2026/05/09/D1.log", OleDate::FromParts(2026, 5, 9)},
      {"2026/05/09/D1.log", OleDate::FromParts(2026, 5, 9)},
      {"/tree/_Log/2026/05/09/", OleDate::FromParts(2026, 5, 9)},
      {"/tree/_Log/2026/02/30/D1.log", std::nullopt},
      {"/tree/_Log/2026/5/09/D1.log", std::nullopt},
      {"/tree/_Log/20x6/05/09/D1.log", std::nullopt},
      {"05/09/D1.log", std::nullopt},
      {"D1.log", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DayOfLogDirectory(c.path), c.day) << c.path;
}

}  // namespace
}  // namespace ovr::evaluation
