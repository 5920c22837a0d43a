// Calendar date-time as days since 1899-12-30 with the time of day as the fraction,
// plus a distinct "no value" state (not day 0).
#pragma once

#include <compare>
#include <optional>

namespace ovr::platform {

struct DateTimeParts {
  int year = 1899;
  int month = 12;
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 0;  // 0 = Sunday ... 6 = Saturday

  bool operator==(const DateTimeParts&) const = default;
};

class OleDate {
 public:
  OleDate() = default;  // no value

  static OleDate FromDays(double days) { return OleDate(days); }
  // No value when a part is out of range (31 February, hour 24, minute 60 ...).
  static OleDate FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                           int second = 0);
  // The current local date-time, to the second, from the clock in force (platform/clock.h).
  static OleDate Now();

  bool HasValue() const { return days_.has_value(); }
  explicit operator bool() const { return HasValue(); }

  // Days since 1899-12-30; only meaningful with a value.
  double Days() const { return days_.value_or(0.0); }

  // Calendar parts, the time rounded to the nearest second. Only meaningful with a value.
  DateTimeParts Parts() const;

  // The same time of day on the date `days` calendar days later (or earlier).
  OleDate AddDays(int days) const;

  // No value compares equal to no value and before every date-time.
  friend bool operator==(const OleDate&, const OleDate&) = default;
  friend std::partial_ordering operator<=>(const OleDate& a, const OleDate& b) {
    if (!a.HasValue() || !b.HasValue()) return a.HasValue() <=> b.HasValue();
    return *a.days_ <=> *b.days_;
  }

 private:
  explicit OleDate(double days) : days_(days) {}
  std::optional<double> days_;
};

bool IsValidDate(int year, int month, int day);
int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

}  // namespace ovr::platform
