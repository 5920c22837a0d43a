// Person keys and their order.
#include "evaluation/person_key.h"

#include "platform/text.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace ovr::evaluation {
namespace {

// The weight of a code point in UTF-16 code unit order: code points above the basic plane
// (surrogate pairs there) sort between U+D7FF and U+E000. A byte that is not UTF-8 weighs as
// U+FFFD, as it does once the key is converted.
std::uint32_t Utf16Weight(std::int32_t codePoint) {
  if (codePoint < 0) codePoint = 0xFFFD;
  const auto c = static_cast<std::uint32_t>(codePoint);
  if (c < 0xD800) return c;
  if (c >= 0x10000) return 0xD800 + (c - 0x10000);
  return c + 0x100000;
}

}  // namespace

std::string PersonKey(std::string_view name) { return platform::ToUpper(platform::TrimBlanks(name)) + "_"; }

bool PersonKeySortsBefore(std::string_view a, std::string_view b) {
  std::int32_t i = 0;
  std::int32_t j = 0;
  const auto aLength = static_cast<std::int32_t>(a.size());
  const auto bLength = static_cast<std::int32_t>(b.size());
  while (i < aLength && j < bLength) {
    UChar32 ca = 0;
    UChar32 cb = 0;
    U8_NEXT(a.data(), i, aLength, ca);
    U8_NEXT(b.data(), j, bLength, cb);
    const std::uint32_t wa = Utf16Weight(ca);
    const std::uint32_t wb = Utf16Weight(cb);
    if (wa != wb) return wa < wb;
  }
  if ((i < aLength) != (j < bLength)) return j < bLength;
  return a < b;
}

}  // namespace ovr::evaluation
