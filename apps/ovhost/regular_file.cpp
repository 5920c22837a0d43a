// Opening a file only when it is a regular file.
#include "ovhost/regular_file.h"

#include "platform/settings_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ovhost {

std::string NonRegularKind(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return {};
  return ovr::platform::NonRegularKindName(status.st_mode);
}

FileDescriptor::~FileDescriptor() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = other.Release();
  }
  return *this;
}

int FileDescriptor::Release() {
  const int descriptor = descriptor_;
  descriptor_ = -1;
  return descriptor;
}

OpenedFile OpenRegularFile(const std::string& path, int flags) {
  OpenedFile opened;
  // Looked at first, because opening a FIFO for writing without a reader fails with a cause
  // ("No such device or address") that would tell the user nothing.
  opened.nonRegularKind = NonRegularKind(path);
  if (!opened.nonRegularKind.empty()) return opened;
  // O_NONBLOCK keeps the open from waiting on a FIFO put there since; fstat refuses it below.
  // On a regular file the flag changes nothing.
  FileDescriptor descriptor(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666));
  if (!descriptor.IsOpen()) {
    opened.errorNumber = errno;
    return opened;
  }
  struct stat status {};
  if (::fstat(descriptor.Get(), &status) != 0) {
    opened.errorNumber = errno;
    return opened;
  }
  opened.nonRegularKind = ovr::platform::NonRegularKindName(status.st_mode);
  if (opened.nonRegularKind.empty()) opened.descriptor = std::move(descriptor);
  return opened;
}

}  // namespace ovhost
