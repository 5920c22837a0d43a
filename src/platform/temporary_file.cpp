// Temporary files written in pieces.
#include "platform/temporary_file.h"

#include "platform/file_system.h"
#include "platform/staged_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace ovr::platform {
namespace {

constexpr std::size_t kBufferSize = 256 * 1024;

std::error_code LastError() { return {errno, std::generic_category()}; }

// Lists the new file as staged, with a lock that tells other processes it is in use. The lock
// is taken on a descriptor of its own, so that closing the file when it is finished keeps it.
void ListStaged(const std::string& path, int descriptor) {
  int lockDescriptor = -1;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) lockDescriptor = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
  AddStagedFile(path, lockDescriptor);
}

void Unstage(const std::string& path) {
  ::unlink(path.c_str());
  ForgetStagedFile(path);
}

}  // namespace

std::optional<TemporaryFile> TemporaryFile::Beside(std::string_view target, std::error_code& error) {
  // Created and listed in one step: a signal's clean-up finds every file there is.
  const StagedFilesHold hold;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = NewTemporaryName(target, ".tmp");
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      ListStaged(path, descriptor);
      error.clear();
      return TemporaryFile(std::move(path), descriptor);
    }
    if (errno != EEXIST) break;
  }
  error = LastError();
  return std::nullopt;
}

TemporaryFile::TemporaryFile(std::string path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {
  buffer_.reserve(kBufferSize);
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : path_(std::move(other.path_)),
      descriptor_(std::exchange(other.descriptor_, -1)),
      buffer_(std::move(other.buffer_)),
      writeError_(other.writeError_) {}

TemporaryFile::~TemporaryFile() { Discard(); }

void TemporaryFile::Append(std::string_view bytes) {
  if (writeError_ || descriptor_ < 0) return;
  if (buffer_.size() + bytes.size() > kBufferSize) Flush();
  // A piece as large as the buffer goes out at once, without a copy.
  if (bytes.size() >= kBufferSize) {
    WriteOut(bytes);
  } else {
    buffer_.append(bytes);
  }
}

void TemporaryFile::Flush() {
  WriteOut(buffer_);
  buffer_.clear();
}

void TemporaryFile::WriteOut(std::string_view bytes) {
  while (!writeError_ && !bytes.empty()) {
    const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno != EINTR) writeError_ = LastError();
      continue;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

std::optional<std::string> TemporaryFile::Finish(std::error_code& error) {
  if (descriptor_ < 0) {
    error = std::make_error_code(std::errc::bad_file_descriptor);
    return std::nullopt;
  }
  Flush();
  if (!writeError_ && ::fsync(descriptor_) != 0) writeError_ = LastError();
  const int descriptor = std::exchange(descriptor_, -1);
  // A late write error shows when the file is closed.
  if (::close(descriptor) != 0 && !writeError_) writeError_ = LastError();
  if (writeError_) {
    error = writeError_;
    Unstage(path_);
    return std::nullopt;
  }
  error.clear();
  return std::exchange(path_, std::string());
}

void TemporaryFile::Discard() {
  if (descriptor_ < 0) return;
  ::close(std::exchange(descriptor_, -1));
  Unstage(path_);
}

std::optional<std::string> WriteTemporaryBeside(std::string_view path, std::string_view bytes,
                                                std::error_code& error) {
  auto file = TemporaryFile::Beside(path, error);
  if (!file) return std::nullopt;
  file->Append(bytes);
  return file->Finish(error);
}

}  // namespace ovr::platform
