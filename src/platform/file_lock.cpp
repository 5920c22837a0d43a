// Exclusive file locks with flock.
#include "platform/file_lock.h"

#include "platform/message_loop.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

namespace ovr::platform {
namespace {

// How often a waiting run looks again, between turns of the host's message loop.
constexpr std::chrono::milliseconds kRetryInterval{50};

std::error_code LastError() { return {errno, std::generic_category()}; }

int TryLock(int descriptor) {
  int result = 0;
  do {
    result = ::flock(descriptor, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result;
}

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

FileLock::~FileLock() { Release(); }

void FileLock::Release() {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

FileLock FileLock::Exclusive(std::string_view path, const std::function<void()>& waiting, std::error_code& error) {
  // Without waiting for a FIFO's reader: whatever stands there must be a regular file. A lock
  // file another user created may be readable only; some shares lock only what is open for
  // writing.
  const std::string file(path);
  constexpr int kOpenFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int descriptor = ::open(file.c_str(), O_RDWR | kOpenFlags, 0666);
  if (descriptor < 0 && errno == EACCES) descriptor = ::open(file.c_str(), O_RDONLY | kOpenFlags, 0666);
  if (descriptor < 0) {
    error = LastError();
    return {};
  }
  FileLock lock(descriptor);
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    error = std::make_error_code(std::errc::invalid_argument);
    return {};
  }
  bool told = false;
  while (TryLock(descriptor) != 0) {
    if (errno != EWOULDBLOCK) {
      error = LastError();
      return {};
    }
    if (!told && waiting) waiting();
    told = true;
    yield();
    std::this_thread::sleep_for(kRetryInterval);
  }
  error.clear();
  return lock;
}

bool IsLockRefusal(const std::error_code& error) {
  return error == std::errc::no_lock_available || error == std::errc::operation_not_supported ||
         error == std::errc::function_not_supported;
}

}  // namespace ovr::platform
