// The clock.
#include "platform/clock.h"

#include <ctime>
#include <utility>

namespace ovr::platform {
namespace {

Clock& InstalledClock() {
  static Clock clock = SystemNow;
  return clock;
}

}  // namespace

const Clock& CurrentClock() { return InstalledClock(); }

void SetClock(Clock clock) { InstalledClock() = clock ? std::move(clock) : Clock(SystemNow); }

OleDate SystemNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return OleDate::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                            local.tm_sec);
}

}  // namespace ovr::platform
