// Settings that stand in for the Windows places.
#include "platform/places.h"

#include "platform/paths.h"

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace ovr::platform {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::string HomeDirectory() {
  std::string home = Environment("HOME");
  if (home.empty()) {
    if (const passwd* entry = ::getpwuid(::getuid())) home = entry->pw_dir;
  }
  return home.empty() ? std::string("/tmp") : home;
}

// An XDG base directory: the variable when it holds an absolute path, else home + fallback.
std::string XdgDirectory(const char* variable, const char* fallback) {
  const std::string value = Environment(variable);
  if (!value.empty() && value.front() == '/') return value;
  return JoinPath(HomeDirectory(), fallback);
}

Places PlacesFromEnvironment() {
  const std::string configuration = JoinPath(XdgDirectory("XDG_CONFIG_HOME", ".config"), "ovrolestat");
  Places places;
  places.windowsDirectory = Environment("OVROLESTAT_WINDOWS_DIR");
  if (places.windowsDirectory.empty()) places.windowsDirectory = configuration;
  if (const std::string language = Environment("OVROLESTAT_LANG_DIR"); !language.empty()) {
    places.languageDirectory = language;
  }
  places.registryFile = Environment("OVROLESTAT_REGISTRY");
  if (places.registryFile.empty()) places.registryFile = JoinPath(configuration, "registry.reg");
  return places;
}

std::optional<Places>& PlacesSlot() {
  static std::optional<Places> slot;
  return slot;
}

// The prefix of a binary installed in `directory`: "PREFIX/bin" for a program,
// "PREFIX/lib/ovhost/plugins" for the plug-in. No value for a binary elsewhere.
std::optional<std::string> InstallPrefixOf(std::string_view directory) {
  for (const std::string_view below : {std::string_view("/bin"), std::string_view("/lib/ovhost/plugins")}) {
    if (directory.size() > below.size() && directory.ends_with(below)) {
      return std::string(directory.substr(0, directory.size() - below.size()));
    }
  }
  return std::nullopt;
}

}  // namespace

const Places& CurrentPlaces() {
  auto& slot = PlacesSlot();
  if (!slot) slot = PlacesFromEnvironment();
  return *slot;
}

void SetPlaces(Places places) { PlacesSlot() = std::move(places); }

std::string LoadedBinaryDirectory() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&LoadedBinaryDirectory), &info) == 0 || info.dli_fname == nullptr) {
    return {};
  }
  std::string path = info.dli_fname;
  if (path.find('/') == std::string::npos) {
    // The main program may be named without a directory: ask the system for its path.
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return {};
    path.assign(buffer, static_cast<std::size_t>(length));
  }
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved != nullptr) {
    path = resolved;
    std::free(resolved);
  }
  const auto separator = path.rfind('/');
  return separator == std::string::npos ? std::string() : path.substr(0, separator == 0 ? 1 : separator);
}

std::string ProgramDirectory() {
  const auto& places = CurrentPlaces();
  return places.programDirectory ? *places.programDirectory : LoadedBinaryDirectory();
}

std::vector<std::string> LanguageDirectories() {
  if (const auto& configured = CurrentPlaces().languageDirectory) return {*configured};
  const std::string program = ProgramDirectory();
  std::vector<std::string> directories = {JoinPath(program, "lang")};
  // Installed, the files lie under the prefix, wherever that is: found relative to the binary.
  if (const auto prefix = InstallPrefixOf(program)) directories.push_back(JoinPath(*prefix, "share/ovrolestat"));
  directories.push_back(OVR_INSTALL_DATA_DIR);
  return directories;
}

std::string UserDataDirectory() { return XdgDirectory("XDG_DATA_HOME", ".local/share"); }

}  // namespace ovr::platform
