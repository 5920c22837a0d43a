// A read-only registry backed by a file in the regedit export format ("Windows Registry
// Editor Version 5.00" or "REGEDIT4"): string, expandable string (hex(2)) and dword values,
// and raw hex values of other types. Only HKEY_CURRENT_USER is answered. No file means
// every key is missing, except the Shell Folders value "AppData", which answers the user's
// data directory unless the file sets it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ovr::platform {

enum class RegistryHive : std::uintptr_t { CurrentUser = 0x80000001 };

namespace registry_type {
inline constexpr std::uint32_t kNone = 0;
inline constexpr std::uint32_t kString = 1;
inline constexpr std::uint32_t kExpandString = 2;
inline constexpr std::uint32_t kBinary = 3;
inline constexpr std::uint32_t kDword = 4;
}  // namespace registry_type

// Status codes in the platform's numbering.
namespace registry_status {
inline constexpr long kSuccess = 0;
inline constexpr long kNotFound = 2;
inline constexpr long kMoreData = 234;
}  // namespace registry_status

struct RegistryValue {
  std::uint32_t type = registry_type::kNone;
  // Strings as UTF-8 text (a NUL inside is kept), a dword as its value, others as raw bytes.
  std::string text;
  std::uint32_t number = 0;
};

struct RegistryQuery {
  long status = registry_status::kNotFound;
  std::uint32_t type = registry_type::kNone;
  std::string data;  // what the ANSI query interface fills in: code-page bytes, strings NUL-ended
};

class RegistryKey {
 public:
  explicit RegistryKey(std::map<std::string, RegistryValue> values) : values_(std::move(values)) {}
  // Fetches a value (name without regard to case, "" the default value) as the platform's
  // ANSI query does into a buffer of `bufferSize` bytes: kMoreData when it does not fit.
  RegistryQuery QueryValue(std::string_view name, std::size_t bufferSize) const;

 private:
  std::map<std::string, RegistryValue> values_;  // keyed by upper-cased name
};

// Opens a key (path without regard to case, trailing "\" accepted) of the registry file in
// CurrentPlaces(). No value when the key is missing: `error` is then clear for a plain
// absence and set when the registry file could not be read or is not an export file. The
// file is parsed once and again only when its size or time (or the code page) changed.
std::optional<RegistryKey> OpenRegistryKey(RegistryHive hive, std::string_view keyPath,
                                           std::error_code& error);

// The error category of registry files that are not in the export format.
const std::error_category& RegistryFileCategory();

}  // namespace ovr::platform
