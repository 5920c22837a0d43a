// INI files through the classic profile interface: read a key with a default into a buffer of
// limited size, write a key, flush. Section and key names compare without regard to case; a
// write keeps every other line of the file as it was and creates file, section and key as
// needed. Files are text in the code page with CR LF. A bare file name means a file in the
// Windows directory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace ovr::platform {

// The file a profile name stands for: a name without directory lies in the Windows directory.
std::string ProfilePath(std::string_view fileName);

// The value of the key (blanks around it removed, one pair of enclosing quotes dropped), or
// the default when the file, the section or the key is missing; at most bufferSize - 1 bytes,
// cut at a character boundary.
std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                             std::string_view fileName, std::size_t bufferSize = 256);

// Writes key=value into the section, by the rule of every settings file (settings_file.h):
// through symbolic links, keeping the file's mode and owner. False, with `error` saying why,
// when the file cannot be written, is not a regular file, or when the section, key or value
// cannot stand in one line (a line break or NUL: invalid_argument); the file is then unchanged.
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view fileName, std::error_code& error);

// Writes are not cached, so there is nothing to flush; kept for callers that ask for it.
bool FlushProfile(std::string_view fileName);

}  // namespace ovr::platform
