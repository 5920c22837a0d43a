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

}  // namespace

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  const auto text = CodePoints(ToUpper(name));
  const auto wild = CodePoints(ToUpper(pattern));
  // Greedy matching with one backtrack point: linear in practice, never exponential.
  std::size_t t = 0;
  std::size_t w = 0;
  std::size_t starAt = wild.size();
  std::size_t resumeAt = 0;
  while (t < text.size()) {
    if (w < wild.size() && (wild[w] == '?' || wild[w] == text[t])) {
      ++t;
      ++w;
    } else if (w < wild.size() && wild[w] == '*') {
      starAt = w++;
      resumeAt = t;
    } else if (starAt != wild.size()) {
      w = starAt + 1;
      t = ++resumeAt;
    } else {
      return false;
    }
  }
  while (w < wild.size() && wild[w] == '*') ++w;
  return w == wild.size();
}

}  // namespace ovr::platform
