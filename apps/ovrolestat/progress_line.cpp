// What the command line host shows of a run's progress.
#include "progress_line.h"

#include "export/text_table.h"
#include "platform/display_width.h"
#include "platform/text.h"
#include "terminal_width.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <limits>
#include <vector>

namespace ovr::cli {
namespace {

std::optional<std::int64_t> CountOf(std::string_view digits) {
  // Digits only, so a sign or a blank refuses the text, and from_chars refuses a count too large
  // for int64: "3" reads as 3, "" and "-3" give no value.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::int64_t count = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return count;
}

bool AllDigits(std::string_view text, std::size_t length) {
  return text.size() == length && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "2026-11-03" for a day directory ".../2026/11/03/" (either separator), "2026-11" and "2026"
// for the month and year directories the search passes over whole; empty for any other path.
std::string DayOf(std::string_view path) {
  std::vector<std::string_view> parts;
  // start runs up to size() so that a last part with no separator after it is kept; doubled or
  // trailing separators give empty parts, which are skipped.
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  // The date's parts, the year first, as the last of the path's parts.
  const int widths[] = {4, 2, 2};
  // The longest date is tried first: for "root/2026/11/03" the last three parts give "2026-11-03",
  // and for "root/2026/11" "root" fails the four-digit test, so the last two give "2026-11".
  for (std::size_t count = 3; count >= 1; --count) {
    if (parts.size() < count) continue;
    std::string date;
    for (std::size_t i = 0; i < count; ++i) {
      const auto part = parts[parts.size() - count + i];
      if (!AllDigits(part, static_cast<std::size_t>(widths[i]))) {
        date.clear();
        break;
      }
      date += (i == 0 ? "" : "-") + std::string(part);
    }
    if (!date.empty()) return date;
  }
  return {};
}

}  // namespace

ProgressState ReadProgressText(std::string_view text) {
  // The texts name directories of the tree: a CR or LF in one must not break the line.
  const std::string safe = platform::TerminalSafe(text);
  ProgressState state;
  // blank > 0 keeps a text that starts with its only blank from being read as a count without a
  // phase.
  if (const auto blank = safe.rfind(' '); blank != std::string::npos && blank > 0) {
    const std::string_view last = std::string_view(safe).substr(blank + 1);
    const auto slash = last.find('/');
    if (slash != std::string_view::npos) {
      const auto done = CountOf(last.substr(0, slash));
      const auto of = CountOf(last.substr(slash + 1));
      if (done && of) {
        state.phase = std::string(platform::TrimBlanks(std::string_view(safe).substr(0, blank)));
        state.count = ProgressState::Count{*done, *of};
        return state;
      }
    }
  }
  // Example: "Search Log-Files: C:\tree\2026\11\03\" gives the phase "Search Log-Files" and the
  // detail "2026-11-03"; a rest that names no day is kept whole as the detail.
  if (const auto colon = safe.find(": "); colon != std::string::npos) {
    state.phase = safe.substr(0, colon);
    const std::string rest(platform::TrimBlanks(std::string_view(safe).substr(colon + 2)));
    const std::string day = DayOf(rest);
    state.detail = day.empty() ? rest : day;
    return state;
  }
  state.phase = safe;
  return state;
}

std::string FormatProgress(const ProgressState& state, std::optional<std::size_t> width) {
  std::string tail;
  if (state.count) {
    const auto [done, of] = *state.count;
    tail = " " + std::to_string(done) + "/" + std::to_string(of);
    // of > 0 avoids dividing by zero, and the bound keeps done * 100 from overflowing; failing
    // either leaves the percentage out. Example: 3/120 gives 300 / 120, shown as 2%.
    if (of > 0 && done <= std::numeric_limits<std::int64_t>::max() / 100) {
      tail += " (" + std::to_string(done * 100 / of) + "%)";
    }
  } else if (!state.detail.empty()) {
    tail = ": " + state.detail;
  }
  const std::string line = state.phase + tail;
  if (!width || platform::DisplayWidth(line) <= *width) return line;
  // The day or the count is what moves: the phase is cut first, to no less than one
  // character and the "…".
  const std::size_t tailWidth = platform::DisplayWidth(tail);
  // Example: at width 20 the tail " 3/120 (2%)" takes 11 columns and leaves 9 for the phase.
  if (!tail.empty() && tailWidth + 2 <= *width) return exports::CutToColumns(state.phase, *width - tailWidth) + tail;
  return exports::CutToColumns(line, *width);
}

ProgressDevice ProgressDevice::StandardError() {
  ProgressDevice device;
  device.stream = &std::cerr;
  // Off a terminal, terminalWidth stays an empty function, and that empty function is what sends
  // Show to the log form.
  if (::isatty(STDERR_FILENO) == 1) device.terminalWidth = StandardErrorTerminalWidth;
  device.clock = [] { return std::chrono::steady_clock::now(); };
  return device;
}

void ProgressDrawing::StartRun() {
  phase_.reset();
  lastShown_.reset();
  phasesShown_.clear();
  lastLine_.clear();
}

void ProgressDrawing::Show(std::string_view text) {
  ProgressState state = ReadProgressText(text);
  const auto now = device_.clock();
  // An empty phase_ equals no text's phase, so the first text after StartRun always counts as a
  // new phase.
  const bool newPhase = phase_ != state.phase;
  phase_ = state.phase;
  if (device_.terminalWidth) {
    ShowOnTerminal(state, newPhase, now);
  } else {
    ShowInLog(state, newPhase, now);
  }
}

void ProgressDrawing::ShowOnTerminal(const ProgressState& state, bool newPhase,
                                     std::chrono::steady_clock::time_point now) {
  // A redraw is skipped only when it would replace the same phase's open line within
  // kTerminalInterval, so a phase change or the first line after EndLine draws at once; a width of
  // 0 or 1 still leaves one column.
  if (lineOpen_ && !newPhase && lastShown_ && now - *lastShown_ < kTerminalInterval) return;
  // The last column stays free: some terminals wrap as soon as it is written to.
  const std::size_t width = std::max<std::size_t>(device_.terminalWidth(), 2) - 1;
  *device_.stream << "\r\033[K" << FormatProgress(state, width) << std::flush;
  lineOpen_ = true;
  lastShown_ = now;
}

void ProgressDrawing::ShowInLog(const ProgressState& state, bool newPhase, std::chrono::steady_clock::time_point now) {
  if (newPhase) {
    // A phase shows only its first time in a run: one that comes back after another phase prints
    // nothing on its return.
    if (!phasesShown_.insert(state.phase).second) return;
  } else if (!lastShown_ || now - *lastShown_ < kLogInterval) {
    return;
  }
  std::string line = FormatProgress(state, std::nullopt);
  // A line the same as the last one of its phase is not printed again, and lastShown_ then stays
  // as it was.
  if (!newPhase && line == lastLine_) return;
  *device_.stream << line << '\n' << std::flush;
  lastShown_ = now;
  lastLine_ = std::move(line);
}

void ProgressDrawing::EndLine() {
  // lineOpen_ turns false either way, so the next terminal text draws at once, whatever the
  // interval.
  if (device_.terminalWidth && lineOpen_) *device_.stream << "\r\033[K" << std::flush;
  lineOpen_ = false;
}

}  // namespace ovr::cli
