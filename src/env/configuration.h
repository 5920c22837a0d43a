// The settings store (an INI file or the registry, chosen once per process by the marker
// file "reg.ov" in the program directory) and the INI readers and writer the plug-in uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovr::env {

inline constexpr std::string_view kSettingsIniFile = "Orvanta.ini";
inline constexpr std::string_view kIniModeMarkerFile = "reg.ov";
inline constexpr std::string_view kSettingsRegistryKey = "Software\\Orvanta\\WF\\";

// A boolean setting of the store. The first call decides the store for the process.
bool ReadBoolSetting(std::string_view section, std::string_view key, bool defaultValue);

// Forgets the store decided, so that the next read decides again (a new plug-in session).
void ForgetSettingsStoreMode();

// True when the leading number of the key's text is not zero; the default when missing.
bool GetINIBool(std::string_view section, std::string_view key, bool defaultValue, std::string_view file);

// Writes the absolute value of a 16-bit number; true when the write was accepted. A file that
// cannot be written (not a regular file, no access) is left as it was, with a warning.
bool WriteINIInteger(std::string_view section, std::string_view key, std::int16_t value, std::string_view file);

// The text value of a key, found by scanning the file's lines: the section header and key name
// compare upper-cased, the key exactly as written before "=" (no blanks around it); the value
// keeps its case and the blanks right after "=". The default when not found.
std::string ReadINIValue(std::string_view section, std::string_view key, std::string_view defaultValue,
                         std::string_view file);

}  // namespace ovr::env
