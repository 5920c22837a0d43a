// How many columns the command line host may fill.
#include "terminal_width.h"

#include "platform/text.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace ovr::cli {
namespace {

// Wider than any screen; a larger COLUMNS is a mistake, not a terminal.
constexpr std::size_t kMostColumns = 100000;

}  // namespace

// A terminal that reports 0 columns counts as one that does not know its size.
std::optional<std::size_t> TerminalColumns(int descriptor) {
  if (::isatty(descriptor) != 1) return std::nullopt;
  winsize size{};
  if (::ioctl(descriptor, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return std::nullopt;
  return size.ws_col;
}

// from_chars into an unsigned type takes only digits, with no sign or blanks, and `stop != end`
// rejects trailing text: "120" gives 120, while "80x", "0" and "100001" give no value.
std::optional<std::size_t> ParseColumns(const char* value) {
  if (value == nullptr) return std::nullopt;
  const char* end = value + std::strlen(value);
  std::size_t columns = 0;
  const auto [stop, error] = std::from_chars(value, end, columns);
  if (error != std::errc() || stop != end || columns == 0 || columns > kMostColumns) return std::nullopt;
  return columns;
}

// No value here means no limit, as for a pipe or a file.
std::optional<std::size_t> StandardOutputWidth() {
  if (const auto columns = TerminalColumns(STDOUT_FILENO)) return columns;
  return ParseColumns(std::getenv("COLUMNS"));
}

// Unlike standard output, this always has a width, since the progress line must fit a line.
std::size_t StandardErrorTerminalWidth() {
  if (const auto columns = TerminalColumns(STDERR_FILENO)) return *columns;
  return ParseColumns(std::getenv("COLUMNS")).value_or(80);
}

}  // namespace ovr::cli
