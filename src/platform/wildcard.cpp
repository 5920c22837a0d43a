// Case-insensitive wildcard matching of file names.
#include "platform/wildcard.h"

#include "platform/text.h"

#include <cstdint>
#include <vector>

namespace ovr::platform {
namespace {

std::vector<std::int32_t> CodePoints(std::string_view text) {
  std::vector<std::int32_t> points;
  ForEachCodePoint(text, [&](std::int32_t c, std::string_view bytes) {
    if (c >= 0) {
      points.push_back(c);
      return;
    }
    // Each byte of a broken sequence stands for itself, outside the range of code points;
    // none of them may be lost.
    for (const char byte : bytes) points.push_back(0x110000 + static_cast<std::uint8_t>(byte));
  });
  return points;
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Greedy matching with one backtrack point: linear in practice, never exponential. `text(i)`
// and `wild(i)` give the characters compared, upper-cased.
template <typename TextAt, typename WildAt>
bool Match(std::size_t textSize, TextAt text, std::size_t wildSize, WildAt wild) {
  std::size_t t = 0;
  std::size_t w = 0;
  std::size_t starAt = wildSize;
  std::size_t resumeAt = 0;
  while (t < textSize) {
    if (w < wildSize && (wild(w) == '?' || wild(w) == text(t))) {
      ++t;
      ++w;
    } else if (w < wildSize && wild(w) == '*') {
      starAt = w++;
      resumeAt = t;
    } else if (starAt != wildSize) {
      w = starAt + 1;
      t = ++resumeAt;
    } else {
      return false;
    }
  }
  while (w < wildSize && wild(w) == '*') ++w;
  return w == wildSize;
}

}  // namespace

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  // Nearly every name is ASCII: its bytes are its characters, upper-cased in place.
  if (IsAscii(name) && IsAscii(pattern)) {
    // "*.log": a star and a plain ending, as every pattern of the log search is.
    if (pattern.size() >= 1 && pattern[0] == '*' && pattern.find_first_of("*?", 1) == std::string_view::npos) {
      const std::string_view ending = pattern.substr(1);
      if (name.size() < ending.size()) return false;
      const std::string_view tail = name.substr(name.size() - ending.size());
      for (std::size_t i = 0; i < ending.size(); ++i) {
        if (AsciiUpper(tail[i]) != AsciiUpper(ending[i])) return false;
      }
      return true;
    }
    return Match(
        name.size(), [&](std::size_t i) { return AsciiUpper(name[i]); }, pattern.size(),
        [&](std::size_t i) { return AsciiUpper(pattern[i]); });
  }
  const auto text = CodePoints(ToUpper(name));
  const auto wild = CodePoints(ToUpper(pattern));
  return Match(
      text.size(), [&](std::size_t i) { return text[i]; }, wild.size(), [&](std::size_t i) { return wild[i]; });
}

}  // namespace ovr::platform
