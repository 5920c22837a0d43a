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

#include <cstdio>
#include <numeric>
#include <tuple>

namespace ovr::evaluation {
namespace {

using logs::fixtures::Event;
using logs::fixtures::Lines;
using platform::OleDate;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr int kSunday = 0;
constexpr int kMonday = 1;

// A tree of logs written by each test, read with the German regional settings.
class InsightsOfLogs : public ::testing::Test {
 protected:
  InsightsOfLogs() { env::Startup().WithCirculate = false; }

  // A log in the day folder `day` ("2026/05/04").
  void LogIn(const std::string& day, const std::string& id, const std::string& author, const std::string& priority,
             std::initializer_list<std::string> lines) {
    dir.WriteFile("_Log/" + day + "/" + id + "@@3$" + author + "@@16$Anna@@5$" + priority + "@@17$9.log", Lines(lines));
  }

  Insights Compute(const OleDate& from, const OleDate& to, const OleDate& now, int firstDayOfWeek,
                   const RecordCriteria& criteria = {}) {
    return ComputeOver(from, to, from, to, now, firstDayOfWeek, criteria);
  }

  // The records of the days from `searchFrom` to `searchTo`, figured over the period from
  // `from` to `to`: a period of centuries without a search through each of its days.
  Insights ComputeOver(const OleDate& searchFrom, const OleDate& searchTo, const OleDate& from, const OleDate& to,
                       const OleDate& now, int firstDayOfWeek, const RecordCriteria& criteria = {}) {
    logs::clsLogFiles records;
    records.FindLogFiles(logs::etByAuthor, searchFrom, searchTo, dir / "_Log/");
    return ComputeInsights(records, logs::etByAuthor, from, to, criteria, InsightsOptions{now, firstDayOfWeek, true, {}});
  }

  ovr::testing::ScopedStartupValues startup;
  ovr::testing::TempDir dir;
  ovr::testing::ScopedTestHost host;
  ovr::testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
  const OleDate later = OleDate::FromParts(2026, 5, 20, 9, 0, 0);
};

class InsightsOfATree : public InsightsOfLogs {
 protected:
  InsightsOfATree() {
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
    LogIn("2026/05/" + day, id, author, priority, lines);
  }

  const OleDate monday = OleDate::FromParts(2026, 5, 4);
  const OleDate sunday = OleDate::FromParts(2026, 5, 10, 23, 59, 59);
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
      // A moment before the oldest began (within the day a clock may be ahead) gives no
      // negative age.
      {"now before the oldest began", OleDate::FromParts(2026, 4, 30, 7, 0, 0), 0},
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

// Ten turnarounds of 1 to 10 hours: of the nearest ranks the ninth is the 90th percentile,
// below the longest; the median is the mean of the fifth and sixth.
TEST_F(InsightsOfLogs, TakesTheNinthOfTenTurnaroundsAsThe90thPercentile) {
  const int order[] = {7, 2, 10, 5, 1, 9, 4, 6, 3, 8};  // not in the order of their lengths
  for (const int hours : order) {
    char end[16];
    std::snprintf(end, sizeof end, "%02d$00$00", hours);
    LogIn("2026/05/04", "T" + std::to_string(hours), "Meier", "",
          {Event("04-05-2026", "00$00$00", "0"), Event("04-05-2026", end, "999")});
  }
  const Insights insights = Compute(OleDate::FromParts(2026, 5, 4), OleDate::FromParts(2026, 5, 4, 23, 59, 59), later, kMonday);
  const TurnaroundFigures& t = insights.all.turnaround;
  EXPECT_EQ(t.measured, 10);
  EXPECT_EQ(t.medianSeconds, 5 * kHour + 30 * 60);
  EXPECT_EQ(t.percentile90Seconds, 9 * kHour);
  EXPECT_EQ(t.maximumSeconds, 10 * kHour);
}

// Each finished dictation counts in exactly one of measured, no date, implausible date and
// inconsistent. Dates are plausible from 1 January 1980 to one day after the run (20 May 2026
// 09:00 here).
TEST_F(InsightsOfLogs, CountsEachFinishedDictationOnceAndSetsImplausibleDatesApart) {
  struct Case {
    const char* what;
    std::string begun, begunTime, finished, finishedTime;
    std::int32_t measured, missingDate, implausibleDate, inconsistent;
  } cases[] = {
      {"finished the second it began", "04-05-2026", "08$00$00", "04-05-2026", "08$00$00", 1, 0, 0, 0},
      {"finished a second before it began", "04-05-2026", "08$00$00", "04-05-2026", "07$59$59", 0, 0, 0, 1},
      {"no begin date", "", "", "04-05-2026", "08$00$00", 0, 1, 0, 0},
      {"begun in the year 100", "01-01-0100", "08$00$00", "04-05-2026", "08$00$00", 0, 0, 1, 0},
      {"begun the last second of 1979", "31-12-1979", "23$59$59", "04-05-2026", "08$00$00", 0, 0, 1, 0},
      {"begun the first second of 1980", "01-01-1980", "00$00$00", "04-05-2026", "08$00$00", 1, 0, 0, 0},
      {"finished a day after the run", "04-05-2026", "08$00$00", "21-05-2026", "09$00$00", 1, 0, 0, 0},
      {"finished a day and a second after the run", "04-05-2026", "08$00$00", "21-05-2026", "09$00$01", 0, 0, 1, 0},
      {"finished in 9999", "04-05-2026", "08$00$00", "31-12-9999", "23$59$59", 0, 0, 1, 0},
      // An implausible date says nothing about the order: it is counted as implausible.
      {"finished in 9999 before it began in 9999", "31-12-9999", "23$59$59", "30-12-9999", "08$00$00", 0, 0, 1, 0},
  };
  // One author per case, "C01" to "C10", in the order of the cases.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const std::string author = (i + 1 < 10 ? "C0" : "C") + std::to_string(i + 1);
    if (c.begun.empty()) {
      LogIn("2026/05/04", author, author, "", {Event(c.finished, c.finishedTime, "999")});
    } else {
      LogIn("2026/05/04", author, author, "", {Event(c.begun, c.begunTime, "0"), Event(c.finished, c.finishedTime, "999")});
    }
  }
  const Insights insights =
      Compute(OleDate::FromParts(2026, 5, 4), OleDate::FromParts(2026, 5, 4, 23, 59, 59), later, kMonday);
  ASSERT_EQ(insights.persons.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    const TurnaroundFigures& t = insights.persons[i].turnaround;
    EXPECT_EQ(std::tuple(t.measured, t.missingDate, t.implausibleDate, t.inconsistent),
              std::tuple(c.measured, c.missingDate, c.implausibleDate, c.inconsistent));
  }
  // The turnaround of no time at all is a figure like any other.
  EXPECT_EQ(insights.persons[0].turnaround.maximumSeconds, 0);
  EXPECT_EQ(insights.all.turnaround.measured, 3);
}

// A begin date that cannot be true puts the dictation on its log's day, for the load and for
// the age of the oldest open dictation; a log's day that cannot be true either puts it on no
// day at all.
TEST_F(InsightsOfLogs, TakesTheLogsDayForABeginDateThatCannotBeTrue) {
  LogIn("2026/05/06", "O1", "Meier", "", {Event("01-01-0100", "08$00$00", "0")});
  LogIn("2026/05/07", "O2", "Meier", "", {Event("31-12-9999", "08$00$00", "0"), Event("31-12-9999", "09$00$00", "999")});
  const OleDate from = OleDate::FromParts(2026, 5, 4);
  const OleDate to = OleDate::FromParts(2026, 5, 10, 23, 59, 59);
  const Insights insights = Compute(from, to, later, kMonday);
  EXPECT_EQ(insights.all.load, (std::vector<std::int32_t>{0, 0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(insights.all.beganElsewhere, 0);
  ASSERT_TRUE(insights.all.backlog.oldestAgeSeconds);
  // From 6 May 00:00 to the end of the period.
  EXPECT_EQ(*insights.all.backlog.oldestAgeSeconds, 4 * kDay + 23 * kHour + 59 * 60 + 59);

  // Run on 1 May, the day folders of 6 and 7 May lie in the future as well.
  const Insights early = Compute(from, to, OleDate::FromParts(2026, 5, 1, 12, 0, 0), kMonday);
  EXPECT_EQ(early.all.load, (std::vector<std::int32_t>(7, 0)));
  EXPECT_EQ(early.all.beganElsewhere, 2);
  EXPECT_EQ(early.all.backlog.Open(), 1);
  EXPECT_FALSE(early.all.backlog.oldestAgeSeconds);
}

TEST(PlausibleEventDate, ReachesFrom1980ToADayAfterTheRun) {
  const OleDate now = OleDate::FromParts(2026, 5, 20, 9, 0, 0);
  struct Case {
    OleDate date;
    bool plausible;
  } cases[] = {
      {OleDate::FromParts(1979, 12, 31, 23, 59, 59), false},
      {OleDate::FromParts(1980, 1, 1), true},
      {OleDate::FromParts(2026, 5, 21, 9, 0, 0), true},
      {OleDate::FromParts(2026, 5, 21, 9, 0, 1), false},
      {OleDate::FromParts(100, 1, 1), false},
      {OleDate::FromParts(9999, 12, 31), false},
      {OleDate(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlausibleEventDate(c.date, now), c.plausible) << c.date.Days();
}

// Up to 62 days the load is listed per day, up to two years per week, beyond that per month
// from the first to the last dictation, however long the period: the table follows the
// dictations, not the years chosen.
TEST_F(InsightsOfLogs, ListsTheLoadPerDayWeekOrMonthByTheLengthOfThePeriod) {
  LogIn("2024/01/15", "M1", "Meier", "", {Event("15-01-2024", "08$00$00", "0")});
  LogIn("2026/03/02", "M2", "Meier", "", {Event("02-03-2026", "08$00$00", "0")});
  LogIn("2026/05/01", "M3", "Meier", "", {Event("01-05-2026", "08$00$00", "0")});
  LogIn("2026/05/10", "M4", "Meier", "", {Event("10-05-2026", "08$00$00", "0")});
  LogIn("2026/01/15", "M5", "Meier", "", {Event("15-01-2026", "08$00$00", "0")});
  const OleDate searchFrom = OleDate::FromParts(2024, 1, 1);
  const OleDate searchTo = OleDate::FromParts(2026, 5, 31, 23, 59, 59);
  struct Case {
    const char* what;
    OleDate from, to;
    LoadBucket bucket;
    std::size_t buckets;
    OleDate firstStart, lastStart;
    std::int32_t counted;  // dictations in the buckets
  } cases[] = {
      {"62 days", OleDate::FromParts(2026, 3, 1), OleDate::FromParts(2026, 5, 1, 23, 59, 59), LoadBucket::Day, 62,
       OleDate::FromParts(2026, 3, 1), OleDate::FromParts(2026, 5, 1), 2},
      // From the Monday of 1 March on.
      {"63 days", OleDate::FromParts(2026, 3, 1), OleDate::FromParts(2026, 5, 2, 23, 59, 59), LoadBucket::Week, 10,
       OleDate::FromParts(2026, 2, 23), OleDate::FromParts(2026, 4, 27), 2},
      // Two years with a leap day: 731 days, shown whole from the Monday of 1 June 2024 on.
      {"731 days", OleDate::FromParts(2024, 6, 1), OleDate::FromParts(2026, 5, 31, 23, 59, 59), LoadBucket::Week, 105,
       OleDate::FromParts(2024, 5, 27), OleDate::FromParts(2026, 5, 25), 4},
      // 732 days, the dictations on the first and the last: the months from January 2024 to
      // January 2026.
      {"732 days", OleDate::FromParts(2024, 1, 15), OleDate::FromParts(2026, 1, 15, 23, 59, 59), LoadBucket::Month, 25,
       OleDate::FromParts(2024, 1, 1), OleDate::FromParts(2026, 1, 1), 2},
      {"centuries", OleDate::FromParts(1900, 1, 1), OleDate::FromParts(9999, 12, 31, 23, 59, 59), LoadBucket::Month, 29,
       OleDate::FromParts(2024, 1, 1), OleDate::FromParts(2026, 5, 1), 5},
      // Three years of which only the 70 days from 2 March to 10 May 2026 have dictations: per
      // week over those.
      {"years, dictations in 70 days", OleDate::FromParts(2026, 1, 20), OleDate::FromParts(2028, 12, 31, 23, 59, 59),
       LoadBucket::Week, 10, OleDate::FromParts(2026, 3, 2), OleDate::FromParts(2026, 5, 4), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Insights insights = ComputeOver(searchFrom, searchTo, c.from, c.to, later, kMonday);
    EXPECT_EQ(insights.bucket, c.bucket);
    ASSERT_EQ(insights.bucketStarts.size(), c.buckets);
    EXPECT_EQ(insights.bucketStarts.front(), c.firstStart);
    EXPECT_EQ(insights.bucketStarts.back(), c.lastStart);
    ASSERT_EQ(insights.all.load.size(), c.buckets);
    EXPECT_EQ(std::accumulate(insights.all.load.begin(), insights.all.load.end(), 0), c.counted);
    EXPECT_EQ(insights.all.beganElsewhere, 5 - c.counted);
  }
}

// Each month of a period beyond two years counts the dictations begun in it.
TEST_F(InsightsOfLogs, CountsEachMonthOfALongPeriod) {
  LogIn("2023/12/31", "N1", "Meier", "", {Event("31-12-2023", "23$59$59", "0")});
  LogIn("2024/01/01", "N2", "Zorn", "", {Event("01-01-2024", "00$00$00", "0")});
  LogIn("2024/02/29", "N3", "Meier", "", {Event("29-02-2024", "12$00$00", "0")});
  LogIn("2026/03/01", "N4", "Meier", "", {Event("01-03-2026", "12$00$00", "0")});
  const Insights insights = ComputeOver(OleDate::FromParts(2023, 12, 1), OleDate::FromParts(2026, 3, 31),
                                        OleDate::FromParts(2000, 1, 1), OleDate::FromParts(2099, 12, 31), later, kMonday);
  ASSERT_EQ(insights.bucket, LoadBucket::Month);
  // December 2023 to March 2026.
  ASSERT_EQ(insights.bucketStarts.size(), 28u);
  for (std::size_t i = 0; i < insights.bucketStarts.size(); ++i) {
    const int monthsFromJanuary2023 = 11 + static_cast<int>(i);
    EXPECT_EQ(insights.bucketStarts[i], OleDate::FromParts(2023 + monthsFromJanuary2023 / 12, monthsFromJanuary2023 % 12 + 1, 1))
        << i;
  }
  std::vector<std::int32_t> meier(28, 0), zorn(28, 0);
  meier[0] = meier[2] = meier[27] = 1;  // 31 December 2023, 29 February 2024, 1 March 2026
  zorn[1] = 1;                          // 1 January 2024
  ASSERT_EQ(insights.persons.size(), 2u);
  EXPECT_EQ(insights.persons[0].load, meier);
  EXPECT_EQ(insights.persons[1].load, zorn);
  std::vector<std::int32_t> all(28, 0);
  all[0] = all[1] = all[2] = all[27] = 1;
  EXPECT_EQ(insights.all.load, all);
}

}  // namespace
}  // namespace ovr::evaluation
