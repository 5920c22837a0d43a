// Taking paths and delimited texts apart, by the rules the workflow's file names follow.
// Both "\" and "/" count as separators.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ovr::logs {

// The name after the last separator (empty when the path ends with one); without the
// extension unless asked: cut before the last "." (".x" becomes empty).
std::string GetFileName(std::string_view path, bool withExtension);

// The path up to and including its last separator when that separator stands after the
// second character; otherwise empty ("\x.wav" has no path, "C:\x.wav" has "C:\").
std::string GetFilePath(std::string_view path);

// Splits at every occurrence of the delimiter; an empty text gives an empty list.
std::vector<std::string> SplitText(std::string_view text, std::string_view delimiter);

inline int ArrayCount(const std::vector<std::string>& list) { return static_cast<int>(list.size()); }

}  // namespace ovr::logs
