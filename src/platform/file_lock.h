// An exclusive lock on a file, held from taking it until the object goes: runs of this program
// that write the same files take turns through it, on this machine and, where the file system
// passes locks on, on others sharing the folder.
#pragma once

#include <functional>
#include <string_view>
#include <system_error>

namespace ovr::platform {

class FileLock {
 public:
  FileLock() = default;  // holds nothing
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // Locks `path`, an empty regular file, created when missing (a link at its place is not
  // followed). When another process holds the lock, `waiting` is called once and the lock
  // waited for, the host's message loop kept running. A lock that holds nothing has `error`
  // saying why: the file cannot be opened, or the file system refuses locks (IsLockRefusal).
  static FileLock Exclusive(std::string_view path, const std::function<void()>& waiting, std::error_code& error);

  bool Held() const { return descriptor_ >= 0; }
  // Lets go at once.
  void Release();

 private:
  explicit FileLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_ = -1;
};

// True for the causes that mean the file system does not lock files (some shares), as
// opposed to a file that cannot be created or opened.
bool IsLockRefusal(const std::error_code& error);

}  // namespace ovr::platform
