// Opening a file only when it is a regular file, so that a FIFO or a device named where a file
// belongs is refused at once instead of blocking ovhost or being read without end.
#pragma once

#include <string>
#include <system_error>

namespace ovhost {

// What a path names when that is not a regular file, for messages: "a FIFO", "a directory",
// "a character device", ...; empty for a regular file (symbolic links followed) and for a path
// that cannot be looked at, whose opening then tells why.
std::string NonRegularKind(const std::string& path);

// A file descriptor that closes itself.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return descriptor_; }
  bool IsOpen() const { return descriptor_ >= 0; }
  // Hands the descriptor over to whoever closes it from now on.
  int Release();

 private:
  int descriptor_;
};

struct OpenedFile {
  FileDescriptor descriptor;   // open when both of the below are empty
  std::string nonRegularKind;  // what the path names instead of a regular file
  int errorNumber = 0;         // why ::open failed (ENOENT: nothing there)

  std::string SystemError() const { return std::generic_category().message(errorNumber); }
};

// ::open with `flags` (O_CLOEXEC added), refusing anything but a regular file before and after
// opening, and never waiting on the file.
OpenedFile OpenRegularFile(const std::string& path, int flags);

}  // namespace ovhost
