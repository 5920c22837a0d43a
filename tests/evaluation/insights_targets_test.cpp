// The turnaround per priority class against its target and the dictations overdue now, over a
// small tree whose times sit one minute under, exactly on and one minute over the targets.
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

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::size_t kNormal = 0, kHigh = 1, kUrgent = 3, kBlocked = 4;

class InsightsAgainstTargets : public ::testing::Test {
 protected:
  InsightsAgainstTargets() { env::Startup().WithCirculate = false; }

  // A log of typist Anna in day folder 2026/05/`day`; `finished` empty for an open one.
  void Log(const std::string& day, const std::string& id, const std::string& author, const std::string& priority,
           const std::string& begun, const std::string& finished = {}) {
    const std::string date = day + "-05-2026";
    dir.WriteFile("_Log/2026/05/" + day + "/" + id + "@@3$" + author + "@@16$Anna@@5$" + priority + "@@17$9.log",
                  finished.empty() ? Lines({Event(date, begun, "0")})
                                   : Lines({Event(date, begun, "0"), Event(date, finished, "999")}));
  }

  Insights Compute(const TurnaroundTargets& targets = {}, bool backlogApplies = true,
                   const OleDate& now = OleDate::FromParts(2026, 5, 20, 12, 0, 0)) {
    logs::clsLogFiles records;
    const OleDate from = OleDate::FromParts(2026, 5, 1);
    const OleDate to = OleDate::FromParts(2026, 5, 31, 23, 59, 59);
    records.FindLogFiles(logs::etByAuthor, from, to, dir / "_Log/");
    return ComputeInsights(records, logs::etByAuthor, from, to, {}, InsightsOptions{now, 1, backlogApplies, targets});
  }

  ovr::testing::ScopedStartupValues startup;
  ovr::testing::TempDir dir;
  ovr::testing::ScopedTestHost host;
  ovr::testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
};

// Urgent (target 4:00): 1:00 and 3:59 by Meier, 4:00 and 4:01 by Zorn. Normal (72:00, three
// days later at the same time less or more a minute): 71:59, 72:00, 72:01 by Meier. Blocked (no
// target): 100:00 by Zorn. A priority in no class: measured, but in no class.
class TurnaroundAtTheTargets : public InsightsAgainstTargets {
 protected:
  TurnaroundAtTheTargets() {
    Log("04", "U1", "Meier", "MSG", "08$00$00", "09$00$00");
    Log("04", "U2", "Meier", "4", "08$00$00", "11$59$00");
    Log("04", "U3", "Zorn", "msg", "08$00$00", "12$00$00");
    Log("04", "U4", "Zorn", "MSG", "08$00$00", "12$01$00");
    LogAcrossDays("N1", "07$59$00");
    LogAcrossDays("N2", "08$00$00");
    LogAcrossDays("N3", "08$01$00");
    dir.WriteFile("_Log/2026/05/05/B1@@3$Zorn@@16$Anna@@5$EDIT@@17$9.log",
                  Lines({Event("05-05-2026", "08$00$00", "0"), Event("09-05-2026", "12$00$00", "999")}));
    Log("06", "X1", "Zorn", "XYZ", "08$00$00", "09$00$00");
  }

  // Normal, begun 4 May 08:00 and finished 7 May at `finished`.
  void LogAcrossDays(const std::string& id, const std::string& finished) {
    dir.WriteFile("_Log/2026/05/04/" + id + "@@3$Meier@@16$Anna@@5$@@17$9.log",
                  Lines({Event("04-05-2026", "08$00$00", "0"), Event("07-05-2026", finished, "999")}));
  }
};

TEST_F(TurnaroundAtTheTargets, CountsExactlyOnTheTargetAsWithinAndAMinuteOverAsLate) {
  const Insights insights = Compute();
  const struct {
    const char* who;
    const PersonInsights& person;
    std::size_t classIndex;
    std::int32_t measured;
    std::int64_t median;
    std::int64_t percentile90;
    std::int32_t within;
  } cases[] = {
      // 1:00, 3:59, 4:00, 4:01: the mean of the middle two; the fourth of four is the nearest rank.
      {"all urgent", insights.all, kUrgent, 4, (3 * kHour + 59 * kMinute + 4 * kHour) / 2, 4 * kHour + kMinute, 3},
      {"Meier urgent", insights.persons[0], kUrgent, 2, (kHour + 3 * kHour + 59 * kMinute) / 2, 3 * kHour + 59 * kMinute, 2},
      {"Zorn urgent", insights.persons[1], kUrgent, 2, 4 * kHour + 30, 4 * kHour + kMinute, 1},
      {"all normal", insights.all, kNormal, 3, 72 * kHour, 72 * kHour + kMinute, 2},
      {"all blocked", insights.all, kBlocked, 1, 100 * kHour, 100 * kHour, 0},
      {"all high", insights.all, kHigh, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    const ClassTurnaround& t = c.person.turnaround.byClass[c.classIndex];
    EXPECT_EQ(t.measured, c.measured);
    EXPECT_EQ(t.medianSeconds, c.median);
    EXPECT_EQ(t.percentile90Seconds, c.percentile90);
    EXPECT_EQ(t.withinTarget, c.within);
  }
  EXPECT_EQ(insights.all.turnaround.measured, 9) << "the priority in no class is measured all the same";
  EXPECT_EQ(insights.all.turnaround.withTarget, 7) << "four urgent, three normal; blocked and none have no target";
  EXPECT_EQ(insights.all.turnaround.withinTarget, 5);
  EXPECT_EQ(insights.persons[0].turnaround.withTarget, 5);
  EXPECT_EQ(insights.persons[0].turnaround.withinTarget, 4);
  EXPECT_EQ(insights.persons[1].turnaround.withTarget, 2);
  EXPECT_EQ(insights.persons[1].turnaround.withinTarget, 1);
}

TEST_F(TurnaroundAtTheTargets, MeasuresAgainstTheTargetsGiven) {
  TurnaroundTargets targets;
  ASSERT_EQ(ApplyTargetList("urgent=1h,normal=none,blocked=100h", targets), "");
  const Insights insights = Compute(targets);
  EXPECT_EQ(insights.targets, targets);
  EXPECT_EQ(insights.all.turnaround.byClass[kUrgent].withinTarget, 1) << "1:00 exactly on the target of 1:00";
  EXPECT_EQ(insights.all.turnaround.byClass[kNormal].withinTarget, 0) << "no target";
  EXPECT_EQ(insights.all.turnaround.byClass[kBlocked].withinTarget, 1);
  EXPECT_EQ(insights.all.turnaround.withTarget, 5) << "four urgent, one blocked";
  EXPECT_EQ(insights.all.turnaround.withinTarget, 2);
}

// At 20 May 12:00: urgent begun a minute before 8:00 is 4:01 old, past its 4:00; begun at
// 8:00 exactly or a minute after it is not. High begun the day before at 11:59 is 24:01 old.
class OverdueNow : public InsightsAgainstTargets {
 protected:
  OverdueNow() {
    Log("20", "U1", "Meier", "MSG", "07$59$00");
    Log("20", "U2", "Meier", "MSG", "08$00$00");
    Log("20", "U3", "Zorn", "MSG", "08$01$00");
    Log("19", "H1", "Zorn", "HOCH", "11$59$00");
    Log("19", "H0", "Meier", "HOCH", "11$59$00");
    Log("01", "B1", "Zorn", "EDIT", "08$00$00");
    Log("01", "X1", "Zorn", "XYZ", "08$00$00");
    Log("01", "F1", "Zorn", "MSG", "08$00$00", "20$00$00");
  }
};

TEST_F(OverdueNow, ListsTheOpenDictationsPastTheirTargetOldestFirst) {
  const Insights insights = Compute();
  ASSERT_EQ(insights.overdue.size(), 3u);
  const struct {
    const char* logFile;
    const char* author;
    PriorityClass priorityClass;
    std::int64_t age;
    int day;
  } expected[] = {
      // Equal ages in the order of their file names.
      {"H0@@3$Meier@@16$Anna@@5$HOCH@@17$9.log", "Meier", PriorityClass::High, 24 * kHour + kMinute, 19},
      {"H1@@3$Zorn@@16$Anna@@5$HOCH@@17$9.log", "Zorn", PriorityClass::High, 24 * kHour + kMinute, 19},
      {"U1@@3$Meier@@16$Anna@@5$MSG@@17$9.log", "Meier", PriorityClass::UrgentMessage, 4 * kHour + kMinute, 20},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].logFile);
    const OverdueDictation& o = insights.overdue[i];
    EXPECT_EQ(o.logFile, expected[i].logFile);
    EXPECT_EQ(o.author, expected[i].author);
    EXPECT_EQ(o.typist, "Anna");
    EXPECT_EQ(o.priorityClass, expected[i].priorityClass);
    EXPECT_EQ(o.ageSeconds, expected[i].age);
    EXPECT_EQ(o.day, OleDate::FromParts(2026, 5, expected[i].day));
  }
}

TEST_F(OverdueNow, TakesTheAgeAtTheEndOfAPeriodThatEndedAndNothingWhereTheBacklogDoesNotApply) {
  // A run a month later looks at the period's end, 31 May 23:59:59: everything open and
  // with a target is overdue then, the blocked and the unclassified still not.
  EXPECT_EQ(Compute({}, true, OleDate::FromParts(2026, 7, 1)).overdue.size(), 5u);
  EXPECT_TRUE(Compute({}, false).overdue.empty());
}

}  // namespace
}  // namespace ovr::evaluation
