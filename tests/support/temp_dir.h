// A temporary directory for one test, removed with everything in it afterwards, and small
// helpers to build fixture files inside it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ovr::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The directory, without trailing separator.
  const std::string& path() const { return path_; }
  // path() + "/" + relative.
  std::string operator/(std::string_view relative) const;

  // Writes the bytes to a file below the directory, creating missing directories.
  std::string WriteFile(std::string_view relative, std::string_view bytes) const;
  std::string MakeDirectories(std::string_view relative) const;

 private:
  std::string path_;
};

// The whole content of a file, or an empty string when it cannot be read.
std::string ReadFile(std::string_view path);
bool PathExists(std::string_view path);
// The names in a directory, hidden ones too, sorted: what a run left there.
std::vector<std::string> NamesIn(std::string_view directory);

}  // namespace ovr::testing
