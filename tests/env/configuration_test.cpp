// The settings store (INI file or registry by the marker file) and the INI readers and writer.
#include "env/configuration.h"
#include "env/isolated_user_data.h"
#include "env/language.h"
#include "env/warnings.h"
#include "ovpi/language_ids.h"
#include "support/file_fixtures.h"
#include "support/scoped_startup_values.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ovr::env {
namespace {

using test::IsolatedUserData;

// The choice between INI file and registry is made once per process, so the fixture forgets it
// before and after each test; otherwise one test's choice would hold for every later one.
class Configuration : public ::testing::Test {
 protected:
  Configuration() { ForgetSettingsStoreMode(); }
  ~Configuration() override { ForgetSettingsStoreMode(); }

  // Only the presence of the marker file counts, so it is written empty.
  void UseIniStore() { user.dir().WriteFile("program/reg.ov", ""); }
  void WriteSettingsIni(const std::string& content) { user.dir().WriteFile("windows/Orvanta.ini", content); }
  std::string WindowsFile(const std::string& name) const { return user.WindowsDirectory() + "/" + name; }

  // Each test gets its own user data directory, registry contents and log through this member.
  IsolatedUserData user;
};

TEST_F(Configuration, ReadsTheIniStoreWhenTheMarkerFileIsThere) {
  UseIniStore();
  // Section and key match without regard to case, with blanks around "="; a value that reads as a
  // nonzero number, such as -1 or "  2", is true, while 0 and "yes" are false even against a
  // default of true, and a missing key or section gives the default.
  struct Case {
    const char* content;
    bool defaultValue;
    bool expected;
  } cases[] = {
      {"[ZA2000]\r\nWithCirculate=1\r\n", false, true},
      {"[za2000]\r\nwithcirculate = -1\r\n", false, true},
      {"[ZA2000]\r\nWithCirculate=0\r\n", true, false},
      {"[ZA2000]\r\nWithCirculate=yes\r\n", true, false},
      {"[ZA2000]\r\nWithCirculate=  2\r\n", false, true},
      {"[ZA2000]\r\nOther=1\r\n", false, false},
      {"[ZA2000]\r\nOther=1\r\n", true, true},
      {"[Other]\r\nWithCirculate=1\r\n", false, false},
  };
  for (const auto& c : cases) {
    WriteSettingsIni(c.content);
    EXPECT_EQ(ReadBoolSetting("ZA2000", "WithCirculate", c.defaultValue), c.expected) << c.content;
  }
  EXPECT_TRUE(user.LoggedTexts().empty());  // the registry is never asked
}

// Without the marker the registry answers: its 1 wins over the INI's 0, and a value the registry
// lacks returns the default and leaves one error line in the log.
TEST_F(Configuration, ReadsTheRegistryOtherwiseAndLogsAMissingSetting) {
  user.WriteRegistry("[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n\"WithCirculate\"=dword:00000001\r\n");
  WriteSettingsIni("[ZA2000]\r\nWithCirculate=0\r\n");
  EXPECT_TRUE(ReadBoolSetting("ZA2000", "WithCirculate", false));
  EXPECT_FALSE(ReadBoolSetting("ZA2000", "Missing", false));
  EXPECT_EQ(user.LoggedTexts(), std::vector<std::string>{"ERROR (0): RegistryGetValueEx - <Unknown>"});
}

// The first read finds no marker and settles on the registry, reading its 0; the marker written
// afterwards changes nothing until ForgetSettingsStoreMode, after which the next read looks again
// and takes the INI's 1.
TEST_F(Configuration, DecidesTheStoreOnceForTheProcess) {
  user.WriteRegistry("[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\ZA2000]\r\n\"WithCirculate\"=dword:00000000\r\n");
  WriteSettingsIni("[ZA2000]\r\nWithCirculate=1\r\n");
  EXPECT_FALSE(ReadBoolSetting("ZA2000", "WithCirculate", false));
  UseIniStore();
  EXPECT_FALSE(ReadBoolSetting("ZA2000", "WithCirculate", false));
  ForgetSettingsStoreMode();
  EXPECT_TRUE(ReadBoolSetting("ZA2000", "WithCirculate", false));
}

TEST_F(Configuration, WritesTheAbsoluteValueAndKeepsEveryOtherLine) {
  const std::string file = WindowsFile("local.ini");
  user.dir().WriteFile("windows/local.ini", "; kept comment\r\n[Other]\r\nA=1\r\n\r\n[OVRoleStat.ctrlOVRoleStat]\r\nX=y\r\n");
  // -1 is written as 1, its absolute value.
  EXPECT_TRUE(WriteINIInteger("OVRoleStat.ctrlOVRoleStat", "SettingsCopied", -1, file));
  // The second call names the same section and key in other case: it replaces the first call's
  // line, in its own spelling, rather than adding a second one, and the comment, blank line and
  // other section stay.
  EXPECT_TRUE(WriteINIInteger("ovrolestat.CTRLOVROLESTAT", "settingscopied", -1, file));
  EXPECT_EQ(testing::ReadFile(file),
            "; kept comment\r\n[Other]\r\nA=1\r\n\r\n[OVRoleStat.ctrlOVRoleStat]\r\nX=y\r\nsettingscopied=1\r\n");
  // A bare name lands in the Windows directory; a missing file is created.
  EXPECT_TRUE(WriteINIInteger("S", "K", 7, "fresh.ini"));
  EXPECT_EQ(testing::ReadFile(WindowsFile("fresh.ini")), "[S]\r\nK=7\r\n");
  // A file whose directory does not exist is not created, and the write reports failure.
  EXPECT_FALSE(WriteINIInteger("S", "K", 1, user.dir() / "missing/dir/x.ini"));
}

// The local settings file is the host's: what is there and no file is left as it is, and the
// host's trace says why the value was not written.
TEST_F(Configuration, WarnsOfASettingsFileItCannotWriteAndLeavesIt) {
  const ovr::testing::BlockingWatchdog watchdog;
  const testing::ScopedStartupValues startup;
  // The warning goes to this test host's traces, which the test reads back below.
  testing::ScopedTestHost host;
  ForgetWarnings();
  SetLanguage(ovpi::kEnglishLanguageId, 0);
  user.dir().MakeDirectories("windows");
  // A FIFO takes the file's place, so the path exists but is no regular file, and the write
  // refuses it.
  const std::string fifo = ovr::testing::MakeFifo(WindowsFile("local.ini"));
  EXPECT_FALSE(WriteINIInteger("OVRoleStat.ctrlOVRoleStat", "SettingsCopied", -1, fifo));
  EXPECT_FALSE(WriteINIInteger("OVRoleStat.ctrlOVRoleStat", "SettingsCopied", -1, ""));  // no file named: no word
  // One trace only: the FIFO call warns, the call without a file name does not.
  ASSERT_EQ(host->traces().size(), 1u);
  EXPECT_EQ(host->traces().front().text,
            "WARNING: The settings file " + fifo + " cannot be written (a FIFO has this name); it stays as it was.");
  // The FIFO is neither replaced nor removed.
  EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
}

// Name and section match without case; the value keeps blanks after "=" but loses trailing ones; a
// blank before "=" makes another name; an empty value is returned as empty, not as the default.
TEST_F(Configuration, ReadsIniValuesByItsOwnLineRules) {
  struct Case {
    const char* what;
    std::string content;
    const char* value;
  } cases[] = {
      {"names in lower case", "[centparam]\r\ntypistlist=@@Anna@@Bea@@\r\n", "@@Anna@@Bea@@"},
      {"value keeps its case and blanks after =", "[CENTPARAM]\r\n  TypistList=  Anna@@bea  \r\n", "  Anna@@bea"},
      {"blank before = is another name", "[CENTPARAM]\r\nTypistList =Anna\r\n", "default"},
      {"line ending in =", "[CENTPARAM]\r\nTypistList=\r\n", ""},
      {"line without = and empty lines skipped", "[CENTPARAM]\r\n\r\nnoise\r\n=x\r\nTypistList=Anna\r\n", "Anna"},
      {"key in another section", "[OTHER]\r\nTypistList=Anna\r\n", "default"},
      {"section ended before the key", "[CENTPARAM]\r\nA=1\r\n[OTHER]\r\nTypistList=Anna\r\n", "default"},
      {"the [ line ending a section is not read as a header",
       "[CENTPARAM]\r\nA=1\r\n[CENTPARAM]\r\nTypistList=Anna\r\n", "default"},
      {"a later header is found again", "[CENTPARAM]\r\nA=1\r\n[OTHER]\r\n[CENTPARAM]\r\nTypistList=Anna\r\n", "Anna"},
      {"header with blanks around", "  [CentParam]  \r\nTypistList=Anna\r\n", "Anna"},
      {"LF line ends", "[CENTPARAM]\nTypistList=Anna\n", "Anna"},
      {"code page", "[CENTPARAM]\r\nTypistList=M\xFCller\r\n", "M\xC3\xBCller"},
  };
  // A header of the sought section that ends it, as in "[CENTPARAM] A=1 [CENTPARAM]", does not
  // start the section again, while one after another section does; the code-page case turns the
  // file's single byte into two bytes of UTF-8.
  for (const auto& c : cases) {
    const std::string file = user.dir().WriteFile("net/ovmcf.ini", c.content);
    EXPECT_EQ(ReadINIValue("CENTPARAM", "TypistList", "default", file), c.value) << c.what;
  }
  // A missing file gives the default, and a bare file name is looked up in the Windows directory.
  EXPECT_EQ(ReadINIValue("CENTPARAM", "TypistList", "default", user.dir() / "net/missing.ini"), "default");
  user.dir().WriteFile("windows/bare.ini", "[CENTPARAM]\r\nTypistList=Bare\r\n");
  EXPECT_EQ(ReadINIValue("CENTPARAM", "TypistList", "default", "bare.ini"), "Bare");
}

}  // namespace
}  // namespace ovr::env
