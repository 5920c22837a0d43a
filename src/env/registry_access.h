// Reading registry values as text: with a default and a log line for every failed read,
// silently, or as a boolean.
#pragma once

#include "platform/registry.h"

#include <string>
#include <string_view>

namespace ovr::env {

// The value as text (at most 1023 characters, cut at the first NUL), or the default when the
// key or value cannot be read, is of another type, or is empty. Failed reads are logged.
std::string RegistryGetValueEx(platform::RegistryHive hive, std::string_view keyPath,
                               std::string_view valueName, std::string_view defaultValue);

// The same without default and without logging: empty on any failure.
std::string RegistryGetValue(platform::RegistryHive hive, std::string_view keyPath,
                             std::string_view valueName);

// True when the value's leading number is not zero.
bool GetRegBool(platform::RegistryHive hive, std::string_view keyPath, std::string_view valueName,
                bool defaultValue);

}  // namespace ovr::env
