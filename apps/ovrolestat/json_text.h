// JSON string literals from UTF-8 text that may hold anything a file name or a log can.
#pragma once

#include <string>
#include <string_view>

namespace ovr::cli {

// The text as a JSON string literal, quotes included: '"' and '\' escaped, control characters
// (C0 and DEL) and the line and paragraph separators U+2028 and U+2029 as \u00XX / \u20XX, every
// broken UTF-8 sequence as U+FFFD, so that the result is valid UTF-8 and valid JSON.
std::string JsonString(std::string_view text);

}  // namespace ovr::cli
