// The registry readers: value types as text, defaults, the 1024-byte buffer and the log line
// of every failed read.
#include "env/registry_access.h"

#include "env/isolated_user_data.h"
#include "env/language.h"
#include "env/warnings.h"
#include "ovpi/language_ids.h"
#include "support/recording_message_box.h"
#include "support/test_host.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace ovr::env {
namespace {

using namespace std::string_view_literals;
using platform::RegistryHive;
using test::IsolatedUserData;
using test::RegString;
using testing::PathExists;

// The key path here ends with a separator; another test shows that reads also match the path
// without it and in any case.
constexpr std::string_view kKey = "Software\\Orvanta\\WF\\Test\\";
// This is the single line that a failed read of this fixture leaves in the log, whether the key is
// missing, the value is missing or the value is too long.
constexpr std::string_view kMissingReadLine = "ERROR (0): RegistryGetValueEx - <Unknown>";

// Code units of a text as UTF-16LE hex bytes, the way a Unicode export file holds strings.
std::string Utf16Hex(std::string_view ascii) {
  std::string hex;
  for (const char c : ascii) {
    char unit[8];
    // The cast keeps bytes above 0x7f from being sign-extended, so each unit prints as exactly two
    // hex digits and fits the 8-byte buffer.
    std::snprintf(unit, sizeof unit, "%02x,00", static_cast<unsigned char>(c));
    // Commas go only between units, never before the first one.
    if (!hex.empty()) hex += ",";
    hex += unit;
  }
  return hex;
}

// Repeat gives an empty string for zero or negative times.
std::string Repeat(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

class RegistryAccess : public ::testing::Test {
 protected:
  // Before each test this writes one registry export into the isolated user data, with one value
  // per case under test. The sv literals keep the embedded NULs, so the terminators and inner NULs
  // reach Utf16Hex.
  void SetUp() override {
    user_.WriteRegistry(
        "[HKEY_CURRENT_USER\\Software\\Orvanta\\WF\\Test]\r\n"
        "\"String\"=" + RegString("Hello Wörld") + "\r\n"
        "\"Path\"=" + RegString("C:\\Data\\x") + "\r\n"
        "\"Expand\"=hex(2):" + Utf16Hex("%TEMP%\\x\0"sv) + "\r\n"
        "\"Dword256\"=dword:00000100\r\n"
        "\"Dword0\"=dword:00000000\r\n"
        "\"DwordAll\"=dword:ffffffff\r\n"
        "\"One\"=\"1\"\r\n"
        "\"MinusOne\"=\"-1\"\r\n"
        "\"Zero\"=\"0\"\r\n"
        "\"Yes\"=\"yes\"\r\n"
        "\"Empty\"=\"\"\r\n"
        "\"Long1023\"=\"" + std::string(1023, 'a') + "\"\r\n"
        "\"Long1024\"=\"" + std::string(1024, 'a') + "\"\r\n"
        "\"Umlauts1023\"=\"" + Repeat("ä", 1023) + "\"\r\n"
        "\"NulString\"=hex(1):" + Utf16Hex("a\0b\0"sv) + "\r\n"
        "\"NulExpand\"=hex(2):" + Utf16Hex("%A%\0rest\0"sv) + "\r\n"
        "\"Binary\"=hex:01,02,03\r\n"
        "\"Multi\"=hex(7):" + Utf16Hex("m\0\0"sv) + "\r\n");
  }

  // Each test gets its own user data and log file, plus a recording message box, so the tests can
  // check that no read ever shows a box.
  IsolatedUserData user_;
  testing::ScopedRecordingMessageBox box_;
};

struct ValueCase {
  std::string name;
  std::string text;    // what RegistryGetValueEx answers with the default "dflt"
  bool logged = false;  // the read leaves one log line
};

// A DWORD of all ones reads as -1. Empty, binary and multi-string values give the default without
// logging, while a 1024-character string gives the default and logs. Text is cut at the first NUL.
// 1023 umlauts still fit because the limit counts code-page bytes rather than UTF-8 bytes.
TEST_F(RegistryAccess, ValueWithDefaultAsText) {
  const ValueCase cases[] = {
      {"String", "Hello Wörld"},
      {"string", "Hello Wörld"},  // names without regard to case
      {"Path", "C:\\Data\\x"},
      {"Expand", "%TEMP%\\x"},  // references stay as stored
      {"Dword256", "256"},
      {"Dword0", "0"},
      {"DwordAll", "-1"},
      {"Empty", "dflt"},
      {"Long1023", std::string(1023, 'a')},
      {"Umlauts1023", Repeat("ä", 1023)},  // the buffer counts code page bytes
      {"Long1024", "dflt", true},
      {"NulString", "a"},
      {"NulExpand", "%A%"},
      {"Binary", "dflt"},
      {"Multi", "dflt"},
      {"Missing", "dflt", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is removed before each read, so that any line found belongs to this read alone.
    std::remove(user_.LogFile().c_str());
    EXPECT_EQ(RegistryGetValueEx(RegistryHive::CurrentUser, kKey, c.name, "dflt"), c.text);
    if (c.logged) {
      EXPECT_EQ(user_.LoggedTexts(), std::vector<std::string>{std::string(kMissingReadLine)});
    } else {
      EXPECT_FALSE(PathExists(user_.LogFile()));
    }
  }
  EXPECT_TRUE(box_->shown().empty());
}

// A key that does not exist is treated like a missing value: the default comes back, one line is
// logged, and no box is shown.
TEST_F(RegistryAccess, MissingKeyGivesTheDefaultAndOneLogLine) {
  EXPECT_EQ(RegistryGetValueEx(RegistryHive::CurrentUser, "Software\\Orvanta\\WF\\Nowhere\\", "String", "dflt"),
            "dflt");
  EXPECT_EQ(user_.LoggedTexts(), std::vector<std::string>{std::string(kMissingReadLine)});
  EXPECT_TRUE(box_->shown().empty());
}

TEST_F(RegistryAccess, KeyPathWithoutTrailingSeparatorAndInAnyCase) {
  EXPECT_EQ(RegistryGetValueEx(RegistryHive::CurrentUser, "SOFTWARE\\orvanta\\wf\\test", "Dword256", "dflt"),
            "256");
  EXPECT_FALSE(PathExists(user_.LogFile()));
}

// RegistryGetValue answers with an empty string wherever RegistryGetValueEx would give the
// default, and it leaves no log line even for a too-long value or a missing one.
TEST_F(RegistryAccess, SilentReaderGivesEmptyOnEveryFailureAndNeverLogs) {
  const std::pair<std::string, std::string> cases[] = {
      {"String", "Hello Wörld"}, {"Expand", "%TEMP%\\x"},         {"Dword256", "256"},
      {"DwordAll", "-1"},        {"Empty", ""},                   {"Long1023", std::string(1023, 'a')},
      {"Long1024", ""},          {"NulString", "a"},              {"Binary", ""},
      {"Missing", ""},
  };
  for (const auto& [name, expected] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(RegistryGetValue(RegistryHive::CurrentUser, kKey, name), expected);
  }
  EXPECT_EQ(RegistryGetValue(RegistryHive::CurrentUser, "Software\\Orvanta\\WF\\Nowhere\\", "String"), "");
  EXPECT_FALSE(PathExists(user_.LogFile()));
  EXPECT_TRUE(box_->shown().empty());
}

// Text that does not start with a number counts as zero, so "yes" is false even when the default
// is true. Empty, binary and missing values give the default instead.
TEST_F(RegistryAccess, BooleanIsTheLeadingNumberNotZero) {
  struct Case {
    std::string name;
    bool defaultValue;
    bool expected;
  };
  const Case cases[] = {
      {"Dword256", false, true}, {"Dword0", true, false},   {"DwordAll", false, true},
      {"One", false, true},      {"MinusOne", false, true}, {"Zero", true, false},
      {"Yes", true, false},      {"Empty", true, true},     {"Empty", false, false},
      {"Binary", true, true},    {"Missing", true, true},   {"Missing", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + (c.defaultValue ? " (default true)" : " (default false)"));
    EXPECT_EQ(GetRegBool(RegistryHive::CurrentUser, kKey, c.name, c.defaultValue), c.expected);
  }
}

// ... and warned of once, with the cause in the user's language.
TEST(RegistryAccessFile, UnreadableRegistryFileIsLoggedWithTheErrorOfTheFile) {
  // An export file that cannot be parsed, and a directory in its place, must both make
  // OpenRegistryKey fail. Only the directory case has a system errno to compare.
  struct Case {
    std::string what;
    std::function<void(const IsolatedUserData&)> prepare;
    std::optional<int> systemError;  // the errno the file gives, where the system reports it
    std::string cause;               // as the warning says it
  };
  const Case cases[] = {
      {"not an export file",
       [](const IsolatedUserData& user) { user.dir().WriteFile("registry.reg", "[settings]\r\nx=1\r\n"); },
       std::nullopt, "the file is not in the expected format"},
      {"a directory", [](const IsolatedUserData& user) { user.dir().MakeDirectories("registry.reg"); }, EISDIR,
       "a directory has this name"},
  };
  // The language is English, so the expected cause texts and the warning sentence match.
  SetLanguage(ovpi::kEnglishLanguageId, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    IsolatedUserData user;
    c.prepare(user);
    std::error_code error;
    EXPECT_FALSE(platform::OpenRegistryKey(RegistryHive::CurrentUser, kKey, error));
    ASSERT_TRUE(error);
    if (c.systemError) {
      EXPECT_EQ(error, std::error_code(*c.systemError, std::generic_category()));
    }
    testing::ScopedRecordingMessageBox box;
    testing::ScopedTestHost host;
    // Forgetting earlier warnings lets this file's warning be sent even if an earlier case already
    // warned about it.
    ForgetWarnings();
    EXPECT_EQ(RegistryGetValueEx(RegistryHive::CurrentUser, kKey, "String", "dflt"), "dflt");
    EXPECT_EQ(RegistryGetValue(RegistryHive::CurrentUser, kKey, "String"), "");
    // Two reads give only one trace, since the warning goes out once per run, and only
    // RegistryGetValueEx writes the log line.
    ASSERT_EQ(host->traces().size(), 1u);
    EXPECT_EQ(host->traces()[0].text, "WARNING: The file " + user.RegistryFile() + " cannot be read (" + c.cause +
                                          "); the evaluation goes on without it.");
    EXPECT_EQ(user.LoggedTexts(),
              std::vector<std::string>{"ERROR (" + std::to_string(error.value()) +
                                       "): RegistryGetValueEx - " + error.message()});
    EXPECT_TRUE(box->shown().empty());
  }
}

}  // namespace
}  // namespace ovr::env
