// Removing the temporary files of runs that ended without removing them.
#include "platform/abandoned_files.h"

#include "platform/file_system.h"
#include "platform/paths.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string>

namespace ovr::platform {
namespace {

constexpr std::string_view kPrefix = ".ovr";
// Staged files, and second names of replaced files; a file stepped aside (".aside") may be the
// only copy of a report and is never removed.
constexpr std::string_view kSuffixes[] = {".tmp", ".old"};

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process id in a temporary file's name; no value for any other name.
std::optional<pid_t> OwnerOf(std::string_view name) {
  const auto suffix = std::find_if(std::begin(kSuffixes), std::end(kSuffixes),
                                   [&](std::string_view ending) { return name.ends_with(ending); });
  if (!name.starts_with(kPrefix) || suffix == std::end(kSuffixes)) return std::nullopt;
  name = name.substr(kPrefix.size(), name.size() - kPrefix.size() - suffix->size());
  const auto underscore = name.find('_');
  if (underscore == std::string_view::npos || !AllDigits(name.substr(0, underscore)) ||
      !AllDigits(name.substr(underscore + 1))) {
    return std::nullopt;
  }
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + underscore, pid);
  if (error != std::errc() || pid <= 0) return std::nullopt;
  return pid;
}

bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Removes the file unless a process holds it locked; it is opened without following a link
// and must be a regular file.
void RemoveUnlessLocked(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return;
  struct stat status {};
  const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  const bool inUse = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (regular && !inUse) ::unlink(path.c_str());
  ::close(descriptor);
}

}  // namespace

void RemoveAbandonedTemporaryFiles(std::string_view directory) {
  std::error_code error;
  const auto entries = ListDirectory(directory, std::string(kPrefix) + "*_*.*", error);
  if (!entries) return;
  for (const auto& entry : *entries) {
    const auto owner = OwnerOf(entry.name);
    if (!owner || *owner == ::getpid() || IsRunning(*owner)) continue;
    RemoveUnlessLocked(JoinPath(directory, entry.name));
  }
}

}  // namespace ovr::platform
