// Calendar date-time with a "no value" state.
#include "platform/ole_date.h"

#include "platform/clock.h"

#include <chrono>
#include <cmath>

namespace ovr::platform {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// This date is day 0 of the stored numbering.
constexpr sys_days kEpoch = sys_days{std::chrono::year{1899} / 12 / 30};
constexpr double kSecondsPerDay = 86400.0;

// Whole days and seconds of the day of a stored value. Before the epoch the whole part
// counts days back and the fraction still runs forward from midnight (-1.25 is
// 29 December 1899, 06:00).
void Split(double value, long long& wholeDays, long long& seconds) {
  // For -1.25 the whole part is -1, and the fraction's magnitude 0.25 gives 21600 seconds, which
  // is 06:00.
  wholeDays = static_cast<long long>(std::trunc(value));
  seconds = std::llround(std::fabs(value - static_cast<double>(wholeDays)) * kSecondsPerDay);
  // Rounding can reach a full day. 2.9999999 rounds to 86400 seconds and becomes day 3 at 0
  // seconds, and a negative value moves one more day back.
  if (seconds >= 86400) {
    seconds -= 86400;
    wholeDays += value < 0 ? -1 : 1;
  }
}

double Join(long long wholeDays, long long seconds) {
  const double fraction = static_cast<double>(seconds) / kSecondsPerDay;
  // Before the epoch the fraction is subtracted, so Join(-1, 21600) gives back -1.25.
  return wholeDays < 0 ? static_cast<double>(wholeDays) - fraction
                       : static_cast<double>(wholeDays) + fraction;
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
  // Range checks first: std::chrono::day keeps only 8 bits, so day 257 would pass as the 1st.
  if (year < 100 || year > 9999 || day < 1) return false;
  // DaysInMonth answers 0 for a bad month, so such a date fails here.
  return day <= DaysInMonth(year, month);
}

int DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const auto last = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                    std::chrono::last;
  // The last day of the month takes leap years into account: February 2024 gives 29.
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

OleDate OleDate::FromParts(int year, int month, int day, int hour, int minute, int second) {
  if (!IsValidDate(year, month, day)) return {};
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return {};
  const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                      std::chrono::day{static_cast<unsigned>(day)}};
  // A negative count means a date before the epoch. 1900-01-01 gives 2.
  const long long wholeDays = (date - kEpoch).count();
  return OleDate(Join(wholeDays, hour * 3600LL + minute * 60LL + second));
}

OleDate OleDate::Now() { return CurrentClock()(); }

DateTimeParts OleDate::Parts() const {
  long long wholeDays = 0;
  long long seconds = 0;
  Split(Days(), wholeDays, seconds);
  const sys_days date = kEpoch + days{wholeDays};
  const year_month_day ymd{date};
  DateTimeParts parts;
  parts.year = static_cast<int>(ymd.year());
  parts.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  parts.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  parts.hour = static_cast<int>(seconds / 3600);
  parts.minute = static_cast<int>(seconds / 60 % 60);
  parts.second = static_cast<int>(seconds % 60);
  // c_encoding numbers Sunday as 0, as DateTimeParts expects.
  parts.weekday = static_cast<int>(std::chrono::weekday{date}.c_encoding());
  return parts;
}

OleDate OleDate::AddDays(int dayCount) const {
  // A date without a value stays without one.
  if (!HasValue()) return {};
  long long wholeDays = 0;
  long long seconds = 0;
  Split(Days(), wholeDays, seconds);
  // Whole days and the time of day are shifted apart, so the time survives crossing the epoch.
  // From -1.25 (29 Dec 06:00), two days later gives 1.25 (31 Dec 06:00), while adding 2 to the
  // number would give 0.75 (30 Dec 18:00).
  return OleDate(Join(wholeDays + dayCount, seconds));
}

}  // namespace ovr::platform
