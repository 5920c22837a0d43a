// The file-backed registry: opening keys and querying values as the ANSI interface does.
#include "platform/registry.h"

#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/places.h"
#include "platform/registry_export.h"
#include "platform/text.h"

#include <chrono>
#include <memory>
#include <mutex>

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
void AddProfileDefaults(std::map<std::string, RegistryValue>& shellFolders) {
  if (shellFolders.find("APPDATA") == shellFolders.end()) {
    RegistryValue appData;
    appData.type = registry_type::kString;
    appData.text = UserDataDirectory();
    shellFolders.emplace("APPDATA", std::move(appData));
  }
}

// A file whose time is this close to the moment it was looked at may change again without
// its time moving: time stamps tick as coarsely as a jiffy on Linux and two seconds on FAT,
// so a write of the same size within the tick would look like no change. Such a file is
// parsed but not kept.
constexpr std::chrono::seconds kTimeStampTick{2};

bool Settled(const FileIdentity& identity, std::chrono::system_clock::time_point before) {
  const auto tickAgo = std::chrono::duration_cast<std::chrono::nanoseconds>(
      (before - kTimeStampTick).time_since_epoch());
  return identity.modifiedNanoseconds <= tickAgo.count();
}

// The registry file as last parsed, with what tells that version of it apart. A REGEDIT4
// file is text in the code page, so its parse holds only while the code page does.
struct ParsedFile {
  std::string path;
  FileIdentity identity;
  std::string codePage;
  std::shared_ptr<const RegistryDocument> document;  // null: not an export file
};

std::mutex& ParsedFileMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<ParsedFile>& LastParsedFile() {
  static std::optional<ParsedFile> parsed;
  return parsed;
}

// The parsed file at `path`. A run opens many keys and a registry file may be large, so the
// file is read once and again only when it is another file, of another size or time, or
// the code page changed. Null with `error` set when it cannot be read or does not parse.
std::shared_ptr<const RegistryDocument> ParsedRegistryFile(const std::string& path, std::error_code& error) {
  const auto before = std::chrono::system_clock::now();
  const auto identity = IdentityOf(path);
  const std::string codePage = SystemCodePage().Name();
  const std::lock_guard lock(ParsedFileMutex());
  auto& last = LastParsedFile();
  if (identity && last && last->path == path && last->identity == *identity && last->codePage == codePage) {
    if (!last->document) error = {1, RegistryFileCategory()};
    return last->document;
  }
  last.reset();
  std::error_code readError;
  const auto bytes = ReadWholeFile(path, readError);
  if (!bytes) {
    error = readError;
    return nullptr;
  }
  std::shared_ptr<const RegistryDocument> document;
  if (auto parsed = ParseRegistryExport(*bytes)) {
    document = std::make_shared<const RegistryDocument>(std::move(*parsed));
  } else {
    error = {1, RegistryFileCategory()};
  }
  if (identity && Settled(*identity, before)) last = ParsedFile{path, *identity, codePage, document};
  return document;
}

// The values of a key in the registry file; no value when the file has no such key, with
// `error` set when the file could not be read.
std::optional<std::map<std::string, RegistryValue>> KeyInFile(const std::string& key, std::error_code& error) {
  const std::string& path = CurrentPlaces().registryFile;
  std::error_code readError;
  const auto attributes = GetFileAttributes(path, readError);
  // Only a file that is not there means "no registry"; one that cannot be reached is an error.
  if (!attributes) {
    if (readError != std::errc::no_such_file_or_directory && readError != std::errc::not_a_directory) {
      error = readError;
    }
    return std::nullopt;
  }
  const auto document = ParsedRegistryFile(path, error);
  if (!document) return std::nullopt;
  const auto found = document->find(key);
  if (found == document->end()) return std::nullopt;
  return found->second;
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
  auto values = KeyInFile(key, loadError);
  if (key == kShellFolders) {
    if (!values) values.emplace();
    AddProfileDefaults(*values);
  }
  if (!values) {
    error = loadError;
    return std::nullopt;
  }
  return RegistryKey(std::move(*values));
}

}  // namespace ovr::platform
