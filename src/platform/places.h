// Settings that stand in for the Windows places the plug-in asks for: the Windows
// directory, the program directory, the registry file, the user's data directory.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ovr::platform {

struct Places {
  // Where bare INI file names live. OVROLESTAT_WINDOWS_DIR, else the user's configuration
  // directory for this application ($XDG_CONFIG_HOME/ovrolestat, ~/.config/ovrolestat).
  std::string windowsDirectory;
  // The registry export file. OVROLESTAT_REGISTRY, else registry.reg in the user's
  // configuration directory for this application.
  std::string registryFile;
  // The directory of the loaded binary or library; set only by hosts and tests that need
  // another one.
  std::optional<std::string> programDirectory;
  // Where the language files lie. OVROLESTAT_LANG_DIR, else "lang" beside the program, then
  // the installed share directory.
  std::optional<std::string> languageDirectory;
};

// The places in force: read from the environment on first use.
const Places& CurrentPlaces();
void SetPlaces(Places places);

// The directory of the binary or library that holds this code, without trailing separator.
std::string LoadedBinaryDirectory();
// CurrentPlaces().programDirectory, else LoadedBinaryDirectory().
std::string ProgramDirectory();

// The directories searched for language files, in order: "lang" beside the binary (a build
// tree), "share/ovrolestat" under the prefix the binary is installed in, the configured
// installation directory.
std::vector<std::string> LanguageDirectories();

// The user's data directory ($XDG_DATA_HOME, else ~/.local/share), without trailing separator.
std::string UserDataDirectory();

}  // namespace ovr::platform
