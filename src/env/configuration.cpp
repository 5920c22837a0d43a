// The settings store and the INI readers and writer.
#include "env/configuration.h"

#include "env/directories.h"
#include "env/file_helpers.h"
#include "env/registry_access.h"
#include "env/warnings.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/ini_profile.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <cstdlib>
#include <optional>

namespace ovr::env {
namespace {

enum class StoreMode { Ini, Registry };

std::optional<StoreMode>& Mode() {
  static std::optional<StoreMode> mode;
  return mode;
}

}  // namespace

// The first call fixes the store for the whole process by caching it in Mode(). Later calls reuse
// it, even if the marker file appears or disappears, until ForgetSettingsStoreMode empties the
// cache.
bool ReadBoolSetting(std::string_view section, std::string_view key, bool defaultValue) {
  auto& mode = Mode();
  if (!mode) {
    // The marker file is looked up in the program directory: when it exists, settings come from
    // the INI file, otherwise from the registry.
    mode = FileExists(GetDirectory(kProgramDirectory) + std::string(kIniModeMarkerFile)) ? StoreMode::Ini
                                                                                          : StoreMode::Registry;
  }
  if (*mode == StoreMode::Ini) return GetINIBool(section, key, defaultValue, kSettingsIniFile);
  // The registry key is the fixed prefix, the section and a separator. Section "Main" reads from
  // "Software\Orvanta\WF\Main\".
  return GetRegBool(platform::RegistryHive::CurrentUser,
                    std::string(kSettingsRegistryKey) + std::string(section) + "\\", key, defaultValue);
}

void ForgetSettingsStoreMode() { Mode().reset(); }

bool GetINIBool(std::string_view section, std::string_view key, bool defaultValue, std::string_view file) {
  // The default goes in as the text "-1" or "0", so a missing key is parsed the same way as a
  // stored one. "-1" gives -1.0, which is true; "0" gives 0.0, which is false.
  const std::string text = platform::GetProfileString(section, key, defaultValue ? "-1" : "0", file, 256);
  return platform::LeadingNumber(text) != 0.0;
}

bool WriteINIInteger(std::string_view section, std::string_view key, std::int16_t value, std::string_view file) {
  std::error_code error;
  // The int16 is widened before std::abs, so -32768 becomes 32768 without overflow, and -5 is
  // written as "5".
  const bool written =
      platform::WriteProfileString(section, key, std::to_string(std::abs(static_cast<int>(value))), file, error);
  // The flush runs whether or not the write succeeded.
  platform::FlushProfile(file);
  // A host that names no file has no settings file to tell about.
  if (!written && !file.empty()) WarnUnwritableSettings(platform::ProfilePath(file), error);
  return written;
}

std::string ReadINIValue(std::string_view section, std::string_view key, std::string_view defaultValue,
                         std::string_view file) {
  // A missing or unreadable file yields the default. An unreadable file also raises a warning
  // inside ReadExistingFile.
  const std::string path = platform::ProfilePath(file);
  const auto bytes = ReadExistingFile(path);
  if (!bytes) return std::string(defaultValue);
  const std::string text = platform::SystemCodePage().Decode(*bytes);

  const auto lines = platform::SplitLines(text);

  const std::string header = "[" + platform::ToUpper(section) + "]";
  const std::string wantedKey = platform::ToUpper(key);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Header lines are compared after trimming blanks at both ends, so "  [main]  " matches
    // section "Main".
    if (platform::ToUpper(platform::TrimBlanks(lines[i])) != header) continue;
    for (++i; i < lines.size(); ++i) {
      const std::string_view line = platform::TrimBlanks(lines[i]);
      // The "[" line ends the section and is passed over: the header search goes on after it.
      if (!line.empty() && line.front() == '[') break;
      const std::size_t equals = line.find('=');
      // Lines are skipped when they are empty, have no "=" or start with "=". With no key name
      // there is nothing to compare.
      if (line.empty() || equals == std::string_view::npos || equals == 0) continue;
      // The trimmed line has no leading blanks, but blanks before "=" stay in the key. So "Key =1"
      // does not match "KEY". The first match in the file wins.
      if (platform::ToUpper(line.substr(0, equals)) == wantedKey) return std::string(line.substr(equals + 1));
    }
  }
  return std::string(defaultValue);
}

}  // namespace ovr::env
