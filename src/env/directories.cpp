// The directories the plug-in keeps outside the dictation tree.
#include "env/directories.h"

#include "env/file_helpers.h"
#include "env/registry_access.h"
#include "platform/places.h"

namespace ovr::env {

// The platform's Windows directory, with a trailing separator added.
std::string GetWindowsDir() { return AddBackslash(platform::CurrentPlaces().windowsDirectory); }

// A missing value yields an empty string, because AddBackslash leaves an empty path empty.
std::string GetUserAppDataDir() {
  return AddBackslash(RegistryGetValue(platform::RegistryHive::CurrentUser,
                                       "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\",
                                       "AppData"));
}

std::string GetDirectory(int kind) {
  switch (kind) {
    case kProgramDirectory:
      return AddBackslash(platform::ProgramDirectory());
    case kUserDataDirectory: {
      const std::string appData = GetUserAppDataDir();
      // With no AppData the program directory is used. Otherwise "...\AppData\Roaming\" becomes
      // "...\AppData\Roaming\Orvanta\".
      return appData.empty() ? GetDirectory(kProgramDirectory) : AddBackslash(appData + "Orvanta");
    }
    case kLogDirectory: {
      const std::string userData = GetDirectory(kUserDataDirectory);
      // The log directory is "Log\" under the user data directory. It is empty only when that
      // directory is empty.
      return userData.empty() ? std::string() : AddBackslash(userData + "Log");
    }
    default:
      return {};
  }
}

}  // namespace ovr::env
