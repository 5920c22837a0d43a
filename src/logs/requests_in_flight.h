// How many file requests the log search keeps in flight at once: listings of day folders,
// opens and reads of logs, looks at sound files. On a share every request waits a round trip,
// so the search's speed there is this number of requests per round trip; 1 makes every
// request wait for the one before.
#pragma once

#include <optional>
#include <string_view>

namespace ovr::logs {

inline constexpr int kDefaultRequestsInFlight = 32;
inline constexpr int kMostRequestsInFlight = 256;
// The name of the host setting that chooses the number (env/host_setting.h).
inline constexpr std::string_view kRequestsInFlightSetting = "RequestsInFlight";

// The number set for this process; else the host's setting, when it is a number this reads;
// else the default. Always from 1 to kMostRequestsInFlight. A host setting that is not one
// such number is named in a warning, once a run, and the default holds. Asks the host, so
// called where the search talks to its host: once at the start of a search.
int RequestsInFlight();
// 0 goes back to the default; a number above the most is taken as the most.
void SetRequestsInFlight(int requests);

// A whole number from 1 to kMostRequestsInFlight, in decimal digits with blanks around them
// at most ("32", " 8 "); no value for anything else ("", "0", "257", "12abc", "+4", "0x10").
std::optional<int> ParseRequestsInFlight(std::string_view text);

}  // namespace ovr::logs
