// The file-backed registry: opening keys and querying values as the ANSI interface does.
#include "platform/registry.h"

#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/places.h"
#include "platform/registry_export.h"
#include "platform/text.h"

namespace ovr::platform {
namespace {

constexpr std::string_view kCurrentUser = "HKEY_CURRENT_USER\\";
constexpr std::string_view kShellFolders =
    "HKEY_CURRENT_USER\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\EXPLORER\\SHELL FOLDERS";

class RegistryFileErrors : public std::error_category {
 public:
  const char* name() const noexcept override { return "registry file"; }
  std::string message(int) const override { return "the registry file is not a registry export file"; }
};

// Every user profile has an application-data folder: answer it unless the file says otherwise.
void AddProfileDefaults(RegistryDocument& document) {
  auto& shellFolders = document[std::string(kShellFolders)];
  if (shellFolders.find("APPDATA") == shellFolders.end()) {
    RegistryValue appData;
    appData.type = registry_type::kString;
    appData.text = UserDataDirectory();
    shellFolders.emplace("APPDATA", std::move(appData));
  }
}

RegistryDocument LoadDocument(std::error_code& error) {
  error.clear();
  RegistryDocument document;
  const std::string& path = CurrentPlaces().registryFile;
  std::error_code readError;
  const auto attributes = GetFileAttributes(path, readError);
  // Only a file that is not there means "no registry"; one that cannot be reached is an error.
  if (!attributes && readError != std::errc::no_such_file_or_directory &&
      readError != std::errc::not_a_directory) {
    error = readError;
  } else if (attributes) {
    if (auto bytes = ReadWholeFile(path, readError)) {
      if (auto parsed = ParseRegistryExport(*bytes)) {
        document = std::move(*parsed);
      } else {
        error = {1, RegistryFileCategory()};
      }
    } else {
      error = readError;
    }
  }
  AddProfileDefaults(document);
  return document;
}

}  // namespace

const std::error_category& RegistryFileCategory() {
  static const RegistryFileErrors category;
  return category;
}

RegistryQuery RegistryKey::QueryValue(std::string_view name, std::size_t bufferSize) const {
  RegistryQuery query;
  const auto found = values_.find(ToUpper(name));
  if (found == values_.end()) return query;
  const RegistryValue& value = found->second;
  query.type = value.type;
  switch (value.type) {
    case registry_type::kString:
    case registry_type::kExpandString:
    case 7:
      query.data = SystemCodePage().Encode(value.text);
      query.data.push_back('\0');
      break;
    case registry_type::kDword:
      for (int shift = 0; shift < 32; shift += 8) {
        query.data.push_back(static_cast<char>((value.number >> shift) & 0xFF));
      }
      break;
    default:
      query.data = value.text;
      break;
  }
  if (query.data.size() > bufferSize) {
    query.status = registry_status::kMoreData;
    query.data.clear();
    return query;
  }
  query.status = registry_status::kSuccess;
  return query;
}

std::optional<RegistryKey> OpenRegistryKey(RegistryHive hive, std::string_view keyPath,
                                           std::error_code& error) {
  error.clear();
  if (hive != RegistryHive::CurrentUser) return std::nullopt;
  std::string key = std::string(kCurrentUser) + ToUpper(keyPath);
  while (!key.empty() && key.back() == '\\') key.pop_back();
  std::error_code loadError;
  RegistryDocument document = LoadDocument(loadError);
  const auto found = document.find(key);
  if (found == document.end()) {
    error = loadError;
    return std::nullopt;
  }
  return RegistryKey(std::move(found->second));
}

}  // namespace ovr::platform
