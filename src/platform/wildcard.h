// Case-insensitive wildcard matching of file names ("*" any run, "?" one character).
#pragma once

#include <string_view>

namespace ovr::platform {

// Both texts are compared by code point after simple upper-casing.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace ovr::platform
