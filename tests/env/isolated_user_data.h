// A private user data directory, registry file and program directory for one test, so that
// the error log a test reads holds only its own lines.
#pragma once

#include "platform/places.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"

#include <string>
#include <string_view>
#include <vector>

namespace ovr::env::test {

inline constexpr std::string_view kRegistryHeader = "Windows Registry Editor Version 5.00\r\n\r\n";
inline constexpr std::string_view kShellFoldersKey =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// A quoted string value as regedit writes it: backslashes and quotes escaped.
inline std::string RegString(std::string_view value) {
  std::string quoted = "\"";
  for (const char c : value) {
    if (c == '\\' || c == '"') quoted.push_back('\\');
    quoted.push_back(c);
  }
  return quoted + "\"";
}

class IsolatedUserData {
 public:
  // `dataHome` is relative to the temporary directory; it is not created.
  explicit IsolatedUserData(std::string_view dataHome = "data")
      : dataHome_(dir_ / dataHome),
        environment_("XDG_DATA_HOME", dataHome_.c_str()),
        places_(MakePlaces(dir_)) {}

  const testing::TempDir& dir() const { return dir_; }
  const std::string& DataHome() const { return dataHome_; }
  std::string LogDirectory() const { return dataHome_ + "/Orvanta/Log/"; }
  std::string LogFile(std::string_view name = "OVRoleStat_.log") const {
    return LogDirectory() + std::string(name);
  }
  std::string RegistryFile() const { return dir_ / "registry.reg"; }
  std::string ProgramDirectory() const { return dir_ / "program"; }
  std::string WindowsDirectory() const { return dir_ / "windows"; }

  // Writes the registry file: the export header followed by `body` (keys and values).
  void WriteRegistry(std::string_view body) const {
    dir_.WriteFile("registry.reg", std::string(kRegistryHeader) + std::string(body));
  }

  // The texts of the log lines, each without its time stamp and " - ".
  std::vector<std::string> LoggedTexts(std::string_view name = "OVRoleStat_.log") const {
    const std::string content = testing::ReadFile(LogFile(name));
    std::vector<std::string> texts;
    std::size_t start = 0;
    while (start < content.size()) {
      auto end = content.find("\r\n", start);
      if (end == std::string::npos) end = content.size();
      const std::string line = content.substr(start, end - start);
      const auto dash = line.find(" - ");
      texts.push_back(dash == std::string::npos ? line : line.substr(dash + 3));
      start = end + 2;
    }
    return texts;
  }

 private:
  static platform::Places MakePlaces(const testing::TempDir& dir) {
    // The language texts stay where they were, so that messages read as the user sees them.
    platform::Places places;
    places.languageDirectory = platform::LanguageDirectories().front();
    places.windowsDirectory = dir / "windows";
    places.registryFile = dir / "registry.reg";
    places.programDirectory = dir / "program";
    return places;
  }

  testing::TempDir dir_;
  std::string dataHome_;
  testing::ScopedEnvironment environment_;
  testing::ScopedPlaces places_;
};

}  // namespace ovr::env::test
