// What the command line host shows of a run's progress. The plug-in tells it by text, once per
// day directory and once per log file, hundreds of thousands of times in a long run: on a
// terminal one line rewrites itself, never wider than the terminal; in a log file each phase
// shows once and its progress at most once a second.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

namespace ovr::cli {

using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

// A progress text of the plug-in, read for showing.
struct ProgressState {
  struct Count {
    std::int64_t done = 0;
    std::int64_t of = 0;
  };
  std::string phase;           // "Search Log-Files", "Progress Logfile", "Sorting..."
  std::string detail;          // the day a day directory names ("2026-11-03"), or what else follows "phase: "
  std::optional<Count> count;  // "Progress Logfile 3/120"
};

// "Search Log-Files: <root>/2026/11/03/" is the phase "Search Log-Files" on 2026-11-03, and
// "Progress Logfile 3/120" the phase "Progress Logfile" at 3 of 120; any other text is a
// phase of its own. Control characters come out as U+FFFD.
ProgressState ReadProgressText(std::string_view text);

// "Search Log-Files: 2026-11-03", "Progress Logfile 3/120 (2%)": in at most `width` columns,
// where the phase gives way before the day or the count does (no value: no limit).
std::string FormatProgress(const ProgressState& state, std::optional<std::size_t> width);

// Where the progress goes: a stream, the width of the terminal that shows it (asked at every
// drawing, so that a resized window is followed; none when no terminal shows it) and a clock.
struct ProgressDevice {
  std::ostream* stream = nullptr;
  std::function<std::size_t()> terminalWidth;
  SteadyClock clock;

  // The standard error stream, a terminal when it is one, and the steady clock.
  static ProgressDevice StandardError();
};

class ProgressDrawing {
 public:
  // A terminal line is redrawn at most this often, and at once when the phase changes.
  static constexpr std::chrono::milliseconds kTerminalInterval{100};
  // Elsewhere a phase's progress shows at most once in this time.
  static constexpr std::chrono::seconds kLogInterval{1};

  explicit ProgressDrawing(ProgressDevice device) : device_(std::move(device)) {}

  // A run starts: its phases show again.
  void StartRun();
  void Show(std::string_view text);
  // On a terminal, clears the progress line so that what follows starts on a line of its own.
  void EndLine();

 private:
  void ShowOnTerminal(const ProgressState& state, bool newPhase, std::chrono::steady_clock::time_point now);
  void ShowInLog(const ProgressState& state, bool newPhase, std::chrono::steady_clock::time_point now);

  ProgressDevice device_;
  std::optional<std::string> phase_;
  std::optional<std::chrono::steady_clock::time_point> lastShown_;
  bool lineOpen_ = false;
  std::set<std::string> phasesShown_;
  std::string lastLine_;
};

}  // namespace ovr::cli
