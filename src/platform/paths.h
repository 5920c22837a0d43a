// Paths with the native separator. The path rules of the plug-in were written for Windows
// paths; taking a path apart accepts both "\" and "/", joining appends the native "/".
#pragma once

#include <string>
#include <string_view>

namespace ovr::platform {

inline constexpr char kPathSeparator = '/';

inline bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

// Position of the last separator of either kind, or npos.
std::size_t FindLastSeparator(std::string_view path);

// Position of the first separator of either kind at or after `from`, or npos.
std::size_t FindSeparator(std::string_view path, std::size_t from = 0);

// `directory` + `name` with exactly the separators needed.
std::string JoinPath(std::string_view directory, std::string_view name);

}  // namespace ovr::platform
