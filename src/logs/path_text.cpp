// Taking paths and delimited texts apart.
#include "logs/path_text.h"

#include "platform/paths.h"
#include "platform/text.h"

namespace ovr::logs {

std::string GetFileName(std::string_view path, bool withExtension) {
  const std::size_t separator = platform::FindLastSeparator(path);
  std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
  if (!withExtension) {
    // The dot is looked for in the name alone, so a dot in a folder is never cut at:
    // "d.1\x.tar.wav" gives "x.tar", and "d.1\x" gives "x".
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
  }
  return std::string(name);
}

std::string GetFilePath(std::string_view path) {
  const std::size_t separator = platform::FindLastSeparator(path);
  // The separator must stand after the second character; characters, not bytes ("ä\\x").
  if (separator == std::string_view::npos || platform::CodePointCount(path.substr(0, separator + 1)) <= 2) return {};
  return std::string(path.substr(0, separator + 1));
}

std::vector<std::string> SplitText(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  // With an empty delimiter, find would match at start on every pass without moving it, so the
  // loop would never end; the whole text is one part instead.
  if (delimiter.empty()) {
    parts.emplace_back(text);
    return parts;
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t found = text.find(delimiter, start);
    if (found == std::string_view::npos) break;
    parts.emplace_back(text.substr(start, found - start));
    // Delimiters side by side give empty parts, and so does one at the end: "a,,b," split at ","
    // gives "a", "", "b", "".
    start = found + delimiter.size();
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

}  // namespace ovr::logs
