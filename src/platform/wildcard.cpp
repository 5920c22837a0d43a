// Case-insensitive wildcard matching of file names.
#include "platform/wildcard.h"

#include "platform/text.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <vector>

namespace ovr::platform {
namespace {

std::vector<std::int32_t> CodePoints(std::string_view text) {
  std::vector<std::int32_t> points;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t offset = 0;
  while (offset < length) {
    const std::int32_t start = offset;
    UChar32 c;
    U8_NEXT(bytes, offset, length, c);
    if (c >= 0) {
      points.push_back(c);
      continue;
    }
    // Each invalid byte stands for itself, outside the range of code points. U8_NEXT may have
    // taken several bytes of a broken sequence at once; none of them may be lost.
    for (std::int32_t i = start; i < offset; ++i) points.push_back(0x110000 + bytes[i]);
  }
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
