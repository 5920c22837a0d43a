// The one clock that "today" and "now" come from: the system's local time unless a test
// (or a host that replays a day) sets another, or OVROLESTAT_NOW stops it at one moment.
#pragma once

#include "platform/ole_date.h"

#include <functional>

namespace ovr::platform {

using Clock = std::function<OleDate()>;

// The clock in force.
const Clock& CurrentClock();
// Sets the clock; an empty function puts the starting clock back (OVROLESTAT_NOW's moment, else
// the system's).
void SetClock(Clock clock);

// The system's current local date-time, to the second.
OleDate SystemNow();

}  // namespace ovr::platform
