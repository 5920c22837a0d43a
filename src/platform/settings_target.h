// The rule for replacing a settings file, shared by every writer of one (the plug-in's INI
// writer and the desktop host's own settings): a settings file is set up by a person, who may
// have made it a symbolic link to a shared file, kept it private with its mode, or given it to
// someone. A new version is written beside the file the links lead to, takes that file's mode,
// owner and group, and is renamed over it; anything there that is not a regular file is left
// alone. Report files follow another rule: a link at a report's name is replaced, never followed.
// Plain POSIX and no state, so that the desktop host can share it without the plug-in's libraries.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ovr::platform {

// What a name stands for where a file was expected.
enum class FileKindError { kFifo = 1, kSocket, kCharacterDevice, kBlockDevice };
const std::error_category& FileKindCategory();
std::error_code make_error_code(FileKindError error);

// "a directory", "a FIFO", "a socket", "a character device", "a block device", for messages;
// empty for a regular file.
std::string NonRegularKindName(mode_t mode);

// The error of a name that stands for something other than a regular file: is_a_directory
// or one of FileKindError; no error for a regular file.
std::error_code NonRegularFileError(mode_t mode);

struct SettingsTarget {
  std::string path;  // the file to replace: the settings file's name with symbolic links followed
  bool exists = false;
  mode_t mode = 0;  // permission bits; with owner and group only when the file exists
  uid_t owner = 0;
  gid_t group = 0;
};

// The file that writing `path` replaces. A link whose target is missing names the file to
// create. No value, with `error` set, when the links go round in circles, when the file cannot
// be examined, or when it is not a regular file (a directory, a FIFO, a socket, a device).
std::optional<SettingsTarget> FindSettingsTarget(std::string_view path, std::error_code& error);

// Gives the new version, open at `descriptor`, the owner, group and mode of the file it
// replaces (nothing to do for a new file). False, with `error` set, when the owner or the
// mode cannot be kept: the new version must then not replace the file. A group that cannot
// be kept (the writer is no member) leaves the writer's group, without the group's permissions.
bool KeepAttributes(int descriptor, const SettingsTarget& target, std::error_code& error);

// True when the text can be a line of a line-based file: no line break (CR, LF) and no NUL,
// which would end the line or the text early on the next reading.
bool FitsInOneLine(std::string_view text);

}  // namespace ovr::platform

template <>
struct std::is_error_code_enum<ovr::platform::FileKindError> : std::true_type {};
