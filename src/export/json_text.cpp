// JSON string literals, objects and date-times.
#include "export/json_text.h"

#include "platform/text.h"

#include <cstdint>
#include <cstdio>

namespace ovr::exports {

std::string JsonString(std::string_view text) {
  std::string literal = "\"";
  platform::ForEachCodePoint(text, [&](std::int32_t c, std::string_view bytes) {
    // A negative code point marks a broken UTF-8 sequence. It is replaced by U+FFFD and not
    // copied, so the literal stays valid UTF-8.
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
      // Any other character keeps its original UTF-8 bytes.
      literal += bytes;
    }
  });
  return literal + "\"";
}

// Values are pasted in as they stand, so each must already be valid JSON. With indent 2, members
// sit at four blanks and the closing brace at two. No members give "{\n" and the closing brace.
std::string JsonObject(const std::vector<JsonMember>& members, std::size_t indent) {
  const std::string inner(indent + 2, ' ');
  std::string text = "{\n";
  for (std::size_t i = 0; i < members.size(); ++i) {
    text += inner + JsonString(members[i].first) + ": " + members[i].second;
    text += i + 1 < members.size() ? ",\n" : "\n";
  }
  return text + std::string(indent, ' ') + "}";
}

// Like JsonObject, but it does not check its values and keeps them on one line, joined by ", ".
std::string JsonInlineObject(const std::vector<JsonMember>& members) {
  std::string text = "{";
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (i > 0) text += ", ";
    text += JsonString(members[i].first) + ": " + members[i].second;
  }
  return text + "}";
}

std::string JsonDateTime(const platform::OleDate& date) {
  // A date without a value is written as a bare null, not as a quoted string.
  if (!date) return "null";
  const auto parts = date.Parts();
  char text[64];
  std::snprintf(text, sizeof text, "\"%04d-%02d-%02dT%02d:%02d:%02d\"", parts.year, parts.month, parts.day, parts.hour,
                parts.minute, parts.second);
  return text;
}

}  // namespace ovr::exports
