// How many file requests the log search keeps in flight.
#include "logs/requests_in_flight.h"

#include "env/host_setting.h"
#include "env/language.h"
#include "env/text_ids.h"
#include "env/warnings.h"
#include "platform/text.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <string>

namespace ovr::logs {
namespace {

// Zero means this process set nothing; the static is built on first use, so any thread may be the
// first to ask.
std::atomic<int>& RequestsSetting() {
  static std::atomic<int> setting{0};
  return setting;
}

// The host's setting, or the default with a warning when the host gives something else.
int HostRequestsInFlight() {
  const auto text = env::HostSetting(kRequestsInFlightSetting);
  // A host with no such setting gives the default without a warning; only a text that does not
  // read as a number is warned about.
  if (!text) return kDefaultRequestsInFlight;
  if (const auto requests = ParseRequestsInFlight(*text)) return *requests;
  env::Warn(env::GetText(env::kTextBadSetting, {std::string(kRequestsInFlightSetting), *text,
                                                std::to_string(kMostRequestsInFlight),
                                                std::to_string(kDefaultRequestsInFlight)}));
  return kDefaultRequestsInFlight;
}

}  // namespace

int RequestsInFlight() {
  const int set = RequestsSetting().load();
  // A process setting above the most is cut down here rather than when stored, so after
  // SetRequestsInFlight(300) this gives 256.
  return set > 0 ? std::min(set, kMostRequestsInFlight) : HostRequestsInFlight();
}

// A negative number is stored as 0, which goes back to the host's setting.
void SetRequestsInFlight(int requests) { RequestsSetting().store(std::max(requests, 0)); }

std::optional<int> ParseRequestsInFlight(std::string_view text) {
  const std::string_view digits = platform::TrimBlanks(text);
  // Every character must be a digit before from_chars reads them, since from_chars alone would
  // take "-4" as a negative number.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int requests = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), requests);
  // A run of digits too long for an int gives result_out_of_range, so "99999999999" has no value
  // rather than a wrapped one.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (requests < 1 || requests > kMostRequestsInFlight) return std::nullopt;
  return requests;
}

}  // namespace ovr::logs
