// Date-times as days since 1899-12-30: validation, conversion to parts, day arithmetic.
#include "platform/ole_date.h"

#include <gtest/gtest.h>

namespace ovr::platform {
namespace {

// One second as a fraction of a day, because an OleDate holds its value as a double count of days;
// the parts cases below use it to land just before or just after a second boundary.
constexpr double kSecond = 1.0 / 86400.0;

// Every case goes through FromParts, and the midnight cases also go through IsValidDate, so both
// routes must agree on which calendar dates exist and which numbers are out of range.
TEST(OleDate, FromPartsRefusesPartsOutOfRange) {
  struct Case {
    int year, month, day, hour, minute, second;
    bool valid;
  } cases[] = {
      {2026, 12, 5, 14, 30, 0, true},
      {2026, 2, 31, 0, 0, 0, false},
      {2026, 2, 29, 0, 0, 0, false},
      {2024, 2, 29, 0, 0, 0, true},
      {2000, 2, 29, 0, 0, 0, true},   // divisible by 400
      {1900, 2, 29, 0, 0, 0, false},  // divisible by 100
      {2026, 4, 31, 0, 0, 0, false},
      {2026, 12, 31, 23, 59, 59, true},
      {2026, 12, 5, 24, 0, 0, false},
      {2026, 12, 5, 0, 60, 0, false},
      {2026, 12, 5, 0, 0, 60, false},
      {2026, 12, 5, -1, 0, 0, false},
      {2026, 12, 5, 0, -1, 0, false},
      {2026, 12, 5, 0, 0, -1, false},
      {2026, 0, 5, 0, 0, 0, false},
      {2026, 13, 5, 0, 0, 0, false},
      {2026, -1, 5, 0, 0, 0, false},
      {2026, 12, 0, 0, 0, 0, false},
      {2026, 12, -1, 0, 0, 0, false},
      {2026, 12, 32, 0, 0, 0, false},
      {2026, 1, 257, 0, 0, 0, false},  // must not wrap around to the 1st
      {2026, 1, 513, 0, 0, 0, false},
      {2026, 257, 1, 0, 0, 0, false},
      {99, 12, 31, 0, 0, 0, false},
      {100, 1, 1, 0, 0, 0, true},
      {9999, 12, 31, 23, 59, 59, true},
      {10000, 1, 1, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    // HasValue tells a refused combination apart from a real date; the streamed parts name the
    // failing case in the report.
    EXPECT_EQ(OleDate::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second).HasValue(), c.valid)
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
    // IsValidDate takes only year, month and day, so it is checked only where the time is
    // 00:00:00; a case such as hour 24 on a real date would otherwise wrongly expect IsValidDate
    // to be false.
    if (c.hour == 0 && c.minute == 0 && c.second == 0) {
      EXPECT_EQ(IsValidDate(c.year, c.month, c.day), c.valid) << c.year << "-" << c.month << "-" << c.day;
    }
  }
}

TEST(OleDate, CountsDaysFromTheThirtiethOfDecember1899) {
  struct Case {
    int year, month, day, hour, minute, second;
    // Before the epoch the sign follows the day but the fraction's size grows with the time:
    // 1899-12-29 06:00 is -1.25, not -1 + 0.25 = -0.75.
    double days;
  } cases[] = {
      {1899, 12, 30, 0, 0, 0, 0.0},
      {1899, 12, 31, 0, 0, 0, 1.0},
      {1900, 1, 1, 0, 0, 0, 2.0},
      {1900, 3, 1, 0, 0, 0, 61.0},  // no 29 February 1900
      {2026, 12, 5, 0, 0, 0, 46361.0},
      {2026, 12, 5, 14, 30, 0, 46361.0 + 14.5 / 24.0},
      {2000, 1, 1, 12, 0, 0, 36526.5},
      {1899, 12, 30, 6, 0, 0, 0.25},
      {1899, 12, 29, 6, 0, 0, -1.25},  // before the epoch the fraction still counts forward
      {1899, 12, 28, 18, 0, 0, -2.75},
      {100, 1, 1, 0, 0, 0, -657434.0},
      {9999, 12, 31, 0, 0, 0, 2958465.0},
  };
  for (const auto& c : cases) {
    const OleDate date = OleDate::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second);
    // ASSERT_TRUE ends the test at the first refused date, so Days() is never compared for a date
    // that has no value.
    ASSERT_TRUE(date.HasValue());
    EXPECT_NEAR(date.Days(), c.days, 1e-9) << c.year << "-" << c.month << "-" << c.day;
  }
  // The five-argument call leaves the seconds out and must match 14:30:00 exactly, 46361 +
  // 0.6041666.
  EXPECT_NEAR(OleDate::FromParts(2026, 12, 5, 14, 30).Days(), 46361.604166666, 1e-8);
}

// The last field of DateTimeParts is the weekday; these cases put 1899-12-31 at 0, 1900-01-01 at 1
// and 1899-12-30 at 6.
TEST(OleDate, PartsGiveTheCalendarDateTimeAndWeekday) {
  struct Case {
    double days;
    // A negative value with a whole part of zero still reads as day 0, so -0.5 gives 1899-12-30
    // 12:00 and not the day before.
    DateTimeParts parts;
  } cases[] = {
      {0.0, {1899, 12, 30, 0, 0, 0, 6}},
      {2.0, {1900, 1, 1, 0, 0, 0, 1}},
      {46361.0 + 14.5 / 24.0, {2026, 12, 5, 14, 30, 0, 6}},
      {-1.25, {1899, 12, 29, 6, 0, 0, 5}},
      {-0.5, {1899, 12, 30, 12, 0, 0, 6}},
      {-2.75, {1899, 12, 28, 18, 0, 0, 4}},
      {2958465.0 + 86399 * kSecond, {9999, 12, 31, 23, 59, 59, 5}},
      // Rounded to the nearest second, carrying into the next day.
      {0.5 + 0.4 * kSecond, {1899, 12, 30, 12, 0, 0, 6}},
      {0.5 + 0.6 * kSecond, {1899, 12, 30, 12, 0, 1, 6}},
      {1.0 - 0.2 * kSecond, {1899, 12, 31, 0, 0, 0, 0}},
      {-1.0 - 0.9999999, {1899, 12, 28, 0, 0, 0, 4}},
  };
  // Parts rounds the value to the nearest second before splitting it, so 1.0 - 0.2 s gives
  // 1899-12-31 00:00 and -1.9999999 rounds to -2.0, which is 1899-12-28 00:00.
  for (const auto& c : cases) EXPECT_EQ(OleDate::FromDays(c.days).Parts(), c.parts) << c.days;
}

TEST(OleDate, PartsRoundTripThroughFromParts) {
  // FromParts takes no weekday, so these samples also check that Parts works it out; for example,
  // 2024-02-29 must come back as 4.
  const DateTimeParts samples[] = {
      {2026, 12, 5, 14, 30, 7, 6}, {2024, 2, 29, 23, 59, 59, 4}, {1999, 12, 31, 0, 0, 1, 5},
      {1899, 12, 29, 6, 0, 0, 5},  {100, 1, 1, 0, 0, 0, 5},      {2026, 1, 1, 12, 0, 0, 4},
  };
  for (const auto& p : samples) {
    const OleDate date = OleDate::FromParts(p.year, p.month, p.day, p.hour, p.minute, p.second);
    EXPECT_EQ(date.Parts(), p) << p.year << "-" << p.month << "-" << p.day;
  }
}

// Each result is compared through Days() with FromParts of the expected parts; across the epoch,
// 0.25 minus one day must give -1.25 (1899-12-29 06:00), whereas plain subtraction would give
// -0.75, which is 18:00 on that day.
TEST(OleDate, AddDaysKeepsTheTimeOfDayAcrossBoundaries) {
  struct Case {
    DateTimeParts from;
    int days;
    DateTimeParts to;
  } cases[] = {
      {{2026, 1, 31, 10, 15, 0}, 1, {2026, 2, 1, 10, 15, 0}},
      {{2026, 12, 31, 23, 59, 59}, 1, {2027, 1, 1, 23, 59, 59}},
      {{2027, 1, 1, 8, 0, 0}, -1, {2026, 12, 31, 8, 0, 0}},
      {{2024, 2, 28, 12, 0, 0}, 1, {2024, 2, 29, 12, 0, 0}},
      {{2023, 2, 28, 12, 0, 0}, 1, {2023, 3, 1, 12, 0, 0}},
      {{2024, 3, 1, 0, 0, 1}, -1, {2024, 2, 29, 0, 0, 1}},
      {{2026, 12, 5, 14, 30, 0}, 365, {2027, 12, 5, 14, 30, 0}},
      {{2026, 12, 5, 14, 30, 0}, 0, {2026, 12, 5, 14, 30, 0}},
      // Across the epoch, where the stored number changes sign.
      {{1899, 12, 30, 6, 0, 0}, -1, {1899, 12, 29, 6, 0, 0}},
      {{1899, 12, 29, 6, 0, 0}, 1, {1899, 12, 30, 6, 0, 0}},
      {{1899, 12, 29, 6, 0, 0}, 3, {1900, 1, 1, 6, 0, 0}},
      {{1900, 1, 1, 18, 0, 0}, -4, {1899, 12, 28, 18, 0, 0}},
  };
  for (const auto& c : cases) {
    const OleDate from = OleDate::FromParts(c.from.year, c.from.month, c.from.day, c.from.hour,
                                            c.from.minute, c.from.second);
    const OleDate expected =
        OleDate::FromParts(c.to.year, c.to.month, c.to.day, c.to.hour, c.to.minute, c.to.second);
    // ASSERT_TRUE below stops the test rather than comparing Days() of a moved date that has no
    // value.
    const OleDate moved = from.AddDays(c.days);
    ASSERT_TRUE(moved.HasValue());
    EXPECT_NEAR(moved.Days(), expected.Days(), 1e-9)
        << c.from.year << "-" << c.from.month << "-" << c.from.day << " + " << c.days;
  }
  // A default OleDate has no value, and adding days keeps it without one instead of treating it as
  // day 0.
  EXPECT_FALSE(OleDate().AddDays(1).HasValue());
}

// A date with no value equals only another such date, is not less than itself, and sorts before
// every real date.
TEST(OleDate, NoValueIsDistinctFromDayZeroAndSortsFirst) {
  const OleDate none;
  const OleDate dayZero = OleDate::FromDays(0.0);
  EXPECT_FALSE(none.HasValue());
  EXPECT_FALSE(static_cast<bool>(none));
  EXPECT_TRUE(dayZero.HasValue());
  EXPECT_EQ(none, OleDate());
  EXPECT_NE(none, dayZero);
  EXPECT_LT(none, dayZero);
  // -657434 is 100-01-01, the earliest date that FromParts accepts in the range test.
  EXPECT_LT(none, OleDate::FromDays(-657434.0));
  EXPECT_GT(dayZero, none);
  EXPECT_FALSE(none < none);
  EXPECT_LE(none, none);
  EXPECT_LT(OleDate::FromDays(46361.0), OleDate::FromDays(46361.5));
  EXPECT_EQ(OleDate::FromParts(2026, 12, 5, 14, 30), OleDate::FromDays(46361.0 + 14.5 / 24.0));
}

// DaysInMonth gives 0 for months outside 1 to 12; 1900 and 2100 are divisible by 100 but not by
// 400, so their February has 28 days.
TEST(DaysInMonth, KnowsLeapYearsAndRefusesMonthsOutOfRange) {
  struct Case {
    int year, month, days;
  } cases[] = {
      {2026, 1, 31}, {2026, 2, 28}, {2024, 2, 29}, {2000, 2, 29}, {1900, 2, 28}, {2100, 2, 28},
      {2026, 4, 30}, {2026, 6, 30}, {2026, 9, 30}, {2026, 11, 30}, {2026, 12, 31},
      {2026, 0, 0},  {2026, 13, 0}, {2026, -1, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

}  // namespace
}  // namespace ovr::platform
