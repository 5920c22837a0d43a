// Keeps the trace of a long run small: a plug-in tells its progress once per day or file it
// looks at, hundreds of thousands of times in a long run, and a flushed trace line for each
// would grow the trace by hundreds of megabytes.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ovhost {

using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

// The clock of a running ovhost; tests hand in their own.
inline std::chrono::steady_clock::time_point SteadyNow() { return std::chrono::steady_clock::now(); }

// Lets at most one progress text per interval and run into the trace, and counts the others.
class ProgressTraceThrottle {
 public:
  static constexpr std::chrono::seconds kInterval{1};

  explicit ProgressTraceThrottle(SteadyClock clock) : clock_(std::move(clock)) {}

  // A run starts: its first progress text is traced, however soon it comes.
  void StartRun() { lastTraced_.reset(); }
  // Whether a progress text that came now goes into the trace; one that does not is counted.
  bool Admit();
  // " (41234 progress texts not traced)" for the texts counted since the last traced one, or
  // empty; counting starts again from zero.
  std::string TakeUntracedNote();

 private:
  SteadyClock clock_;
  std::optional<std::chrono::steady_clock::time_point> lastTraced_;
  std::int64_t untraced_ = 0;
};

}  // namespace ovhost
