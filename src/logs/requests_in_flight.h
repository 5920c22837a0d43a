// How many file requests the log search keeps in flight at once: listings of day folders,
// opens and reads of logs, looks at sound files. On a share every request waits a round trip,
// so the search's speed there is this number of requests per round trip; 1 makes every
// request wait for the one before.
#pragma once

namespace ovr::logs {

inline constexpr int kDefaultRequestsInFlight = 32;
inline constexpr int kMostRequestsInFlight = 256;

// The number set for this process, else the default. Always from 1 to kMostRequestsInFlight.
int RequestsInFlight();
// 0 goes back to the default; a number above the most is taken as the most.
void SetRequestsInFlight(int requests);

}  // namespace ovr::logs
