// How many file requests the log search keeps in flight.
#include "logs/requests_in_flight.h"

#include <algorithm>
#include <atomic>

namespace ovr::logs {
namespace {

std::atomic<int>& RequestsSetting() {
  static std::atomic<int> setting{0};
  return setting;
}

}  // namespace

int RequestsInFlight() {
  const int set = RequestsSetting().load();
  return set > 0 ? std::min(set, kMostRequestsInFlight) : kDefaultRequestsInFlight;
}

void SetRequestsInFlight(int requests) { RequestsSetting().store(std::max(requests, 0)); }

}  // namespace ovr::logs
