// The clock.
#include "platform/clock.h"

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <utility>

namespace ovr::platform {
namespace {

// "YYYY-MM-DDTHH:MM:SS", every field in range; no value otherwise.
OleDate ParseMoment(const std::string& text) {
  static const std::string shape = "dddd-dd-ddTdd:dd:dd";
  if (text.size() != shape.size()) return {};
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const bool fits = shape[i] == 'd' ? text[i] >= '0' && text[i] <= '9' : text[i] == shape[i];
    if (!fits) return {};
  }
  auto number = [&text](std::size_t at, std::size_t length) { return std::stoi(text.substr(at, length)); };
  return OleDate::FromParts(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
}

// OVROLESTAT_NOW stops the clock at one moment, so that a day can be replayed and a run's
// output compared byte for byte; without it, the system's clock.
Clock ClockFromEnvironment() {
  const char* setting = std::getenv("OVROLESTAT_NOW");
  if (setting != nullptr && *setting != '\0') {
    if (const OleDate moment = ParseMoment(setting)) return [moment] { return moment; };
    std::cerr << "OVROLESTAT_NOW: \"" << setting
              << "\" is not a moment (expected YYYY-MM-DDTHH:MM:SS); using the system's clock\n";
  }
  return SystemNow;
}

Clock& InstalledClock() {
  static Clock clock = ClockFromEnvironment();
  return clock;
}

}  // namespace

const Clock& CurrentClock() { return InstalledClock(); }

void SetClock(Clock clock) { InstalledClock() = clock ? std::move(clock) : ClockFromEnvironment(); }

OleDate SystemNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return OleDate::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                            local.tm_sec);
}

}  // namespace ovr::platform
