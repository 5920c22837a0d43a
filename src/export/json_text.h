// JSON string literals from UTF-8 text that may hold anything a file name or a log can, and
// the objects and date-times the JSON documents are made of.
#pragma once

#include "platform/ole_date.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ovr::exports {

// The text as a JSON string literal, quotes included: '"' and '\' escaped, control characters
// (C0 and DEL) and the line and paragraph separators U+2028 and U+2029 as \u00XX / \u20XX, every
// broken UTF-8 sequence as U+FFFD, so that the result is valid UTF-8 and valid JSON.
std::string JsonString(std::string_view text);

// A key and its JSON value.
using JsonMember = std::pair<std::string_view, std::string>;

// An object of the members, each on a line of its own at `indent` + 2 blanks.
std::string JsonObject(const std::vector<JsonMember>& members, std::size_t indent);
// A small object on one line.
std::string JsonInlineObject(const std::vector<JsonMember>& members);
// "YYYY-MM-DDTHH:MM:SS" as a string literal; null without a value.
std::string JsonDateTime(const platform::OleDate& date);

}  // namespace ovr::exports
