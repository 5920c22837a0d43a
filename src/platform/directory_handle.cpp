// Opening files relative to a directory handle.
#include "platform/directory_handle.h"

#include <fcntl.h>
#include <unistd.h>

namespace ovr::platform {
namespace {

// The innermost handle alive on this thread, or null; each handle restores the one it displaced,
// so handles must end in the reverse order of their creation.
thread_local const ThreadDirectoryHandle* threadHandle = nullptr;

}  // namespace

ThreadDirectoryHandle::ThreadDirectoryHandle(std::string_view directory)
    : directory_(directory), previous_(threadHandle) {
  // The trailing '/' makes the prefix test match whole directories only: "/logs" becomes "/logs/",
  // so "/logs2/x" is not taken for a file of it.
  if (!directory_.empty() && directory_.back() != '/') directory_.push_back('/');
  descriptor_ = ::open(directory_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  threadHandle = this;
}

ThreadDirectoryHandle::~ThreadDirectoryHandle() {
  threadHandle = previous_;
  if (descriptor_ >= 0) ::close(descriptor_);
}

int OpenForReading(std::string_view path, int flags) {
  const ThreadDirectoryHandle* handle = threadHandle;
  // The rest must be a non-empty name without '/': "/logs/a/b" and "/logs/" itself go by their
  // whole paths.
  if (handle != nullptr && handle->descriptor_ >= 0 && path.size() > handle->directory_.size() &&
      path.starts_with(handle->directory_)) {
    const std::string_view name = path.substr(handle->directory_.size());
    if (name.find('/') == std::string_view::npos) {
      return ::openat(handle->descriptor_, std::string(name).c_str(), O_RDONLY | O_CLOEXEC | flags);
    }
  }
  return ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC | flags);
}

}  // namespace ovr::platform
