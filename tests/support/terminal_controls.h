// One character of each kind that must never reach a terminal raw, for the tests of
// everything that prints names read from files.
#pragma once

#include <string>
#include <vector>

namespace ovr::testing {

struct TerminalControl {
  const char* kind;
  std::string character;  // UTF-8, or a byte that is no UTF-8 at all
};

inline const std::vector<TerminalControl>& TerminalControls() {
  using namespace std::string_literals;
  static const std::vector<TerminalControl> controls = {
      {"LF", "\n"},
      {"CR", "\r"},
      {"TAB", "\t"},
      {"NUL", "\0"s},
      {"BEL", "\x07"},
      {"BS", "\x08"},
      {"ESC", "\x1B"},
      {"US, the last C0 control", "\x1F"},
      {"DEL", "\x7F"},
      {"PAD, the first C1 control", "\xC2\x80"},
      {"NEL", "\xC2\x85"},
      {"CSI", "\xC2\x9B"},
      {"APC, the last C1 control", "\xC2\x9F"},
      {"LRE U+202A", "\xE2\x80\xAA"},
      {"RLE U+202B", "\xE2\x80\xAB"},
      {"PDF U+202C", "\xE2\x80\xAC"},
      {"LRO U+202D", "\xE2\x80\xAD"},
      {"RLO U+202E", "\xE2\x80\xAE"},
      {"LRI U+2066", "\xE2\x81\xA6"},
      {"RLI U+2067", "\xE2\x81\xA7"},
      {"FSI U+2068", "\xE2\x81\xA8"},
      {"PDI U+2069", "\xE2\x81\xA9"},
      {"LRM U+200E", "\xE2\x80\x8E"},
      {"RLM U+200F", "\xE2\x80\x8F"},
      {"ALM U+061C", "\xD8\x9C"},
      {"a byte that is not UTF-8", "\xFF"},
      {"a sequence cut short", "\xE2\x82"},
  };
  return controls;
}

// What a terminal is shown in place of each of them.
inline const std::string kReplacementCharacter = "\xEF\xBF\xBD";

}  // namespace ovr::testing
