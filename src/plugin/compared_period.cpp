// The period compared with the chosen one.
#include "plugin/compared_period.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ovr::plugin {
namespace {

using evaluation::CompareWith;
using platform::OleDate;

// std::floor rounds any fraction down, below zero as well, so every time within one day gives that
// day's number and two dates subtract to whole days.
std::int64_t DayOf(const OleDate& date) { return static_cast<std::int64_t>(std::floor(date.Days())); }

// Months counted from year 0, so that they subtract.
std::int32_t MonthNumber(const OleDate& date) {
  const auto parts = date.Parts();
  // Example: March 2024 gives 2024 * 12 + 3 - 1 = 24290.
  return parts.year * 12 + parts.month - 1;
}

EvaluationPeriod Months(std::int32_t first, std::int32_t last) {
  // Inverts MonthNumber: 24290 / 12 = 2024 and 24290 % 12 + 1 = 3, back to March 2024.
  return MonthPeriod(first / 12, first % 12 + 1, last / 12, last % 12 + 1);
}

// The free period from `start` to `end`, both kept to the second.
EvaluationPeriod FreeDays(const OleDate& start, const OleDate& end) {
  EvaluationPeriod period = FreePeriod(start, end);
  // The end is set again from `end` as given, so the result carries exactly this end and its time
  // of day.
  period.end = end;
  return period;
}

// The same date and time a year earlier; 29 February gives 28 February.
OleDate YearEarlier(const OleDate& date) {
  const auto parts = date.Parts();
  const int year = parts.year - 1;
  // Example: 29 February 2024 becomes year 2023, where DaysInMonth gives 28, so the result is 28
  // February 2023 at the same time.
  const int day = std::min(parts.day, platform::DaysInMonth(year, parts.month));
  return OleDate::FromParts(year, parts.month, day, parts.hour, parts.minute, parts.second);
}

EvaluationPeriod PeriodBefore(const EvaluationPeriod& period) {
  switch (period.kind) {
    case PeriodKind::Months: {
      const std::int32_t first = MonthNumber(period.start);
      // Example: March to May 2024 is 24290 to 24292, so count is 3 and the result is 24287 to
      // 24289, December 2023 to February 2024.
      const std::int32_t count = MonthNumber(period.end) - first + 1;
      return Months(first - count, first - 1);
    }
    case PeriodKind::Years: {
      const std::int32_t first = period.start.Parts().year;
      const std::int32_t count = period.end.Parts().year - first + 1;
      return YearPeriod(first - count, first - 1);
    }
    // Free days leave the switch and are handled below it.
    case PeriodKind::Days: break;
  }
  // Counts whole calendar days, both ends included: 1 June 10:00 to 3 June 18:00 gives 3, so the
  // result is 29 May 10:00 to 31 May 18:00.
  const auto days = static_cast<int>(DayOf(period.end) - DayOf(period.start) + 1);
  return FreeDays(period.start.AddDays(-days), period.end.AddDays(-days));
}

EvaluationPeriod YearBefore(const EvaluationPeriod& period) {
  switch (period.kind) {
    // Twelve month numbers back is the same month a year earlier, e.g. 24290 (March 2024) to 24278
    // (March 2023).
    case PeriodKind::Months: return Months(MonthNumber(period.start) - 12, MonthNumber(period.end) - 12);
    case PeriodKind::Years: return YearPeriod(period.start.Parts().year - 1, period.end.Parts().year - 1);
    case PeriodKind::Days: break;
  }
  return FreeDays(YearEarlier(period.start), YearEarlier(period.end));
}

}  // namespace

std::optional<EvaluationPeriod> ComparedPeriod(const EvaluationPeriod& period, CompareWith compareWith) {
  // Without both dates there is nothing to shift, whatever `compareWith` asks for.
  if (!period.start.HasValue() || !period.end.HasValue()) return std::nullopt;
  switch (compareWith) {
    case CompareWith::None: return std::nullopt;
    case CompareWith::Previous: return PeriodBefore(period);
    case CompareWith::Year: return YearBefore(period);
  }
  // Reached only for a value outside the enumerators listed in the switch.
  return std::nullopt;
}

std::string PeriodLabel(const EvaluationPeriod& period) {
  // The labels are compared as text, so "2024" alone stands for a one-year period.
  return period.startLabel == period.endLabel ? period.startLabel : period.startLabel + " - " + period.endLabel;
}

}  // namespace ovr::plugin
