// How many threads the log search parses log files on where its requests do not wait, as on a
// local disk: the cores. Where they wait, as on a share, its pool grows up to the requests in
// flight (logs/requests_in_flight.h).
#pragma once

namespace ovr::logs {

// The setting, else the number of cores (at most 8). Never below 1.
int ParseThreads();
// 0 goes back to the number of cores.
void SetParseThreads(int threads);

}  // namespace ovr::logs
