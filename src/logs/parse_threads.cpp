// How many threads the log search parses on where its requests do not wait.
#include "logs/parse_threads.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace ovr::logs {
namespace {

std::atomic<int>& ThreadSetting() {
  static std::atomic<int> setting{0};
  return setting;
}

}  // namespace

int ParseThreads() {
  if (const int set = ThreadSetting().load(); set > 0) return set;
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
}

void SetParseThreads(int threads) { ThreadSetting().store(std::max(threads, 0)); }

}  // namespace ovr::logs
