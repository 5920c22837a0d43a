// The error log, the message box and the time stamp of log lines.
#include "env/diagnostics.h"

#include "env/isolated_user_data.h"
#include "env/startup_values.h"
#include "platform/code_page.h"
#include "platform/ole_date.h"
#include "platform/regional_settings.h"
#include "support/recording_message_box.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"
#include "support/unprivileged_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <regex>
#include <system_error>

namespace ovr::env {
namespace {

using test::IsolatedUserData;
using test::RegString;
using testing::PathExists;
using testing::ReadFile;
using testing::ScopedRecordingMessageBox;

// Style of an information box with no owner: the information icon plus the topmost flag, which
// ShowMessage adds itself when no owner is given.
constexpr std::uint32_t kInformationNoOwner =
    platform::message_box::kIconInformation | platform::message_box::kTopmost;
// The same for an exclamation box, the kind LogError shows.
constexpr std::uint32_t kExclamationNoOwner =
    platform::message_box::kIconExclamation | platform::message_box::kTopmost;

// Start-up sets the caption once; tests that change it put the old one back.
class ScopedCaption {
 public:
  // The old caption is taken before the new one is set, and the destructor puts it back, so cases
  // do not see each other's caption.
  explicit ScopedCaption(std::string caption) : previous_(Startup().caption) {
    Startup().caption = std::move(caption);
  }
  ~ScopedCaption() { Startup().caption = previous_; }

 private:
  std::string previous_;
};

// A calendar date, compared as a whole by the defaulted ==.
struct Day {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const Day&) const = default;
};

// Today's local date; tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
Day Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// With no owner the exclamation style 48 gains the topmost flag; with owner 42 the information
// style 64 stays as given and the passed title is used.
TEST(ShowMessage, UsesTheBuiltInTitleAndMakesABoxWithoutOwnerTopmost) {
  testing::ScopedRecordingMessageBox box;
  ShowMessage("text", platform::message_box::kIconExclamation);
  ShowMessage("owned", platform::message_box::kIconInformation, "Title", 42);
  ASSERT_EQ(box->shown().size(), 2u);
  EXPECT_EQ(box->shown()[0].title, "Auswertung SB/SK");
  EXPECT_EQ(box->shown()[0].style, 48u | platform::message_box::kTopmost);
  EXPECT_EQ(box->shown()[1].title, "Title");
  EXPECT_EQ(box->shown()[1].style, 64u);
}

// The passed title wins, an empty one falls back to the start-up caption, and with both empty the
// built-in title is shown.
TEST(ShowMessage, TitleIsTheGivenOneThenTheCaptionThenTheBuiltInOne) {
  struct Case {
    std::string title;
    std::string caption;
    std::string shown;
  };
  const Case cases[] = {
      {"Given", "Caption", "Given"},
      {"", "Caption", "Caption"},
      {"", "", "Auswertung SB/SK"},
      {"Given", "", "Given"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("title \"" + c.title + "\", caption \"" + c.caption + "\"");
    // The caption is set per case and restored when the case ends.
    ScopedCaption caption(c.caption);
    ScopedRecordingMessageBox box;
    ShowMessage("text", platform::message_box::kIconInformation, c.title);
    ASSERT_EQ(box->shown().size(), 1u);
    EXPECT_EQ(box->shown()[0].title, c.shown);
    EXPECT_EQ(box->shown()[0].text, "text");
  }
}

// The recorder answers with the scripted buttons in order, so the first call returns Yes and the
// second No.
TEST(ShowMessage, PassesTheOwnerOnAndReturnsTheButtonPressed) {
  ScopedRecordingMessageBox box;
  box->ScriptAnswers({platform::message_box::kIdYes, platform::message_box::kIdNo});
  const std::uint32_t question = platform::message_box::kYesNo | platform::message_box::kIconQuestion;
  EXPECT_EQ(ShowMessage("Really?", question, "", 7), platform::message_box::kIdYes);
  EXPECT_EQ(ShowMessage("Really?", question), platform::message_box::kIdNo);
  ASSERT_EQ(box->shown().size(), 2u);
  EXPECT_EQ(box->shown()[0].owner, 7u);
  // 36 is the yes/no buttons with the question icon; with owner 7 the style stays unchanged.
  EXPECT_EQ(box->shown()[0].style, 36u);
  EXPECT_EQ(box->shown()[1].owner, 0u);
  // The second call has no owner, so owner 0 is recorded and the topmost bit 0x40000 is added to
  // the same 36.
  EXPECT_EQ(box->shown()[1].style, 36u | 0x40000u);
}

// German settings give a zero-padded day.month.year and 24-hour time; US settings drop leading
// zeros of month, day and hour and use a 12-hour clock, so 00:30 becomes 12:30:00 AM and 14:07
// becomes 2:07:09 PM.
TEST(FormatTimestamp, ShortDateBlankLongTimeByTheRegionalSettings) {
  const auto afternoon = platform::OleDate::FromParts(2024, 3, 5, 14, 7, 9);
  const auto morning = platform::OleDate::FromParts(2024, 11, 25, 0, 30, 0);
  {
    testing::ScopedRegionalSettings german(platform::RegionalSettings::GermanGermany());
    EXPECT_EQ(FormatTimestamp(afternoon), "05.03.2024 14:07:09");
    EXPECT_EQ(FormatTimestamp(morning), "25.11.2024 00:30:00");
  }
  {
    testing::ScopedRegionalSettings english(platform::RegionalSettings::EnglishUnitedStates());
    EXPECT_EQ(FormatTimestamp(afternoon), "3/5/2024 2:07:09 PM");
    EXPECT_EQ(FormatTimestamp(morning), "11/25/2024 12:30:00 AM");
  }
}

TEST(WriteErrorLog, WritesOneStampedLineInTheCodePage) {
  struct Case {
    platform::RegionalSettings settings;
    std::string pattern;  // groups: day, month, year, text
    int dayGroup;
    int monthGroup;
  };
  // The year is group 3 in both patterns; day and month groups swap because US dates put the month
  // first, and the text is the last group, behind the AM/PM group in the US pattern.
  const Case cases[] = {
      {platform::RegionalSettings::GermanGermany(),
       R"((\d{2})\.(\d{2})\.(\d{4}) ([01]\d|2[0-3]):[0-5]\d:[0-5]\d - ([^\r\n]*)\r\n)", 1, 2},
      {platform::RegionalSettings::EnglishUnitedStates(),
       R"(([1-9]|1[0-2])/([1-9]|[12]\d|3[01])/(\d{4}) ([1-9]|1[0-2]):[0-5]\d:[0-5]\d (AM|PM) - ([^\r\n]*)\r\n)",
       2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings.name);
    testing::ScopedRegionalSettings settings(c.settings);
    IsolatedUserData user;
    ScopedRecordingMessageBox box;
    // The date is taken before and after the write, and the logged date must equal one of them, so
    // a write across midnight still passes.
    const Day before = Today();
    WriteErrorLog("Größe 5 € ok");
    const Day after = Today();

    const std::string content = ReadFile(user.LogFile());
    std::smatch match;
    ASSERT_TRUE(std::regex_match(content, match, std::regex(c.pattern))) << content;
    const Day logged{std::stoi(match[3]), std::stoi(match[static_cast<std::size_t>(c.monthGroup)]),
                     std::stoi(match[static_cast<std::size_t>(c.dayGroup)])};
    EXPECT_TRUE(logged == before || logged == after);
    // The text is written in the system code page: ö, ß and € each become a single byte.
    EXPECT_EQ(match[match.size() - 1].str(), "Gr\xF6\xDF\x65 5 \x80 ok");
    // A write that succeeds shows no box.
    EXPECT_TRUE(box->shown().empty());
  }
}

TEST(WriteErrorLog, EmptyTextGivesALineEndingInTheDash) {
  IsolatedUserData user;
  WriteErrorLog("");
  const std::string content = ReadFile(user.LogFile());
  ASSERT_GE(content.size(), 5u);
  // The line ends in " - " and CRLF, and the only CRLF is in the last two bytes, so the empty text
  // gives exactly one line.
  EXPECT_EQ(content.substr(content.size() - 5), " - \r\n");
  EXPECT_EQ(content.find("\r\n"), content.size() - 2);
}

TEST(WriteErrorLog, CreatesTheLogDirectoryWithAllLevelsAndAppendsLineByLine) {
  // The data home starts out missing, two levels deep.
  IsolatedUserData user("deep/data");
  ScopedRecordingMessageBox box;
  ASSERT_FALSE(PathExists(user.DataHome()));
  WriteErrorLog("first");
  WriteErrorLog("second");
  // Every level down to Orvanta/Log is created, and the default log is named OVRoleStat_.log.
  EXPECT_TRUE(PathExists(user.dir() / "deep/data/Orvanta/Log/OVRoleStat_.log"));
  // The second write appends a second line instead of replacing the first.
  EXPECT_EQ(user.LoggedTexts(), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(box->shown().empty());
}

TEST(WriteErrorLog, NamedFileLivesInTheLogDirectory) {
  IsolatedUserData user;
  // A named file goes in the same log directory, and the default log is not created.
  WriteErrorLog("elsewhere", "Other.log");
  EXPECT_EQ(user.LoggedTexts("Other.log"), std::vector<std::string>{"elsewhere"});
  EXPECT_FALSE(PathExists(user.LogFile()));
}

TEST(WriteErrorLog, NewFileFlagStartsTheFileAfresh) {
  IsolatedUserData user;
  user.dir().WriteFile("data/Orvanta/Log/OVRoleStat_.log", "old line\r\n");
  // The new-file flag discards the old line; the next write without it appends.
  WriteErrorLog("fresh", {}, true);
  EXPECT_EQ(user.LoggedTexts(), std::vector<std::string>{"fresh"});
  WriteErrorLog("kept");
  EXPECT_EQ(user.LoggedTexts(), (std::vector<std::string>{"fresh", "kept"}));

  // For a file that does not exist yet, the flag simply creates it.
  WriteErrorLog("created", "New.log", true);
  EXPECT_EQ(user.LoggedTexts("New.log"), std::vector<std::string>{"created"});
}

// A new log that cannot replace the old one is a failed write: the old lines are not passed off
// as the new log.
TEST(WriteErrorLog, NewFileThatCannotReplaceTheOldOneSaysWhyAndWritesNothing) {
  IsolatedUserData user;
  const std::string log = user.dir().WriteFile("data/Orvanta/Log/OVRoleStat_.log", "old line\r\n");
  ASSERT_EQ(::chmod(log.c_str(), 0666), 0);
  // The log stays writable but its directory is made read-only, so the old file can be neither
  // replaced nor deleted.
  ASSERT_EQ(::chmod(user.LogDirectory().c_str(), 0555), 0);  // the file stays, but cannot be deleted
  // The run drops privileges, since a privileged process passes the permission bits; the lambda
  // joins the file's content with the first line of each box text.
  const auto run = ovr::testing::RunWithoutPrivileges(user.dir().path(), [&] {
    ScopedRecordingMessageBox box;
    WriteErrorLog("fresh", {}, true);
    std::string seen = ReadFile(log);
    for (const auto& shown : box->shown()) seen += " | " + shown.text.substr(0, shown.text.find("\r\n"));
    return seen;
  });
  ::chmod(user.LogDirectory().c_str(), 0755);
  // Where privileges cannot be dropped, the test is skipped with the reason.
  if (!run.seen) GTEST_SKIP() << run.whyNot;
  // The old line is unchanged, and the box reports error 13 with the system's text.
  EXPECT_EQ(*run.seen, "old line\r\n | ERROR (13): WriteErrorLog - Permission denied");
}

TEST(WriteErrorLog, LogDirectoryThatCannotBeMadeLosesTheLineAndSaysWhy) {
  // An AppData path below the regular file "file" cannot be created, giving EEXIST; a drive-letter
  // path gives "Drive not found", with the drive lowercased.
  struct Case {
    std::string appData;  // "<dir>" stands for the test's temporary directory
    std::string shown;    // the same
  };
  const Case cases[] = {
      {"<dir>/file/AppData",
       "ERROR Create directory: " + std::generic_category().message(EEXIST) + " (<dir>/file/AppData/Orvanta/Log/)"},
      {"C:\\Users\\x", "ERROR Create directory: Drive not found (c:\\)"},
  };
  for (const auto& c : cases) {
    IsolatedUserData user;
    // Replaces the first "<dir>", 5 characters, with the test directory's path.
    const auto expand = [&](std::string text) {
      const auto at = text.find("<dir>");
      return at == std::string::npos ? text : text.replace(at, 5, user.dir().path());
    };
    SCOPED_TRACE(expand(c.appData));
    user.dir().WriteFile("file", "x");
    // The registry's shell folders key points AppData at the case's path, below which the log
    // directory is built.
    user.WriteRegistry("[" + std::string(test::kShellFoldersKey) + "]\r\n\"AppData\"=" +
                       RegString(expand(c.appData)) + "\r\n");
    ScopedRecordingMessageBox box;
    WriteErrorLog("lost");
    // Exactly one box is shown, information style without owner and with the built-in title;
    // neither AppData nor the log directory is created.
    ASSERT_EQ(box->shown().size(), 1u);
    EXPECT_EQ(box->shown()[0].text, expand(c.shown));
    EXPECT_EQ(box->shown()[0].style, kInformationNoOwner);
    EXPECT_EQ(box->shown()[0].title, "Auswertung SB/SK");
    EXPECT_FALSE(PathExists(user.dir() / "file/AppData"));
    EXPECT_FALSE(PathExists(user.LogDirectory()));
  }
}

TEST(WriteErrorLog, FailedAppendIsShownWithTheSystemErrorAndTheFile) {
  IsolatedUserData user;
  // A directory under the log file's name makes the append fail with EISDIR.
  const std::string target = user.dir().MakeDirectories("data/Orvanta/Log/OVRoleStat_.log");
  ScopedRecordingMessageBox box;
  WriteErrorLog("cannot land");
  ASSERT_EQ(box->shown().size(), 1u);
  // The box text is "ERROR (n): WriteErrorLog - " with the system message, then a blank line and
  // the log file's path.
  EXPECT_EQ(box->shown()[0].text, "ERROR (" + std::to_string(EISDIR) + "): WriteErrorLog - " +
                                      std::generic_category().message(EISDIR) +
                                      "\r\n\r\n(Log file: " + target + ")");
  EXPECT_EQ(box->shown()[0].style, kInformationNoOwner);
  EXPECT_EQ(box->shown()[0].owner, 0u);
}

TEST(LogError, BuildsTheEntryFromNumberProcedureAndMessage) {
  // A given description replaces the error's message; an empty message becomes "<Unknown>"; an
  // empty procedure drops "procedure - ", leaving "ERROR (n): message".
  struct Case {
    ErrorInfo error;
    std::string procedure;
    std::string description;
    std::string text;
  };
  const Case cases[] = {
      {{53, "File not found"}, "ReadLog", "", "ERROR (53): ReadLog - File not found"},
      {{53, "File not found"}, "ReadLog", "No log today", "ERROR (53): ReadLog - No log today"},
      {{0, ""}, "RegistryGetValueEx", "", "ERROR (0): RegistryGetValueEx - <Unknown>"},
      {{-2147024894, "Gone"}, "", "", "ERROR (-2147024894): Gone"},
      {{0, ""}, "", "", "ERROR (0): <Unknown>"},
      {{7, "Über"}, "Prüfe", "", "ERROR (7): Prüfe - Über"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    IsolatedUserData user;
    ScopedRecordingMessageBox box;
    LogError(c.error, c.procedure, false, c.description);
    // The logged line is compared with the expected text as the system code page encodes it, so
    // "Prüfe" and "Über" match byte for byte.
    EXPECT_EQ(user.LoggedTexts(), std::vector<std::string>{platform::SystemCodePage().Encode(c.text)});
    EXPECT_TRUE(box->shown().empty());
  }
}

TEST(LogError, ShowFlagAlsoShowsTheEntry) {
  IsolatedUserData user;
  ScopedRecordingMessageBox box;
  // With the show flag the same text also appears in an exclamation box without owner.
  LogError({5, "Access denied"}, "SaveReport", true);
  const std::string text = "ERROR (5): SaveReport - Access denied";
  EXPECT_EQ(user.LoggedTexts(), std::vector<std::string>{text});
  ASSERT_EQ(box->shown().size(), 1u);
  EXPECT_EQ(box->shown()[0].text, text);
  EXPECT_EQ(box->shown()[0].style, kExclamationNoOwner);
  EXPECT_EQ(box->shown()[0].title, "Auswertung SB/SK");
}

TEST(LogError, PassesFileNameAndNewFileFlagOn) {
  IsolatedUserData user;
  user.dir().WriteFile("data/Orvanta/Log/Run.log", "old\r\n");
  // File name and new-file flag reach the log: Run.log's old line is replaced, and the default log
  // is never made.
  LogError({1, "x"}, "P", false, {}, "Run.log", true);
  EXPECT_EQ(user.LoggedTexts("Run.log"), std::vector<std::string>{"ERROR (1): P - x"});
  EXPECT_FALSE(PathExists(user.LogFile()));
}

}  // namespace
}  // namespace ovr::env
