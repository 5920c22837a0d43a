// Fuzz inputs made of fields: the leading fields are lines (LF ended), and what follows them is
// a file's bytes, so that seeds stay readable text.
#pragma once

#include <string_view>

namespace ovr::fuzz {

// The first line of the input, taken off it; the whole input when it has no LF.
inline std::string_view TakeLine(std::string_view& input) {
  const auto end = input.find('\n');
  const std::string_view line = input.substr(0, end);
  input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  return line;
}

}  // namespace ovr::fuzz
