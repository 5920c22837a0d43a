// The directories by kind: program, per-user data and log directory, and the Windows directory.
#include "env/directories.h"

#include "env/isolated_user_data.h"
#include "support/recording_message_box.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace ovr::env {
namespace {

using test::IsolatedUserData;
using test::RegString;
using testing::PathExists;

// Writes a registry file whose only key is the shell folders key, holding one AppData value.
// RegString escapes backslashes and quotes, so a Windows-style path lands in the file as regedit
// would write it.
void SetAppData(const IsolatedUserData& user, std::string_view appData) {
  user.WriteRegistry("[" + std::string(test::kShellFoldersKey) + "]\r\n\"AppData\"=" +
                     RegString(appData) + "\r\n");
}

TEST(GetDirectory, UnlistedKindsAreEmpty) {
  IsolatedUserData user;
  // Zero, negative numbers and kinds outside the listed ones each yield an empty string rather
  // than a directory.
  for (const int kind : {0, -1, 3, 9, 11, 26}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(GetDirectory(kind), "");
  }
}

TEST(GetDirectory, ProgramDirectoryIsTheSettingWithSeparator) {
  IsolatedUserData user;
  // The program directory from the places setting comes back with one '/' appended.
  EXPECT_EQ(GetDirectory(kProgramDirectory), user.ProgramDirectory() + "/");
}

TEST(GetDirectory, ProgramDirectoryWithoutSettingIsWhereTheBinaryLies) {
  IsolatedUserData user;
  platform::Places places = platform::CurrentPlaces();
  // Clearing the setting makes GetDirectory fall back to the directory of the running binary.
  places.programDirectory.reset();
  testing::ScopedPlaces unset(places);
  // realpath resolves the /proc link to an absolute path in a buffer it allocates, which std::free
  // releases once the text is copied.
  char* executable = ::realpath("/proc/self/exe", nullptr);
  ASSERT_NE(executable, nullptr);
  std::string directory = executable;
  std::free(executable);
  // Erasing after the last '/' keeps the trailing separator, e.g. "/opt/bin/tool" becomes
  // "/opt/bin/", the form GetDirectory returns.
  directory.erase(directory.rfind('/') + 1);
  EXPECT_EQ(GetDirectory(kProgramDirectory), directory);
}

TEST(GetDirectory, UserDataAndLogDirectoriesFollowTheAppDataValue) {
  struct Case {
    std::string appData;
    std::string appDataDir;
    std::string userData;
    std::string log;
  };
  // A '/' is added only when the value lacks a trailing separator of either kind, so
  // "C:\\Users\\x\\" keeps its backslash and gets no '/'. The user data and log directories then
  // append their subdirectory names with '/'.
  const Case cases[] = {
      {"/home/x/AppData/Roaming", "/home/x/AppData/Roaming/", "/home/x/AppData/Roaming/Orvanta/",
       "/home/x/AppData/Roaming/Orvanta/Log/"},
      {"/home/x/AppData/Roaming/", "/home/x/AppData/Roaming/", "/home/x/AppData/Roaming/Orvanta/",
       "/home/x/AppData/Roaming/Orvanta/Log/"},
      {"C:\\Users\\x\\AppData\\Roaming", "C:\\Users\\x\\AppData\\Roaming/",
       "C:\\Users\\x\\AppData\\Roaming/Orvanta/", "C:\\Users\\x\\AppData\\Roaming/Orvanta/Log/"},
      {"C:\\Users\\x\\", "C:\\Users\\x\\", "C:\\Users\\x\\Orvanta/", "C:\\Users\\x\\Orvanta/Log/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.appData);
    // A fresh IsolatedUserData for each case keeps each registry file and data home apart.
    IsolatedUserData user;
    SetAppData(user, c.appData);
    EXPECT_EQ(GetUserAppDataDir(), c.appDataDir);
    EXPECT_EQ(GetDirectory(kUserDataDirectory), c.userData);
    EXPECT_EQ(GetDirectory(kLogDirectory), c.log);
  }
}

TEST(GetDirectory, EmptyAppDataFallsBackToTheProgramDirectory) {
  IsolatedUserData user;
  SetAppData(user, "");
  testing::ScopedRecordingMessageBox box;
  EXPECT_EQ(GetUserAppDataDir(), "");
  // With an empty AppData value, user data falls back to the program directory, and the log to its
  // Log subdirectory.
  EXPECT_EQ(GetDirectory(kUserDataDirectory), user.ProgramDirectory() + "/");
  EXPECT_EQ(GetDirectory(kLogDirectory), user.ProgramDirectory() + "/Log/");
  // The lookup reads silently: nothing is logged, neither beside the program nor elsewhere.
  EXPECT_FALSE(PathExists(user.ProgramDirectory()));
  // The lookup creates neither the program directory nor the data home.
  EXPECT_FALSE(PathExists(user.DataHome()));
  EXPECT_TRUE(box->shown().empty());
}

TEST(GetDirectory, AppDataAbsentFromTheFileIsTheUsersDataDirectory) {
  IsolatedUserData user;
  // The file holds a key but no shell folders key, so AppData is absent altogether rather than
  // empty. The XDG data home set by IsolatedUserData then takes its place.
  user.WriteRegistry("[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\Test]\r\n\"x\"=\"1\"\r\n");
  EXPECT_EQ(GetUserAppDataDir(), user.DataHome() + "/");
  EXPECT_EQ(GetDirectory(kLogDirectory), user.LogDirectory());
  // Computing the path neither checks nor creates the directory.
  EXPECT_FALSE(PathExists(user.DataHome()));
}

TEST(GetWindowsDir, IsTheSettingWithSeparator) {
  IsolatedUserData user;
  // The isolated setting has no trailing '/', so one is appended.
  EXPECT_EQ(GetWindowsDir(), user.WindowsDirectory() + "/");
  platform::Places places = platform::CurrentPlaces();
  // A setting that already ends in '/' is returned unchanged, not doubled.
  places.windowsDirectory = "/etc/ovr/";
  testing::ScopedPlaces withSeparator(places);
  EXPECT_EQ(GetWindowsDir(), "/etc/ovr/");
}

}  // namespace
}  // namespace ovr::env
