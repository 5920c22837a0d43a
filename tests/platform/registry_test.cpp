// The file-backed registry: opening keys, querying values as the ANSI interface does, and
// the profile's application-data folder.
#include "platform/registry.h"

#include "support/file_fixtures.h"
#include "platform/places.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"
#include "support/unprivileged_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace ovr::platform {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using ovr::testing::ScopedEnvironment;

// The key whose AppData value is answered even when no registry file exists, from the registry
// file if it sets AppData and otherwise from XDG_DATA_HOME or HOME, as the tests below show.
constexpr const char* kShellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
// The trailing backslash is deliberate: the file's section names the key without one, so every
// lookup through this constant also checks that a trailing "\" is ignored.
constexpr const char* kSettingsKey = "Software\\Orvanta\\WF\\ZA2000\\";
// Default buffer size for queries: 1024 bytes holds a string of at most 1023 code-page bytes plus
// its terminating NUL.
constexpr std::size_t kBufferSize = 1024;

// Opens the settings key; says whether a key came back and with which error.
std::string OpenSettingsKey() {
  // Returns text rather than a key so the unprivileged tests can compare run.seen with a single
  // string such as "no key, permission denied".
  std::error_code error;
  const bool opened = OpenRegistryKey(RegistryHive::CurrentUser, kSettingsKey, error).has_value();
  return std::string(opened ? "key" : "no key") + ", " + ovr::testing::ErrorName(error);
}

// Each test gets a fresh temporary directory. The registry file path points into it, although the
// file exists only once WriteRegistry runs. XDG_DATA_HOME points to an absolute folder in it, so
// the AppData fallback is always temp_/xdg-data.
class Registry : public ::testing::Test {
 protected:
  // Copies the current places and changes only the registry file, so every other place keeps its
  // value.
  static Places WithRegistryFile(const std::string& path) {
    Places places = CurrentPlaces();
    places.registryFile = path;
    return places;
  }

  // Always writes the one name the fixture points at, so each call replaces the previous content;
  // the reload tests depend on this.
  std::string WriteRegistry(std::string_view bytes) { return temp_.WriteFile("registry.reg", bytes); }
  // A registry file with the one setting "v" of the settings key, in place of the last.
  std::string WriteSetting(std::string_view value) {
    // The value is placed between quotes without escaping, so it must hold no quote or backslash.
    return WriteRegistry("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n\"v\"=\"" +
                         std::string(value) + "\"\r\n");
  }

  // The value as the ANSI query interface hands it out, with the key opened first.
  RegistryQuery Query(std::string_view keyPath, std::string_view name, std::size_t bufferSize = kBufferSize) {
    // Uses EXPECT, not ASSERT, because the helper returns a value; on failure it returns an empty
    // RegistryQuery, so the caller's own checks fail as well.
    std::error_code error;
    const auto key = OpenRegistryKey(RegistryHive::CurrentUser, keyPath, error);
    EXPECT_TRUE(key.has_value()) << keyPath << ": " << error.message();
    EXPECT_FALSE(error) << keyPath;
    // Opening and querying happen on each call, so every Query sees the file as it is now, subject
    // to the reload rules tested further down.
    return key ? key->QueryValue(name, bufferSize) : RegistryQuery{};
  }

  // Must be declared before places_ and dataHome_: members are initialised in declaration order,
  // and both of their initialisers use temp_.
  ovr::testing::TempDir temp_;
  ovr::testing::ScopedPlaces places_{WithRegistryFile(temp_ / "registry.reg")};
  ScopedEnvironment dataHome_{"XDG_DATA_HOME", (temp_ / "xdg-data").c_str()};
};

TEST_F(Registry, WithoutAFileEveryKeyIsMissingWithoutError) {
  for (const char* path : {kSettingsKey, "Software", "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer", ""}) {
    // Pre-set to an error so the test shows that OpenRegistryKey clears the error on a plain
    // absence rather than leaving it untouched; the empty path "" is covered too.
    std::error_code error = std::make_error_code(std::errc::io_error);
    EXPECT_FALSE(OpenRegistryKey(RegistryHive::CurrentUser, path, error).has_value()) << path;
    EXPECT_FALSE(error) << path << ": " << error.message();
  }
}

TEST_F(Registry, APathThatCannotHoldAFileIsNoFileEither) {
  const std::string plainFile = temp_.WriteFile("plain-file", "x");
  // The registry path runs through a regular file, so no file can exist there; the test expects
  // this to count as absence, not as an error.
  ovr::testing::ScopedPlaces places(WithRegistryFile(plainFile + "/registry.reg"));
  std::error_code error;
  EXPECT_FALSE(OpenRegistryKey(RegistryHive::CurrentUser, kSettingsKey, error).has_value());
  EXPECT_FALSE(error) << error.message();
  // The AppData fallback still answers while the broken path is in effect.
  EXPECT_EQ(Query(kShellFolders, "AppData").data, (temp_ / "xdg-data") + '\0');
}

TEST_F(Registry, WithoutAFileTheProfileStillHasAnApplicationDataFolder) {
  // The data carries a trailing NUL, counted in its size, as the ANSI interface hands strings out.
  const RegistryQuery query = Query(kShellFolders, "AppData");
  EXPECT_EQ(query.status, registry_status::kSuccess);
  EXPECT_EQ(query.type, registry_type::kString);
  EXPECT_EQ(query.data, (temp_ / "xdg-data") + '\0');
  // The key and the value name are found without regard to case, with or without "\" at the end.
  EXPECT_EQ(Query("software\\microsoft\\windows\\currentversion\\explorer\\shell folders\\", "APPDATA").data,
            (temp_ / "xdg-data") + '\0');
  // Only AppData is supplied without a file; any other name in this key is kNotFound.
  EXPECT_EQ(Query(kShellFolders, "Personal").status, registry_status::kNotFound);
}

TEST_F(Registry, TheApplicationDataFolderFallsBackToTheHomeDirectory) {
  ScopedEnvironment home("HOME", "/home/typist");
  // Unset (nullptr), empty and relative XDG_DATA_HOME are all ignored, and each falls back to
  // $HOME/.local/share.
  for (const char* dataHome : {static_cast<const char*>(nullptr), "", "relative/data"}) {
    ScopedEnvironment setting("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(Query(kShellFolders, "AppData").data, "/home/typist/.local/share\0"s)
        << (dataHome ? dataHome : "(unset)");
  }
}

TEST_F(Registry, TheFileCanSetTheApplicationDataFolderItself) {
  // A .reg string doubles each backslash; the query returns single backslashes, and the file's
  // value wins over the XDG fallback.
  WriteRegistry(
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\r\n"
      "\"AppData\"=\"C:\\\\Users\\\\x\\\\AppData\\\\Roaming\"\r\n");
  EXPECT_EQ(Query(kShellFolders, "AppData").data, "C:\\Users\\x\\AppData\\Roaming\0"s);
}

TEST_F(Registry, AShellFoldersKeyWithoutAppDataStillAnswersIt) {
  // The file defines Shell Folders but not AppData: the fallback still supplies AppData, while
  // Personal comes from the file.
  WriteRegistry(
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\r\n"
      "\"Personal\"=\"/home/typist/Documents\"\r\n");
  EXPECT_EQ(Query(kShellFolders, "AppData").data, (temp_ / "xdg-data") + '\0');
  EXPECT_EQ(Query(kShellFolders, "Personal").data, "/home/typist/Documents\0"s);
}

// One value per kind. The default value is reached with the name "" (the file's "@"), and names
// match without regard to case. A DWORD comes out as four little-endian bytes (0x100 gives 00 01
// 00 00). A hex(2) UTF-16 string is converted to the code page with "%TMP%" left unexpanded and
// embedded NULs kept. Binary data is copied with no terminator added.
TEST_F(Registry, QueryValueFillsTheBufferAsTheAnsiInterfaceDoes) {
  WriteRegistry(
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n"
      "@=\"default\"\r\n"
      "\"Name\"=\"M\xC3\xBCller \xE2\x82\xAC \xE4\xB8\xAD\"\r\n"
      "\"Empty\"=\"\"\r\n"
      "\"Number\"=dword:00000100\r\n"
      "\"AllBits\"=dword:ffffffff\r\n"
      "\"Expand\"=hex(2):25,00,54,00,4d,00,50,00,25,00,00,00\r\n"
      "\"WithNul\"=hex(2):61,00,00,00,62,00,00,00\r\n"
      "\"Binary\"=hex:01,00,ff\r\n");
  // In the expected data, characters of Name are converted to windows-1252 bytes, and one with no
  // windows-1252 form becomes "?".
  ovr::testing::ScopedCodePage codePage("windows-1252");
  struct Case {
    const char* name;
    std::uint32_t type;
    std::string data;
  } cases[] = {
      {"", registry_type::kString, "default\0"s},
      {"Name", registry_type::kString, "M\xFCller \x80 ?\0"s},
      {"NAME", registry_type::kString, "M\xFCller \x80 ?\0"s},
      {"Empty", registry_type::kString, "\0"s},
      {"Number", registry_type::kDword, "\x00\x01\x00\x00"s},
      {"AllBits", registry_type::kDword, "\xFF\xFF\xFF\xFF"s},
      {"Expand", registry_type::kExpandString, "%TMP%\0"s},
      {"WithNul", registry_type::kExpandString, "a\0b\0"s},
      {"Binary", registry_type::kBinary, "\x01\x00\xFF"s},
  };
  for (const auto& c : cases) {
    const RegistryQuery query = Query(kSettingsKey, c.name);
    EXPECT_EQ(query.status, registry_status::kSuccess) << c.name;
    EXPECT_EQ(query.type, c.type) << c.name;
    EXPECT_EQ(query.data, c.data) << c.name;
  }
  // A missing value reports kNotFound and leaves data empty.
  const RegistryQuery missing = Query(kSettingsKey, "Missing");
  EXPECT_EQ(missing.status, registry_status::kNotFound);
  EXPECT_TRUE(missing.data.empty());
}

TEST_F(Registry, QueryValueWritesStringsInTheSystemCodePage) {
  WriteRegistry("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n\"Sign\"=\"\xE2\x82\xAC\"\r\n");
  // The euro sign comes out as 0xA4 here but as 0x80 under windows-1252 in the previous test, so
  // the conversion follows the current code page.
  ovr::testing::ScopedCodePage codePage("ISO-8859-15");
  EXPECT_EQ(Query(kSettingsKey, "Sign").data, "\xA4\0"s);
}

// The size is checked after conversion and includes the NUL. 1023 bytes plus NUL gives 1024, which
// fits. 1024 plus NUL gives 1025, which yields kMoreData with the type still set and no data.
// Umlauts are 2046 UTF-8 bytes but only 1023 code-page bytes, so they fit.
TEST_F(Registry, AStringMustFitTheBufferWithItsTerminator) {
  const std::string fits(1023, 'a');
  const std::string tooLong(1024, 'b');
  const std::string umlauts = [] {
    std::string text;
    for (int i = 0; i < 1023; ++i) text += "\xC3\xBC";  // one code-page byte each
    return text;
  }();
  WriteRegistry("Windows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n"
                "\"Fits\"=\"" + fits + "\"\r\n\"TooLong\"=\"" + tooLong + "\"\r\n\"Umlauts\"=\"" + umlauts + "\"\r\n");
  const RegistryQuery whole = Query(kSettingsKey, "Fits");
  EXPECT_EQ(whole.status, registry_status::kSuccess);
  EXPECT_EQ(whole.data, fits + '\0');
  const RegistryQuery cut = Query(kSettingsKey, "TooLong");
  EXPECT_EQ(cut.status, registry_status::kMoreData);
  EXPECT_EQ(cut.type, registry_type::kString);
  EXPECT_TRUE(cut.data.empty());
  EXPECT_EQ(Query(kSettingsKey, "Umlauts").status, registry_status::kSuccess);
  // A 1025-byte buffer is exactly enough for TooLong plus its terminator.
  EXPECT_EQ(Query(kSettingsKey, "TooLong", 1025).status, registry_status::kSuccess);
}

TEST_F(Registry, ADwordNeedsFourBytes) {
  WriteRegistry("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n\"Number\"=dword:0000000a\r\n");
  // Dword 0x0a in little-endian order; a DWORD gets no terminator, so four bytes are enough and
  // three give kMoreData.
  EXPECT_EQ(Query(kSettingsKey, "Number", 4).data, "\x0a\0\0\0"s);
  EXPECT_EQ(Query(kSettingsKey, "Number", 3).status, registry_status::kMoreData);
}

TEST_F(Registry, AMissingKeyInAGoodFileIsAPlainAbsence) {
  WriteRegistry("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n\"v\"=\"x\"\r\n"
                "[HKEY_LOCAL_MACHINE\\Software\\Orvanta\\WF\\Machine]\r\n\"v\"=\"x\"\r\n");
  // A sibling key, a subkey of a present key, and a key that exists only in another hive's section
  // are all absent without an error.
  for (const char* path : {"Software\\Orvanta\\WF\\Other", "Software\\Orvanta\\WF\\ZA2000\\Sub",
                           "Software\\Orvanta\\WF\\Machine"}) {
    std::error_code error;
    EXPECT_FALSE(OpenRegistryKey(RegistryHive::CurrentUser, path, error).has_value()) << path;
    EXPECT_FALSE(error) << path;
  }
  // Path and value name both match without regard to case.
  EXPECT_EQ(Query("SOFTWARE\\ORVANTA\\WF\\ZA2000", "V").data, "x\0"s);
}

TEST_F(Registry, OnlyTheCurrentUsersHiveIsAnswered) {
  WriteRegistry("REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\Software\\Orvanta]\r\n\"v\"=\"x\"\r\n"
                "[HKEY_CURRENT_USER\\Software\\Orvanta]\r\n\"v\"=\"x\"\r\n");
  std::error_code error;
  // A hive value other than RegistryHive::CurrentUser, built from a raw number. The test expects
  // even the Shell Folders key, which CurrentUser answers without any file, to be refused for it.
  const auto localMachine = static_cast<RegistryHive>(0x80000002);
  EXPECT_FALSE(OpenRegistryKey(localMachine, "Software\\Orvanta", error).has_value());
  EXPECT_FALSE(OpenRegistryKey(localMachine, kShellFolders, error).has_value());
  EXPECT_TRUE(OpenRegistryKey(RegistryHive::CurrentUser, "Software\\Orvanta", error).has_value());
}

TEST_F(Registry, ReadsTheFileAgainOnlyWhenItsSizeOrTimeChanged) {
  // Times are set an hour back so they count as settled; the next test shows that a time from just
  // now is not trusted.
  const auto anHourAgo = std::filesystem::file_time_type::clock::now() - 1h;
  struct Step {
    const char* what;
    const char* value;  // written before the step
    std::chrono::seconds modified;  // after an hour ago
    const char* expected;
  } steps[] = {
      {"first open", "old", 0s, "old"},
      {"same size and time: taken as unchanged", "new", 0s, "old"},
      {"another time", "new", 1s, "new"},
      {"another size", "newer", 1s, "newer"},
      {"neither changed", "other", 1s, "newer"},
  };
  // Step by step: "old" and "new" are both 3 bytes with the same time, so the cached "old" stays.
  // A time 1s later forces a reread. "newer" (5 bytes) changes the size. "other" is also 5 bytes
  // with the same time, so "newer" stays.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const std::string path = WriteSetting(step.value);
    std::filesystem::last_write_time(path, anHourAgo + step.modified);
    EXPECT_EQ(Query(kSettingsKey, "v").data, step.expected + "\0"s);
  }
}

TEST_F(Registry, ReadsAFileChangedJustNowAgainThoughSizeAndTimeStayed) {
  // A change within the file system's time-stamp tick leaves the time as it was.
  const auto now = std::filesystem::file_time_type::clock::now();
  // "old" and "new" have equal length and get the same time, so only the recency of that time can
  // make the second query read the file again.
  std::filesystem::last_write_time(WriteSetting("old"), now);
  EXPECT_EQ(Query(kSettingsKey, "v").data, "old\0"s);
  std::filesystem::last_write_time(WriteSetting("new"), now);
  EXPECT_EQ(Query(kSettingsKey, "v").data, "new\0"s);
}

TEST_F(Registry, ReadsTheFileAgainInAnotherCodePage) {
  // "\xE4" is "ä" in windows-1252 and a Cyrillic letter in windows-1251, which has no "ä".
  const std::string path = WriteSetting("\xE4");
  // An old time, so neither size nor time explains the reread checked below.
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - 1h);
  EXPECT_EQ(Query(kSettingsKey, "v").data, "\xE4\0"s);
  ovr::testing::ScopedCodePage cyrillic("windows-1251");
  // The byte comes back as 0xE4 under both code pages. That would fail if the text decoded under
  // windows-1252 were reused, since windows-1251 has no "ä"; so a code-page change forces a
  // reread.
  EXPECT_EQ(Query(kSettingsKey, "v").data, "\xE4\0"s);
}

TEST_F(Registry, AFileWithoutHeaderIsAnError) {
  // Without the header line the file is refused as a whole, and the error belongs to
  // RegistryFileCategory with a non-empty message.
  WriteRegistry("[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n\"v\"=\"x\"\r\n");
  std::error_code error;
  EXPECT_FALSE(OpenRegistryKey(RegistryHive::CurrentUser, kSettingsKey, error).has_value());
  EXPECT_EQ(&error.category(), &RegistryFileCategory());
  EXPECT_FALSE(error.message().empty());
  // The profile's folder is still there.
  EXPECT_EQ(Query(kShellFolders, "AppData").data, (temp_ / "xdg-data") + '\0');
}

TEST_F(Registry, ARegistryFileThatCannotBeReadIsAnError) {
  const std::string directory = temp_.MakeDirectories("directory.reg");
  const std::string fifo = ovr::testing::MakeFifo(temp_ / "fifo.reg");
  // Held while the FIFO is opened, since opening a FIFO for reading blocks until a writer appears.
  ovr::testing::BlockingWatchdog watchdog;
  for (const std::string& path : {directory, fifo}) {
    ovr::testing::ScopedPlaces places(WithRegistryFile(path));
    std::error_code error;
    EXPECT_FALSE(OpenRegistryKey(RegistryHive::CurrentUser, kSettingsKey, error).has_value()) << path;
    // Unlike a path through a plain file, a directory or FIFO at the registry path is an error,
    // not an absence.
    EXPECT_TRUE(error) << path;
  }
}

TEST_F(Registry, AnUnreadableRegistryFileIsAnError) {
  const std::string path = WriteRegistry("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n");
  // Mode 0 denies reading only to unprivileged users, so the check runs through
  // RunWithoutPrivileges and is skipped when no such run is possible.
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  const auto run = ovr::testing::RunWithoutPrivileges(temp_.path(), OpenSettingsKey);
  if (!run.seen) GTEST_SKIP() << run.whyNot;
  EXPECT_EQ(*run.seen, "no key, permission denied");
}

TEST_F(Registry, ARegistryFileInADirectoryWithoutAccessIsAnError) {
  const std::string directory = temp_.MakeDirectories("closed");
  const std::string path = temp_.WriteFile("closed/registry.reg",
                                           "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n");
  // The file itself is readable, but the closed directory makes it unreachable; this yields the
  // same "permission denied" as an unreadable file.
  ASSERT_EQ(::chmod(directory.c_str(), 0), 0);
  ovr::testing::ScopedPlaces places(WithRegistryFile(path));
  const auto run = ovr::testing::RunWithoutPrivileges(temp_.path(), OpenSettingsKey);
  if (!run.seen) GTEST_SKIP() << run.whyNot;
  EXPECT_EQ(*run.seen, "no key, permission denied");
}

}  // namespace
}  // namespace ovr::platform
