// Reaching many files of a few directories without walking each directory's path for every
// file: while a ThreadDirectoryCache lives, the files this thread opens or looks at through
// these functions are reached relative to a handle of their directory, opened once.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ovr::platform {

class ThreadDirectoryCache {
 public:
  ThreadDirectoryCache();
  ThreadDirectoryCache(const ThreadDirectoryCache&) = delete;
  ThreadDirectoryCache& operator=(const ThreadDirectoryCache&) = delete;
  ~ThreadDirectoryCache();

  // The handle of the directory `path` lies in and the name within it; no handle (-1) when
  // the path names no directory or it cannot be opened, the path is then used as it is.
  std::pair<int, std::string> Resolve(std::string_view path);

 private:
  struct Handle {
    std::string directory;  // with its trailing separator
    int descriptor;         // -1: the directory could not be opened
  };
  std::vector<Handle> handles_;  // the most recently opened last
  ThreadDirectoryCache* previous_;
};

// open(path, O_RDONLY | O_CLOEXEC | flags), through the thread's directory cache when there is
// one. -1 with errno set on failure.
int OpenForReading(std::string_view path, int flags);

// stat(path, status), through the thread's directory cache when there is one.
int StatPath(std::string_view path, struct stat& status);

}  // namespace ovr::platform
