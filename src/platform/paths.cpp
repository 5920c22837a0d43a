// Paths with the native separator.
#include "platform/paths.h"

namespace ovr::platform {

std::size_t FindLastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

std::size_t FindSeparator(std::string_view path, std::size_t from) {
  return path.find_first_of("/\\", from);
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string joined(directory);
  // An empty directory gives the name alone, and a directory already ending in either separator
  // gets no second one: "a\" and "b" give "a\b", "a" and "b" give "a/b".
  if (!joined.empty() && !IsPathSeparator(joined.back())) joined.push_back(kPathSeparator);
  joined.append(name);
  return joined;
}

}  // namespace ovr::platform
