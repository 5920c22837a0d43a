// Writing a settings file whole, by the rule of settings_target.h: through symbolic links to
// the file they lead to, keeping its mode, owner and group, never over what is not a file.
#pragma once

#include <string_view>
#include <system_error>

namespace ovr::platform {

// Writes the bytes to a temporary file beside the file `path` leads to and renames it over
// that file. False on failure, with `error` saying why; the file is then as it was.
bool WriteSettingsFile(std::string_view path, std::string_view bytes, std::error_code& error);

}  // namespace ovr::platform
