// Files and directories on POSIX.
#include "platform/file_system.h"

#include "platform/directory_cache.h"
#include "platform/paths.h"
#include "platform/staged_files.h"
#include "platform/temporary_file.h"
#include "platform/text.h"
#include "platform/wildcard.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <atomic>

namespace ovr::platform {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// The part after the last separator; a path ending in a separator gives an empty name.
std::string BaseName(std::string_view path) {
  const auto separator = FindLastSeparator(path);
  return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

// Writes every byte, retrying short writes and interruptions.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A short write removes only what was written, and the loop writes the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Closes its descriptor when it goes unless Close already did, so every early return releases the
// file.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  int get() const { return descriptor_; }
  // Closes now and reports whether the close succeeded (a late write error shows here).
  bool Close() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return ::close(descriptor) == 0;
  }

 private:
  int descriptor_;
};

}  // namespace

std::optional<std::uint32_t> GetFileAttributes(std::string_view path, std::error_code& error) {
  struct stat status {};
  // An empty path is refused here rather than handed to the system.
  if (path.empty()) {
    error = std::make_error_code(std::errc::no_such_file_or_directory);
    return std::nullopt;
  }
  // Goes through this thread's directory cache when one is alive.
  if (StatPath(path, status) != 0) {
    error = LastError();
    return std::nullopt;
  }
  std::uint32_t attributes = 0;
  if (S_ISDIR(status.st_mode)) attributes |= kAttributeDirectory;
  else if (!S_ISREG(status.st_mode)) attributes |= kAttributeDevice;
  const std::string name = BaseName(path);
  // ".profile" counts as hidden; "." and ".." do not.
  if (!name.empty() && name.front() == '.' && name != "." && name != "..") attributes |= kAttributeHidden;
  // Read-only follows the owner's write bit alone, whoever is asking.
  if ((status.st_mode & S_IWUSR) == 0) attributes |= kAttributeReadOnly;
  // Normal is given only when no other bit is set.
  if (attributes == 0) attributes = kAttributeNormal;
  error.clear();
  return attributes;
}

std::optional<std::vector<DirectoryEntry>> ListDirectory(std::string_view directory,
                                                         std::string_view pattern,
                                                         std::error_code& error) {
  // An empty directory means the current one.
  DIR* stream = ::opendir(std::string(directory.empty() ? "." : directory).c_str());
  if (stream == nullptr) {
    error = LastError();
    return std::nullopt;
  }
  struct Keyed {
    std::string upper;
    DirectoryEntry entry;
  };
  std::vector<Keyed> found;
  for (;;) {
    // readdir returns null both at the end and on failure; only a cleared errno tells the two
    // apart.
    errno = 0;
    const dirent* item = ::readdir(stream);
    if (item == nullptr) {
      // A listing that breaks off (a share that drops) is no listing: what it gave so far
      // is not all the directory holds.
      if (errno == 0) break;
      error = LastError();
      ::closedir(stream);
      return std::nullopt;
    }
    const std::string_view name = item->d_name;
    if (name == "." || name == ".." || !MatchesWildcard(name, pattern)) continue;
    EntryType type = EntryType::Unknown;
    switch (item->d_type) {
      case DT_REG: type = EntryType::File; break;
      case DT_DIR: type = EntryType::Directory; break;
      // A link's or unlisted entry's real type needs a stat, so it is left to the caller.
      case DT_UNKNOWN: case DT_LNK: type = EntryType::Unknown; break;
      default: type = EntryType::Other; break;
    }
    found.push_back({ToUpper(name), {std::string(name), type}});
  }
  ::closedir(stream);
  // Names that upper-case alike are ordered by their exact bytes, so "A" comes before "a" and the
  // order is the same in every run.
  std::sort(found.begin(), found.end(), [](const Keyed& a, const Keyed& b) {
    return a.upper != b.upper ? a.upper < b.upper : a.entry.name < b.entry.name;
  });
  std::vector<DirectoryEntry> entries;
  entries.reserve(found.size());
  for (auto& keyed : found) entries.push_back(std::move(keyed.entry));
  error.clear();
  return entries;
}

std::optional<std::string> ReadWholeFile(std::string_view path, std::error_code& error) {
  // O_NONBLOCK keeps the open from waiting on a FIFO with no writer; the type check below then
  // refuses it.
  Descriptor file(::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) {
    error = LastError();
    return std::nullopt;
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    error = LastError();
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) {
    error = std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory
                                                         : std::errc::invalid_argument);
    return std::nullopt;
  }
  std::string bytes;
  // The size is only a hint: reading goes on until read returns 0, so a file that grows meanwhile
  // is read to its end.
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      error = LastError();
      return std::nullopt;
    }
    if (count == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  error.clear();
  return bytes;
}

bool AppendToFile(std::string_view path, std::string_view bytes, std::error_code& error) {
  // Mode 0666 is narrowed by the process's umask.
  Descriptor file(::open(std::string(path).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
  // The checks run in order and stop at the first failure, so errno belongs to the failed step; a
  // failing close is reported as a failed append.
  if (file.get() < 0 || !WriteAll(file.get(), bytes) || !file.Close()) {
    error = LastError();
    return false;
  }
  error.clear();
  return true;
}

std::string NewTemporaryName(std::string_view path, std::string_view suffix) {
  // Atomic, so threads never draw the same number: pid 4321, third call, suffix ".tmp" gives
  // ".ovr4321_2.tmp" in the target's directory.
  static std::atomic<unsigned> counter{0};
  const auto separator = FindLastSeparator(path);
  // Keeps the trailing separator; a path without one gives a bare name, in the current directory.
  const std::string directory(separator == std::string_view::npos ? std::string_view() : path.substr(0, separator + 1));
  // Short and independent of the target's name, so that any name that fits as the target
  // fits as the temporary file too.
  return directory + ".ovr" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + std::string(suffix);
}

bool WriteFileAtomically(std::string_view path, std::string_view bytes, std::error_code& error) {
  const auto temporary = WriteTemporaryBeside(path, bytes, error);
  if (!temporary) return false;
  // Held until return, across both the rename and ForgetStagedFile.
  const StagedFilesHold hold;
  const bool renamed = ::rename(temporary->c_str(), std::string(path).c_str()) == 0;
  if (!renamed) {
    // The temporary file is removed, so a failed write leaves the directory as it was.
    error = LastError();
    ::unlink(temporary->c_str());
  }
  // Forgotten whether or not the rename succeeded, as it no longer exists under its temporary name
  // either way.
  ForgetStagedFile(*temporary);
  return renamed;
}

std::size_t LongestFileName(std::string_view directory) {
  constexpr std::size_t kCommonLimit = 255;
  // pathconf gives -1 when it fails or sets no limit; 255 is used then.
  const long limit = ::pathconf(std::string(directory.empty() ? "." : directory).c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : kCommonLimit;
}

namespace {

FileIdentity IdentityFrom(const struct stat& status) {
  // The modification time in nanoseconds: 2 s and 5 ns give 2000000005.
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                      static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
                      static_cast<std::int64_t>(status.st_size)};
}

}  // namespace

std::optional<FileIdentity> IdentityOf(std::string_view path) {
  struct stat status {};
  // Plain stat, bypassing the thread's directory cache; a link is followed to its target.
  if (::stat(std::string(path).c_str(), &status) != 0) return std::nullopt;
  return IdentityFrom(status);
}

std::optional<FileIdentity> DirectoryIdentityOf(std::string_view path, std::error_code& error) {
  struct stat status {};
  if (::stat(std::string(path).c_str(), &status) != 0) {
    error = LastError();
    return std::nullopt;
  }
  // A path that exists but is a file reports not_a_directory, unlike a missing one, which keeps
  // stat's errno.
  if (!S_ISDIR(status.st_mode)) {
    error = std::make_error_code(std::errc::not_a_directory);
    return std::nullopt;
  }
  error.clear();
  return IdentityFrom(status);
}

bool RemoveFile(std::string_view path, std::error_code& error) {
  if (::unlink(std::string(path).c_str()) != 0) {
    error = LastError();
    return false;
  }
  error.clear();
  return true;
}

bool MakeDirectory(std::string_view path, std::error_code& error) {
  // Mode 0777 is narrowed by the umask; a missing parent is not created and an existing path
  // fails.
  if (::mkdir(std::string(path).c_str(), 0777) != 0) {
    error = LastError();
    return false;
  }
  error.clear();
  return true;
}

}  // namespace ovr::platform
