// The period the insights set beside the chosen one: the one just before, or a year earlier.
#include "env/language.h"
#include "ovpi/language_ids.h"
#include "plugin/compared_period.h"
#include "plugin/evaluation_period.h"
#include "support/scoped_settings.h"

#include <gtest/gtest.h>

namespace ovr::plugin {
namespace {

using evaluation::CompareWith;
using platform::OleDate;

// German language and German regional settings stay in force for each test, so the labels come out
// with German month and weekday names; the destructor sets the language ids back to zero for the
// next test.
class ComparedPeriodTest : public ::testing::Test {
 protected:
  ComparedPeriodTest() { env::SetLanguage(ovpi::kGermanLanguageId, 0); }
  ~ComparedPeriodTest() override { env::SetLanguage(0, 0); }
  testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
};

// Day gives midnight and EndOf the last second of a day, since a compared period ends at 23:59:59
// of its final day.
OleDate Day(int year, int month, int day) { return OleDate::FromParts(year, month, day); }
OleDate EndOf(int year, int month, int day) { return OleDate::FromParts(year, month, day, 23, 59, 59); }

// Month and year choices, including last and this month, record their kind; free ranges, today and
// last week all count as days, and ComparedPeriod carries this kind over unchanged.
TEST_F(ComparedPeriodTest, KnowsHowEachPeriodWasChosen) {
  EXPECT_EQ(MonthPeriod(2026, 3, 2026, 5).kind, PeriodKind::Months);
  EXPECT_EQ(LastMonthPeriod(Day(2026, 1, 15)).kind, PeriodKind::Months);
  EXPECT_EQ(ThisMonthPeriod(Day(2026, 1, 15)).kind, PeriodKind::Months);
  EXPECT_EQ(YearPeriod(2025, 2026).kind, PeriodKind::Years);
  EXPECT_EQ(FreePeriod(Day(2026, 3, 1), Day(2026, 3, 9)).kind, PeriodKind::Days);
  EXPECT_EQ(TodayPeriod(Day(2026, 3, 1)).kind, PeriodKind::Days);
  EXPECT_EQ(LastWeekPeriod(Day(2026, 3, 11)).kind, PeriodKind::Days);
}

// Previous keeps the length and ends just before the start: March to May 2026 gives December 2025
// to February 2026, ending 28 February. Year moves back twelve months and clamps to the month's
// end: 29 February 2024 gives 28 February 2023. Free days keep the start's time of day: 2 March
// 08:00 to 3 March becomes 28 February 08:00 to 1 March 23:59:59.
TEST_F(ComparedPeriodTest, GivesThePeriodBeforeOrAYearEarlier) {
  struct Case {
    const char* what;
    EvaluationPeriod period;
    CompareWith with;
    OleDate start, end;
    const char* label;
  } cases[] = {
      {"three months", MonthPeriod(2026, 3, 2026, 5), CompareWith::Previous, Day(2025, 12, 1), EndOf(2026, 2, 28),
       "Dezember 2025 - Februar 2026"},
      {"January", MonthPeriod(2026, 1, 2026, 1), CompareWith::Previous, Day(2025, 12, 1), EndOf(2025, 12, 31),
       "Dezember 2025"},
      {"last month in January", LastMonthPeriod(Day(2026, 1, 10)), CompareWith::Previous, Day(2025, 11, 1),
       EndOf(2025, 11, 30), "November 2025"},
      {"a year", YearPeriod(2026, 2026), CompareWith::Previous, Day(2025, 1, 1), EndOf(2025, 12, 31), "2025"},
      {"three years", YearPeriod(2024, 2026), CompareWith::Previous, Day(2021, 1, 1), EndOf(2023, 12, 31),
       "2021 - 2023"},
      {"seven days", FreePeriod(Day(2026, 3, 10), Day(2026, 3, 16)), CompareWith::Previous, Day(2026, 3, 3),
       EndOf(2026, 3, 9), "Dienstag, 3. März 2026 - Montag, 9. März 2026"},
      {"one day over the turn of the year", TodayPeriod(Day(2026, 1, 1)), CompareWith::Previous, Day(2025, 12, 31),
       EndOf(2025, 12, 31), "Mittwoch, 31. Dezember 2025"},
      {"days with times", FreePeriod(OleDate::FromParts(2026, 3, 2, 8, 0, 0), Day(2026, 3, 3)), CompareWith::Previous,
       OleDate::FromParts(2026, 2, 28, 8, 0, 0), EndOf(2026, 3, 1), "Samstag, 28. Februar 2026 - Sonntag, 1. März 2026"},
      {"29 February a year earlier", FreePeriod(Day(2024, 2, 29), Day(2024, 2, 29)), CompareWith::Year,
       Day(2023, 2, 28), EndOf(2023, 2, 28), "Dienstag, 28. Februar 2023"},
      {"days a year earlier", FreePeriod(Day(2026, 3, 10), Day(2026, 3, 16)), CompareWith::Year, Day(2025, 3, 10),
       EndOf(2025, 3, 16), "Montag, 10. März 2025 - Sonntag, 16. März 2025"},
      {"a leap February a year earlier", MonthPeriod(2024, 2, 2024, 2), CompareWith::Year, Day(2023, 2, 1),
       EndOf(2023, 2, 28), "Februar 2023"},
      {"months a year earlier", MonthPeriod(2025, 11, 2026, 1), CompareWith::Year, Day(2024, 11, 1),
       EndOf(2025, 1, 31), "November 2024 - Januar 2025"},
      {"years a year earlier", YearPeriod(2025, 2026), CompareWith::Year, Day(2024, 1, 1), EndOf(2025, 12, 31),
       "2024 - 2025"},
  };
  for (const auto& c : cases) {
    const auto compared = ComparedPeriod(c.period, c.with);
    // Asserted, not expected, so the dereferences below never run on an empty result.
    ASSERT_TRUE(compared) << c.what;
    EXPECT_EQ(compared->start, c.start) << c.what;
    EXPECT_EQ(compared->end, c.end) << c.what;
    EXPECT_EQ(PeriodLabel(*compared), c.label) << c.what;
    EXPECT_EQ(compared->kind, c.period.kind) << c.what;
  }
}

// Nothing is compared when no comparison is asked for, or when the period holds no dates, even
// with Previous.
TEST_F(ComparedPeriodTest, GivesNoneWithoutAComparisonOrWithoutDates) {
  EXPECT_FALSE(ComparedPeriod(MonthPeriod(2026, 3, 2026, 5), CompareWith::None));
  EXPECT_FALSE(ComparedPeriod(EvaluationPeriod{}, CompareWith::Previous));
}

}  // namespace
}  // namespace ovr::plugin
