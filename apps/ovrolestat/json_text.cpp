// JSON string literals.
#include "json_text.h"

#include "platform/text.h"

#include <cstdint>
#include <cstdio>

namespace ovr::cli {

std::string JsonString(std::string_view text) {
  std::string literal = "\"";
  platform::ForEachCodePoint(text, [&](std::int32_t c, std::string_view bytes) {
    // ForEachCodePoint hands a broken UTF-8 sequence over as a negative c, and it is written as
    // U+FFFD instead of its bytes.
    if (c < 0) {
      platform::AppendUtf8(literal, U'\uFFFD');
    } else if (c == '"' || c == '\\') {
      literal += '\\';
      literal += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029) {
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      literal += escape;
    } else {
      literal += bytes;
    }
  });
  return literal + "\"";
}

}  // namespace ovr::cli
