// Reading registry values as text.
#include "env/registry_access.h"

#include "env/diagnostics.h"
#include "env/warnings.h"
#include "platform/places.h"
#include "platform/code_page.h"
#include "platform/text.h"

#include <optional>

namespace ovr::env {
namespace {

// This is the buffer size handed to QueryValue for every read.
constexpr std::size_t kValueBufferSize = 1024;

// A missing text means the read failed. An empty text means it succeeded with nothing usable.
struct ReadResult {
  std::optional<std::string> text;  // no value: the read failed
  ErrorInfo error;                  // why, when a platform error was pending
};

ReadResult ReadValueText(platform::RegistryHive hive, std::string_view keyPath,
                         std::string_view valueName) {
  ReadResult result;
  std::error_code openError;
  const auto key = platform::OpenRegistryKey(hive, keyPath, openError);
  if (!key) {
    // A key that is simply absent reports no error: there is no warning and the error stays empty.
    if (openError) {
      result.error = {openError.value(), openError.message()};
      // The registry file is there but cannot be read or parsed: every value takes its default.
      WarnUnreadableFile(platform::CurrentPlaces().registryFile, openError);
    }
    return result;
  }
  const platform::RegistryQuery query = key->QueryValue(valueName, kValueBufferSize);
  // A failed query returns no text and no error, so RegistryGetValueEx logs an empty ErrorInfo.
  if (query.status != platform::registry_status::kSuccess) return result;
  std::string text;
  switch (query.type) {
    case platform::registry_type::kString:
    case platform::registry_type::kExpandString:
      // When there is no NUL, find gives npos and substr keeps the whole data.
      text = platform::SystemCodePage().Decode(std::string_view(query.data).substr(0, query.data.find('\0')));
      break;
    case platform::registry_type::kDword:
      // The four bytes are read as little-endian. {0x2A,0,0,0} gives "42"; four 0xFF bytes give
      // "-1". Any other size leaves the text empty.
      if (query.data.size() == 4) {
        std::uint32_t number = 0;
        for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(query.data[static_cast<std::size_t>(i)]);
        text = std::to_string(static_cast<std::int32_t>(number));
      }
      break;
    // Other value types yield an empty text, which RegistryGetValueEx replaces with the default.
    default:
      break;
  }
  result.text = std::move(text);
  return result;
}

}  // namespace

std::string RegistryGetValueEx(platform::RegistryHive hive, std::string_view keyPath,
                               std::string_view valueName, std::string_view defaultValue) {
  const ReadResult read = ReadValueText(hive, keyPath, valueName);
  if (!read.text) {
    LogError(read.error, "RegistryGetValueEx", false);
    return std::string(defaultValue);
  }
  return read.text->empty() ? std::string(defaultValue) : *read.text;
}

std::string RegistryGetValue(platform::RegistryHive hive, std::string_view keyPath,
                             std::string_view valueName) {
  return ReadValueText(hive, keyPath, valueName).text.value_or(std::string());
}

bool GetRegBool(platform::RegistryHive hive, std::string_view keyPath, std::string_view valueName,
                bool defaultValue) {
  // The default goes in as text so that it passes through the same parse. "-1" reads as -1, which
  // is non-zero, so the result is true; a stored "0" is false.
  const std::string text = RegistryGetValueEx(hive, keyPath, valueName, defaultValue ? "-1" : "0");
  return platform::LeadingNumber(text) != 0.0;
}

}  // namespace ovr::env
