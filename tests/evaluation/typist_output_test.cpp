// The output per typist and the summary figures of a period, over small trees whose lengths
// and days are known, against figures worked out by hand.
#include "evaluation/insights.h"
#include "evaluation/period_comparison.h"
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

constexpr int kMonday = 1;

class TypistOutputOfLogs : public ::testing::Test {
 protected:
  TypistOutputOfLogs() { env::Startup().WithCirculate = false; }

  // A log of Meier's in the day folder `day` ("2026/05/04"), typed by `typist`, `length` long
  // ("10$00": ten minutes).
  void Log(const std::string& day, const std::string& id, const std::string& typist, const std::string& length,
           std::initializer_list<std::string> lines) {
    dir.WriteFile("_Log/" + day + "/" + id + "@@3$Meier@@16$" + typist + "@@6$" + length + "@@5$@@17$9.log",
                  Lines(lines));
  }

  logs::clsLogFiles Search(const OleDate& from, const OleDate& to) {
    logs::clsLogFiles records;
    records.FindLogFiles(logs::etByAuthor, from, to, dir / "_Log/");
    return records;
  }

  Insights Compute(const OleDate& from, const OleDate& to, const RecordCriteria& criteria = {}) {
    return ComputeInsights(Search(from, to), logs::etByAuthor, from, to, criteria, InsightsOptions{now, kMonday, true, {}});
  }

  ovr::testing::ScopedStartupValues startup;
  ovr::testing::TempDir dir;
  ovr::testing::ScopedTestHost host;
  ovr::testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
  const OleDate now = OleDate::FromParts(2026, 9, 20, 9, 0, 0);
  const OleDate monday = OleDate::FromParts(2026, 5, 4);
  const OleDate friday = OleDate::FromParts(2026, 5, 8, 23, 59, 59);
};

// Anna finishes three dictations of 10, 20 and 30 minutes on two of the five days, and has one
// open; Bea finishes one whose finished date is not plausible, so it has no day.
class AWeekOfTypists : public TypistOutputOfLogs {
 protected:
  AWeekOfTypists() {
    Log("2026/05/04", "A1", "Anna", "10$00", {Event("04-05-2026", "08$00$00", "0"), Event("04-05-2026", "09$00$00", "999")});
    Log("2026/05/06", "A2", "Anna", "20$00", {Event("06-05-2026", "08$00$00", "0"), Event("06-05-2026", "10$00$00", "999")});
    Log("2026/05/06", "A3", "anna ", "30$00", {Event("06-05-2026", "09$00$00", "0"), Event("06-05-2026", "12$00$00", "999")});
    Log("2026/05/07", "A4", "Anna", "05$00", {Event("07-05-2026", "09$00$00", "0")});
    Log("2026/05/08", "B1", "Bea", "01$30", {Event("08-05-2026", "09$00$00", "0"), Event("08-05-2031", "09$00$00", "999")});
  }
};

TEST_F(AWeekOfTypists, CountsWhatEachTypistFinishedAndOnHowManyDays) {
  const Insights insights = Compute(monday, friday);
  ASSERT_EQ(insights.typists.size(), 2u);
  const TypistOutput& anna = insights.typists[0];
  EXPECT_EQ(anna.key, "ANNA_");
  EXPECT_EQ(anna.description, "anna");  // as last seen, trimmed
  EXPECT_EQ(anna.finished, 3);
  EXPECT_EQ(anna.finishedSeconds, 60 * 60);
  EXPECT_EQ(anna.workingDays, 2);
  EXPECT_EQ(anna.SecondsPerWorkingDay(), 30 * 60);
  // A per-day load has no minutes per bucket.
  EXPECT_TRUE(anna.loadSeconds.empty());

  const TypistOutput& bea = insights.typists[1];
  EXPECT_EQ(bea.finished, 1);
  EXPECT_EQ(bea.finishedSeconds, 90);
  EXPECT_EQ(bea.workingDays, 0);
  EXPECT_FALSE(bea.SecondsPerWorkingDay());
}

TEST_F(AWeekOfTypists, GivesEveryPersonAndAllTheirFinishedDictationsAndLength) {
  const Insights insights = Compute(monday, friday);
  ASSERT_EQ(insights.persons.size(), 1u);
  EXPECT_EQ(insights.persons[0].finished, 4);
  EXPECT_EQ(insights.persons[0].finishedSeconds, 60 * 60 + 90);
  EXPECT_EQ(insights.all.finished, 4);
  EXPECT_EQ(insights.all.finishedSeconds, 60 * 60 + 90);
  EXPECT_EQ(insights.all.dictations, 5);
}

TEST_F(AWeekOfTypists, LeavesOutTheTypistsTheCriteriaLeaveOut) {
  RecordCriteria criteria;
  criteria.typist = "Bea";
  const Insights insights = Compute(monday, friday, criteria);
  ASSERT_EQ(insights.typists.size(), 1u);
  EXPECT_EQ(insights.typists[0].description, "Bea");
}

TEST_F(TypistOutputOfLogs, GivesTheMinutesFinishedPerWeekOfALongPeriod) {
  // Weeks from Monday 4 May: the first holds 4 and 6 May, the second 12 May. A dictation
  // finished after the period counts for the typist but in no week.
  Log("2026/05/04", "A1", "Anna", "10$00", {Event("04-05-2026", "08$00$00", "0"), Event("04-05-2026", "09$00$00", "999")});
  Log("2026/05/06", "A2", "Anna", "20$00", {Event("06-05-2026", "08$00$00", "0"), Event("06-05-2026", "10$00$00", "999")});
  Log("2026/05/12", "A3", "Anna", "05$00", {Event("12-05-2026", "08$00$00", "0"), Event("12-05-2026", "10$00$00", "999")});
  Log("2026/07/31", "A4", "Anna", "07$00", {Event("31-07-2026", "08$00$00", "0"), Event("03-08-2026", "10$00$00", "999")});
  const OleDate end = OleDate::FromParts(2026, 7, 31, 23, 59, 59);
  const Insights insights = Compute(monday, end);
  ASSERT_EQ(insights.bucket, LoadBucket::Week);
  ASSERT_EQ(insights.typists.size(), 1u);
  const TypistOutput& anna = insights.typists[0];
  ASSERT_EQ(anna.loadSeconds.size(), insights.bucketStarts.size());
  EXPECT_EQ(anna.loadSeconds[0], 30 * 60);
  EXPECT_EQ(anna.loadSeconds[1], 5 * 60);
  std::int64_t inWeeks = 0;
  for (const auto seconds : anna.loadSeconds) inWeeks += seconds;
  EXPECT_EQ(inWeeks, 35 * 60);
  EXPECT_EQ(anna.finishedSeconds, 42 * 60);
  EXPECT_EQ(anna.workingDays, 4);
}

// The summary of a period, as the comparison sets it beside the period before's.
TEST_F(TypistOutputOfLogs, SummarizesAPeriodAsTheInsightsDo) {
  // Begun in the week and finished (1 h and 3 h: the median is 2 h); begun before the week;
  // without a begin date (its folder's day counts); finished before it began; an implausible
  // begin date; open; and one of another typist the criteria leave out.
  Log("2026/05/04", "A1", "Anna", "10$00", {Event("04-05-2026", "08$00$00", "0"), Event("04-05-2026", "09$00$00", "999")});
  Log("2026/05/05", "A2", "Anna", "20$00", {Event("05-05-2026", "08$00$00", "0"), Event("05-05-2026", "11$00$00", "999")});
  Log("2026/05/05", "A3", "Anna", "01$00", {Event("28-04-2026", "08$00$00", "0")});
  Log("2026/05/06", "A4", "Anna", "02$00", {Event("06-05-2026", "12$00$00", "999")});
  Log("2026/05/06", "A5", "Anna", "03$00", {Event("06-05-2026", "12$00$00", "0"), Event("06-05-2026", "11$00$00", "999")});
  Log("2026/05/07", "A6", "Anna", "04$00", {Event("07-05-1970", "12$00$00", "0"), Event("07-05-2026", "11$00$00", "999")});
  Log("2026/05/08", "B1", "Bea", "09$00", {Event("08-05-2026", "12$00$00", "0"), Event("08-05-2026", "13$00$00", "999")});
  RecordCriteria criteria;
  criteria.typist = "Anna";

  const PeriodSummary summary = SummaryOf(Compute(monday, friday, criteria));
  EXPECT_EQ(summary.begun, 5);  // all but the one begun on 28 April
  EXPECT_EQ(summary.finished, 5);
  EXPECT_EQ(summary.measured, 2);
  EXPECT_EQ(summary.medianTurnaroundSeconds, 2 * 3600);
  EXPECT_EQ(summary.finishedSeconds, (10 + 20 + 2 + 3 + 4) * 60);
  // Both measured ones are of normal priority (target 72 h) and within it.
  EXPECT_EQ(summary.withTarget, 2);
  EXPECT_EQ(summary.withinTarget, 2);
}

TEST_F(TypistOutputOfLogs, SummarizesAPeriodWithoutMatchingDictationsAsZeros) {
  Log("2026/05/04", "B1", "Bea", "09$00", {Event("04-05-2026", "12$00$00", "0"), Event("04-05-2026", "13$00$00", "999")});
  RecordCriteria criteria;
  criteria.typist = "Anna";
  const PeriodSummary summary = SummaryOf(Compute(monday, friday, criteria));
  EXPECT_EQ(summary.begun, 0);
  EXPECT_EQ(summary.finished, 0);
  EXPECT_EQ(summary.measured, 0);
  EXPECT_EQ(summary.finishedSeconds, 0);
  // No median and no share within target without a measured turnaround: the figures are
  // missing, not zero.
  EXPECT_FALSE(kSummaryFigures[2].valueOf(summary));
  EXPECT_FALSE(kSummaryFigures[3].valueOf(summary));
  EXPECT_EQ(kSummaryFigures[0].valueOf(summary), 0);
}

TEST(CompareWithNames, ReadBackWhatTheyWrite) {
  for (const CompareWith value : {CompareWith::None, CompareWith::Previous, CompareWith::Year}) {
    EXPECT_EQ(CompareWithNamed(CompareWithName(value)), value);
  }
  EXPECT_FALSE(CompareWithNamed("Previous"));
  EXPECT_FALSE(CompareWithNamed(""));
}

}  // namespace
}  // namespace ovr::evaluation
