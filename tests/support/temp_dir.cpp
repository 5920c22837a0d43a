// A temporary directory for one test.
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ovr::testing {

TempDir::TempDir() {
  // mkdtemp rewrites the trailing XXXXXX inside pattern's own buffer, so afterwards pattern holds
  // the created directory's path; the directory is created with owner-only access.
  std::string pattern = (std::filesystem::temp_directory_path() / "ovrolestat-test-XXXXXX").string();
  // A failure marks the test failed but does not throw, so the constructor still finishes and
  // path_ is set.
  if (::mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot create a temporary directory";
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  // Every filesystem call here takes `error`, so the destructor never throws; a failed listing
  // ends the loop, and remove_all is still tried.
  std::error_code error;
  // Tests may leave read-only directories behind; give the owner access back first.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    // The add option keeps the existing bits and only adds read, write and search for the owner,
    // which remove_all needs to enter and empty a directory that a test made read-only.
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
  }
  std::filesystem::remove_all(path_, error);
}

// The two parts are joined as text with no normalisation, so an absolute or ".." relative path is
// appended verbatim.
std::string TempDir::operator/(std::string_view relative) const { return path_ + "/" + std::string(relative); }

std::string TempDir::WriteFile(std::string_view relative, std::string_view bytes) const {
  const std::filesystem::path file = *this / relative;
  // For "a/b/c.txt", this creates a and a/b first; without an error_code argument, a failure
  // throws.
  std::filesystem::create_directories(file.parent_path());
  // trunc replaces an existing file, and binary keeps the bytes (CR LF among them) exactly as
  // given.
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file.string();
}

std::string TempDir::MakeDirectories(std::string_view relative) const {
  const std::string directory = *this / relative;
  std::filesystem::create_directories(directory);
  return directory;
}

std::string ReadFile(std::string_view path) {
  std::ifstream stream{std::string(path), std::ios::binary};
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

bool PathExists(std::string_view path) {
  std::error_code error;
  // With the error_code overload, a parent that cannot be searched gives false instead of an
  // exception.
  return std::filesystem::exists(std::filesystem::path(path), error);
}

std::vector<std::string> NamesIn(std::string_view directory) {
  std::vector<std::string> names;
  // This throws for a missing directory; "." and ".." are never listed, and the sort below makes
  // the order independent of the filesystem.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(directory))) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace ovr::testing
