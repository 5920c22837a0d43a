// The period of a run, its title lines and the proposed report name.
#include "env/language.h"
#include "logs/dictation_enums.h"
#include "ovpi/language_ids.h"
#include "plugin/evaluation_period.h"
#include "support/scoped_settings.h"

#include <gtest/gtest.h>

namespace ovr::plugin {
namespace {

using platform::OleDate;

// The fixture sets German as the language and German regional settings, so that labels, month
// names and formats are German in every test.
class EvaluationPeriodTest : public ::testing::Test {
 protected:
  EvaluationPeriodTest() { env::SetLanguage(ovpi::kGermanLanguageId, 0); }
  // Language 0 is restored so that later tests do not inherit German.
  ~EvaluationPeriodTest() override { env::SetLanguage(0, 0); }
  testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
};

TEST_F(EvaluationPeriodTest, KnowsLeapYearsAndMonthLengths) {
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(2026));
  // 1900 is divisible by 100 but not by 400, so it is no leap year; 2000 is divisible by 400 and
  // is one.
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2000));
  // A year of −1 stands for the current year.
  EXPECT_EQ(IsLeapYear(-1), IsLeapYear(OleDate::Now().Parts().year));
  struct Case {
    std::int32_t year, month, days;
  } cases[] = {{2024, 2, 29}, {2026, 2, 28}, {2026, 1, 31}, {2026, 4, 30}, {2026, 12, 31}, {2026, 0, 0}, {2026, 13, 0}};
  for (const auto& c : cases) EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST_F(EvaluationPeriodTest, WorksOutPeriodsAndTheirLabels) {
  const auto free = FreePeriod(OleDate::FromParts(2026, 12, 5, 8, 30, 0), OleDate::FromParts(2026, 12, 5, 9, 0, 0));
  EXPECT_EQ(free.start, OleDate::FromParts(2026, 12, 5, 8, 30, 0));
  // FreePeriod keeps the start's time but moves the end to 23:59:59 of the end's day, so the 9:00
  // end becomes the whole day.
  EXPECT_EQ(free.end, OleDate::FromParts(2026, 12, 5, 23, 59, 59));
  EXPECT_EQ(free.startLabel, "Samstag, 5. Dezember 2026");
  // A period whose two labels agree gets "Zeitraum:" and a single label.
  EXPECT_EQ(BuildSubTitle(free), "Zeitraum: Samstag, 5. Dezember 2026");

  const auto months = MonthPeriod(2024, 1, 2024, 2);
  EXPECT_EQ(months.start, OleDate::FromParts(2024, 1, 1));
  // Month periods run from the 1st to the last second of the end month. February 2024 has 29 days.
  EXPECT_EQ(months.end, OleDate::FromParts(2024, 2, 29, 23, 59, 59));
  EXPECT_EQ(BuildSubTitle(months), "Zeitraum von - bis: Januar 2024 - Februar 2024");

  const auto years = YearPeriod(2025, 2026);
  EXPECT_EQ(years.start, OleDate::FromParts(2025, 1, 1));
  EXPECT_EQ(years.end, OleDate::FromParts(2026, 12, 31, 23, 59, 59));
  // YearPeriod(2026, 2026) has equal labels, so the subtitle shows only "2026".
  EXPECT_EQ(BuildSubTitle(YearPeriod(2026, 2026)), "Zeitraum: 2026");

  // A start month after the end month gives an inverted period, for the run to refuse.
  const auto inverted = MonthPeriod(2026, 5, 2026, 3);
  // MonthPeriod does not reorder its ends. The end of month 3 lies before the start of month 5.
  EXPECT_LT(inverted.end, inverted.start);
}

TEST_F(EvaluationPeriodTest, QuickChoicesCoverWholeDaysAndThePreviousWeek) {
  struct Case {
    OleDate today;
    int firstDayOfWeek;
    OleDate lastWeekStart;
  } cases[] = {
      {OleDate::FromParts(2026, 12, 7), 1, OleDate::FromParts(2026, 11, 30)},   // Monday, weeks from Monday
      {OleDate::FromParts(2026, 12, 13), 1, OleDate::FromParts(2026, 11, 30)},  // Sunday, weeks from Monday
      {OleDate::FromParts(2026, 12, 13), 0, OleDate::FromParts(2026, 12, 6)},   // Sunday, weeks from Sunday
      {OleDate::FromParts(2026, 1, 1), 1, OleDate::FromParts(2025, 12, 22)},
  };
  for (const auto& c : cases) {
    platform::RegionalSettings settings = platform::RegionalSettings::GermanGermany();
    settings.firstDayOfWeek = c.firstDayOfWeek;
    testing::ScopedRegionalSettings scoped(settings);
    // Last week starts one week before the start of today's week, which depends on firstDayOfWeek.
    // Sunday 13 December counted from Monday is in the week of 7 December, giving 30 November.
    // Counted from Sunday, the week begins on the 13th itself, giving 6 December.
    const auto week = LastWeekPeriod(c.today);
    EXPECT_EQ(week.start, c.lastWeekStart) << c.today.Days();
    const auto sunday = c.lastWeekStart.AddDays(6).Parts();
    // The end is the sixth day after the start, at 23:59:59.
    EXPECT_EQ(week.end, OleDate::FromParts(sunday.year, sunday.month, sunday.day, 23, 59, 59));
  }
  const OleDate newYear = OleDate::FromParts(2026, 1, 1, 15, 0, 0);
  // TodayPeriod drops the 15:00 time and covers the whole day.
  EXPECT_EQ(TodayPeriod(newYear).start, OleDate::FromParts(2026, 1, 1));
  EXPECT_EQ(TodayPeriod(newYear).end, OleDate::FromParts(2026, 1, 1, 23, 59, 59));
  // Yesterday of 1 January falls on 31 December of the year before.
  EXPECT_EQ(YesterdayPeriod(newYear).start, OleDate::FromParts(2025, 12, 31));
  EXPECT_EQ(YesterdayPeriod(newYear).end, OleDate::FromParts(2025, 12, 31, 23, 59, 59));
}

// The current and the previous calendar month of a day, whole: the previous one of a January is
// the December of the year before, and a February has its length in its year.
TEST_F(EvaluationPeriodTest, ThisAndLastMonthAreWholeCalendarMonths) {
  const struct {
    OleDate today;
    OleDate thisStart, thisEnd, lastStart, lastEnd;
    const char* lastLabel;
  } cases[] = {
      {OleDate::FromParts(2027, 1, 15, 10, 0, 0), OleDate::FromParts(2027, 1, 1),
       OleDate::FromParts(2027, 1, 31, 23, 59, 59), OleDate::FromParts(2026, 12, 1),
       OleDate::FromParts(2026, 12, 31, 23, 59, 59), "Dezember 2026"},
      {OleDate::FromParts(2028, 3, 1), OleDate::FromParts(2028, 3, 1), OleDate::FromParts(2028, 3, 31, 23, 59, 59),
       OleDate::FromParts(2028, 2, 1), OleDate::FromParts(2028, 2, 29, 23, 59, 59), "Februar 2028"},
      {OleDate::FromParts(2026, 12, 31, 23, 59, 59), OleDate::FromParts(2026, 12, 1),
       OleDate::FromParts(2026, 12, 31, 23, 59, 59), OleDate::FromParts(2026, 11, 1),
       OleDate::FromParts(2026, 11, 30, 23, 59, 59), "November 2026"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastLabel);
    const auto thisMonth = ThisMonthPeriod(c.today);
    EXPECT_EQ(thisMonth.start, c.thisStart);
    EXPECT_EQ(thisMonth.end, c.thisEnd);
    const auto lastMonth = LastMonthPeriod(c.today);
    EXPECT_EQ(lastMonth.start, c.lastStart);
    EXPECT_EQ(lastMonth.end, c.lastEnd);
    // Both labels of last month carry the same month and year, since the period is one calendar
    // month.
    EXPECT_EQ(lastMonth.startLabel, c.lastLabel);
    EXPECT_EQ(lastMonth.endLabel, c.lastLabel);
  }
}

// A month range across the turn of a year: each end has its own month and year, and a
// February its length in that year. The control's lists give the months' names.
TEST_F(EvaluationPeriodTest, MonthRangesAcrossAYearEndLabelEachEndWithItsOwnMonthAndYear) {
  struct Case {
    EvaluationPeriod period;
    OleDate start, end;
    const char* startLabel;
    const char* endLabel;
  } cases[] = {
      {MonthPeriod(2023, 11, 2024, 2), OleDate::FromParts(2023, 11, 1), OleDate::FromParts(2024, 2, 29, 23, 59, 59),
       "November 2023", "Februar 2024"},
      {MonthPeriod(2024, 12, 2025, 2), OleDate::FromParts(2024, 12, 1), OleDate::FromParts(2025, 2, 28, 23, 59, 59),
       "Dezember 2024", "Februar 2025"},
      {MonthPeriod({2025, 12, "Dez."}, {2028, 2, "Feb."}), OleDate::FromParts(2025, 12, 1),
       OleDate::FromParts(2028, 2, 29, 23, 59, 59), "Dez. 2025", "Feb. 2028"},
      {MonthPeriod({1999, 12, "December"}, {2000, 2, "February"}), OleDate::FromParts(1999, 12, 1),
       OleDate::FromParts(2000, 2, 29, 23, 59, 59), "December 1999", "February 2000"},
  };
  // 2024, 2028 and 2000 are leap years, so those ranges end on 29 February, and 2025 ends on the
  // 28th. Names passed in with the parts, such as "Dez.", are used as given.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.endLabel);
    EXPECT_EQ(c.period.start, c.start);
    EXPECT_EQ(c.period.end, c.end);
    EXPECT_EQ(c.period.startLabel, c.startLabel);
    EXPECT_EQ(c.period.endLabel, c.endLabel);
    // Labels that differ give "Zeitraum von - bis:" followed by both labels.
    EXPECT_EQ(BuildSubTitle(c.period), std::string("Zeitraum von - bis: ") + c.startLabel + " - " + c.endLabel);
  }
}

TEST_F(EvaluationPeriodTest, BuildsTitleAndProposedNames) {
  const OleDate now = OleDate::FromParts(2026, 12, 13, 9, 5, 0);
  // The title names the evaluation type and the creation time in the German format day.month.year
  // hours:minutes.
  EXPECT_EQ(BuildTitle(logs::etByAuthor, now), "Diktatauswertung pro Sachbearbeiter (SB) (erstellt am 13.12.2026 09:05)");
  EXPECT_EQ(BuildTitle(logs::etByTypist, now), "Diktatauswertung pro Schreibkraft (SK) (erstellt am 13.12.2026 09:05)");
  // One date for one day, two for a range; by author SB, by anything else SK.
  struct Case {
    EvaluationPeriod period;
    logs::enumEvaluationType type;
    const char* report;
    const char* insights;
  } cases[] = {
      {FreePeriod(OleDate::FromParts(2026, 11, 5, 8), OleDate::FromParts(2026, 11, 5)), logs::etByTypist,
       "EvalSK_20261105", "InsightsSK_20261105"},
      {FreePeriod(OleDate::FromParts(2026, 11, 5, 8), OleDate::FromParts(2026, 11, 5)), logs::etByAuthor,
       "EvalSB_20261105", "InsightsSB_20261105"},
      {MonthPeriod(2024, 1, 2024, 1), logs::etByAuthor, "EvalSB_20240101_20240131", "InsightsSB_20240101_20240131"},
      {MonthPeriod(2024, 2, 2024, 2), logs::etByAuthor, "EvalSB_20240201_20240229", "InsightsSB_20240201_20240229"},
      {MonthPeriod(2023, 11, 2024, 2), logs::etByTypist, "EvalSK_20231101_20240229", "InsightsSK_20231101_20240229"},
      {YearPeriod(2023, 2024), logs::etByTypist, "EvalSK_20230101_20241231", "InsightsSK_20230101_20241231"},
      {YearPeriod(2026, 2026), logs::etByAll, "EvalSK_20260101_20261231", "InsightsSK_20260101_20261231"},
      {EvaluationPeriod{}, logs::etByTypist, "EvalSK_", "InsightsSK_"},
  };
  // FreePeriod widens the end to the start's day, so a one-day period writes one date. Only
  // etByAuthor gives SB, and etByAll gives SK. A default-constructed period yields only the prefix
  // and an underscore.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    EXPECT_EQ(DefaultOutputName(c.type, c.period.start, c.period.end), c.report);
    EXPECT_EQ(DefaultInsightsName(c.type, c.period.start, c.period.end), c.insights);
  }
}

}  // namespace
}  // namespace ovr::plugin
