// Opening many files of one directory without walking the directory's path for each: while
// a ThreadDirectoryHandle lives, a file this thread opens by a path that lies directly in
// that directory is opened relative to one handle of it.
#pragma once

#include <string>
#include <string_view>

namespace ovr::platform {

class ThreadDirectoryHandle {
 public:
  // `directory` with or without its trailing separator. Without a handle (the directory
  // cannot be opened) files are opened by their paths as ever.
  explicit ThreadDirectoryHandle(std::string_view directory);
  ThreadDirectoryHandle(const ThreadDirectoryHandle&) = delete;
  ThreadDirectoryHandle& operator=(const ThreadDirectoryHandle&) = delete;
  ~ThreadDirectoryHandle();

 private:
  std::string directory_;  // with its trailing separator
  int descriptor_ = -1;
  const ThreadDirectoryHandle* previous_;

  friend int OpenForReading(std::string_view path, int flags);
};

// open(path, O_RDONLY | O_CLOEXEC | flags), through the thread's directory handle where the
// path lies directly in its directory. -1 with errno set on failure.
int OpenForReading(std::string_view path, int flags);

}  // namespace ovr::platform
