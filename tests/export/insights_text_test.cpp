// The insights figures as people read them: durations and ages rounded to the minute with the
// rounding carried into the hour and the day, and the load's labels for days, weeks and months.
#include "env/language.h"
#include "export/insights_text.h"
#include "support/scoped_settings.h"
#include "support/scoped_startup_values.h"

#include <gtest/gtest.h>

namespace ovr::exports {
namespace {

using platform::OleDate;

constexpr std::int64_t kDay = 86400;

class InsightsText : public ::testing::Test {
 protected:
  InsightsText() { env::SetLanguage(9, 0); }

  ovr::testing::ScopedStartupValues startup;
  ovr::testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
};

TEST_F(InsightsText, RoundsDurationsAndAgesToTheMinuteAndCarriesTheRounding) {
  struct Case {
    std::int64_t seconds;
    const char* hoursMinutes;
    const char* age;
  } cases[] = {
      {0, "0:00", "0:00"},
      {29, "0:00", "0:00"},
      {30, "0:01", "0:01"},
      {89, "0:01", "0:01"},
      {90, "0:02", "0:02"},
      {3599, "1:00", "1:00"},
      {23 * 3600 + 59 * 60 + 29, "23:59", "23:59"},
      {kDay - 1, "24:00", "1 d 0:00"},
      {kDay, "24:00", "1 d 0:00"},
      {kDay + 23 * 3600 + 59 * 60 + 29, "47:59", "1 d 23:59"},
      {kDay + 23 * 3600 + 59 * 60 + 40, "48:00", "2 d 0:00"},
      // An open dictation begun at midnight, seen a second before midnight 26 days later.
      {26 * kDay - 1, "624:00", "26 d 0:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(FormatHoursMinutes(c.seconds), c.hoursMinutes);
    EXPECT_EQ(FormatAge(c.seconds), c.age);
  }
  env::SetLanguage(7, 0);
  EXPECT_EQ(FormatAge(kDay + 23 * 3600 + 59 * 60 + 40), "2 T 0:00");
}

TEST_F(InsightsText, NamesTheLoadsBucketsByDayWeekOrMonth) {
  evaluation::Insights insights;
  struct Case {
    evaluation::LoadBucket bucket;
    std::vector<OleDate> starts;
    const char* title;
    const char* heading;
    const char* firstLabel;
    const char* firstAxisLabel;
  } cases[] = {
      {evaluation::LoadBucket::Day, {OleDate::FromParts(2026, 5, 4), OleDate::FromParts(2026, 5, 5)}, "Dictations begun per day",
       "Day", "04.05.2026", "4.5."},
      {evaluation::LoadBucket::Day, {OleDate::FromParts(2026, 12, 31), OleDate::FromParts(2027, 1, 1)}, "Dictations begun per day",
       "Day", "31.12.2026", "31.12."},
      {evaluation::LoadBucket::Week, {OleDate::FromParts(2026, 5, 4), OleDate::FromParts(2026, 5, 11)}, "Dictations begun per week",
       "Week", "Week of 04.05.2026", "4.5."},
      {evaluation::LoadBucket::Month, {OleDate::FromParts(2026, 9, 1), OleDate::FromParts(2026, 10, 1)},
       "Dictations begun per month", "Month", "September 2026", "Sep"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    insights.bucket = c.bucket;
    insights.bucketStarts = c.starts;
    EXPECT_EQ(LoadTitle(insights), c.title);
    EXPECT_EQ(LoadBucketHeading(insights), c.heading);
    EXPECT_EQ(BucketLabel(insights, 0), c.firstLabel);
    EXPECT_EQ(BucketAxisLabel(insights, 0), c.firstAxisLabel);
  }
  // Month names follow the regional settings, the words around them the language.
  env::SetLanguage(7, 0);
  EXPECT_EQ(LoadTitle(insights), "Begonnene Diktate pro Monat");
  EXPECT_EQ(BucketLabel(insights, 1), "Oktober 2026");
  EXPECT_EQ(BucketAxisLabel(insights, 1), "Okt");
}

// The chart's day and month in the order of the regional short date, without leading zeros,
// but keeping them where the year comes first.
TEST_F(InsightsText, GivesDayAndMonthInTheRegionalOrder) {
  const OleDate date = OleDate::FromParts(2026, 5, 4);
  struct Case {
    const char* shortDateFormat;
    const char* dayAndMonth;
  } cases[] = {
      {"dd.MM.yyyy", "4.5."}, {"M/d/yyyy", "5/4"}, {"dd/MM/yyyy", "4/5"}, {"yyyy-MM-dd", "05-04"}, {"d. M. yyyy", "4. 5."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shortDateFormat);
    platform::RegionalSettings settings = platform::RegionalSettings::GermanGermany();
    settings.shortDateFormat = c.shortDateFormat;
    ovr::testing::ScopedRegionalSettings regional{settings};
    EXPECT_EQ(DayAndMonth(date), c.dayAndMonth);
  }
}

// The turnaround's columns: the implausible dates beside the missing ones and the inconsistent.
TEST_F(InsightsText, GivesTheImplausibleDatesAColumnOfTheirOwn) {
  evaluation::PersonInsights person;
  person.turnaround = {.measured = 10, .missingDate = 1, .implausibleDate = 2, .inconsistent = 3,
                       .medianSeconds = 19800, .percentile90Seconds = 9 * 3600, .maximumSeconds = 10 * 3600};
  EXPECT_EQ(TurnaroundHeadings(), (std::vector<std::string>{"Measured", "Median", "90th percentile", "Longest",
                                                            "No date", "Implausible date", "Inconsistent"}));
  EXPECT_EQ(TurnaroundCells(person), (std::vector<std::string>{"10", "5:30", "9:00", "10:00", "1", "2", "3"}));
}

}  // namespace
}  // namespace ovr::exports
