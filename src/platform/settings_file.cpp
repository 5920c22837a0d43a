// Writing a settings file whole.
#include "platform/settings_file.h"

#include "platform/settings_target.h"
#include "platform/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace ovr::platform {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Gives the written temporary file what the file it replaces has.
bool KeepAttributesOf(const std::string& temporary, const SettingsTarget& target, std::error_code& error) {
  if (!target.exists) return true;
  // The finished temporary is reopened by name, read-only, since changing owner and mode needs
  // only a descriptor; O_NOFOLLOW refuses the name if it has meanwhile become a symbolic link.
  const int descriptor = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) {
    error = LastError();
    return false;
  }
  const bool kept = KeepAttributes(descriptor, target, error);
  ::close(descriptor);
  return kept;
}

}  // namespace

// Writing goes in three steps, the old file untouched until the last: the temporary beside the
// resolved target, its attributes copied, then the rename.
bool WriteSettingsFile(std::string_view path, std::string_view bytes, std::error_code& error) {
  const auto target = FindSettingsTarget(path, error);
  if (!target) return false;
  const auto temporary = WriteTemporaryBeside(target->path, bytes, error);
  if (!temporary) return false;
  if (!KeepAttributesOf(*temporary, *target, error)) {
    ::unlink(temporary->c_str());
    return false;
  }
  // The rename replaces the resolved file, not a link that led to it.
  if (::rename(temporary->c_str(), target->path.c_str()) != 0) {
    error = LastError();
    ::unlink(temporary->c_str());
    return false;
  }
  error.clear();
  return true;
}

}  // namespace ovr::platform
