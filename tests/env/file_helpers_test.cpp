// The path and file helpers: path roots, existence tests, directory creation and text files.
#include "env/file_helpers.h"

#include "env/isolated_user_data.h"
#include "platform/message_box.h"
#include "support/recording_message_box.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <system_error>

namespace ovr::env {
namespace {

using test::IsolatedUserData;
using testing::PathExists;
using testing::ScopedRecordingMessageBox;

// The style expected on error boxes: the information icon combined with topmost. The owner window
// is checked separately as zero.
constexpr std::uint32_t kInformationNoOwner =
    platform::message_box::kIconInformation | platform::message_box::kTopmost;

// The system's description of an errno value, the same text the expected error messages embed.
std::string ErrnoText(int number) { return std::generic_category().message(number); }

// A path and the root GetPathRoot should report for it.
struct RootCase {
  std::string path;
  std::optional<std::string> root;  // no value: rejected
};

TEST(GetPathRoot, FindsDrivesSharesAndThePosixRoot) {
  // Drive letters are lower-cased and completed with ":\\" even when the colon or separator is
  // missing, so "c" and "c:dir" both give "c:\\". Share roots are lower-cased and end in a
  // backslash, while a forward-slash share keeps its forward slashes. Any absolute POSIX path has
  // root "/". A share needs a nonempty server name and share name.
  const RootCase cases[] = {
      {"C:\\Data\\x", "c:\\"},
      {"c", "c:\\"},
      {"c:dir", "c:\\"},
      {"x:", "x:\\"},
      {"\\\\srv\\share\\dir", "\\\\srv\\share\\"},
      {"\\\\SRV\\Share\\Dir\\x", "\\\\srv\\share\\"},
      {"\\\\srv\\share", "\\\\srv\\share\\"},
      {"\\\\s\\share\\x", "\\\\s\\share\\"},  // a one-letter server is enough
      {"//srv/share/x", "//srv/share/"},
      {"/", "/"},
      {"/home/x/file", "/"},
      {"\\\\srv\\\\x", std::nullopt},  // empty share name
      {"\\\\\\a\\b", std::nullopt},   // server name empty
      {"\\\\srv\\", std::nullopt},     // share separator is the last character
      {"\\\\srv", std::nullopt},
      {"\\x", std::nullopt},
      {"dir\\x", std::nullopt},
      {"a\\x", std::nullopt},
      {"ab\\x", std::nullopt},  // separator at the third place without a drive colon
      {"dir", std::nullopt},
      {"////", std::nullopt},
      {"\\\\\\\\", std::nullopt},
      {"\\\\", std::nullopt},
      {"", std::nullopt},
      // Positions count characters, not bytes.
      {"\xC3\xA4:\\Daten", "\xC3\xA4:\\"},  // "ä:\Daten"
      {"\xC3\xA4:", "\xC3\xA4:\\"},
      {"\xC3\xA4", "\xC3\xA4:\\"},
      {"\xC3\xA4\\x", std::nullopt},
      {"\xC3\xA4" "b\\x", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("path: " + c.path);
    // Seeding root with a marker shows that a rejected path leaves the output untouched rather
    // than clearing it.
    std::string root = "untouched";
    const bool found = GetPathRoot(c.path, root);
    EXPECT_EQ(found, c.root.has_value());
    // value_or folds both outcomes into one comparison: the expected root, or the marker when the
    // path must be rejected.
    EXPECT_EQ(root, c.root.value_or("untouched"));
  }
}

TEST(AddBackslash, AppendsTheNativeSeparatorOnlyWhenMissing) {
  // Only '/' is appended. A path that already ends in '\\' or '/' is left as it is, and an empty
  // path stays empty rather than becoming "/".
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"c:\\", "c:\\"},
      {"/tmp", "/tmp/"},
      {"/tmp/", "/tmp/"},
      {"C:\\Data", "C:\\Data/"},
      {"dir\\", "dir\\"},
  };
  for (const auto& [path, expected] : cases) {
    SCOPED_TRACE("path: " + path);
    EXPECT_EQ(AddBackslash(path), expected);
  }
}

TEST(DirExists, AnswersForDirectoriesOnly) {
  testing::TempDir dir;
  const std::string sub = dir.MakeDirectories("sub");
  const std::string file = dir.WriteFile("file.txt", "x");
  // A drive path answers false because its root does not exist on this system. A file, a missing
  // entry and the empty path answer false too.
  const std::pair<std::string, bool> cases[] = {
      {sub, true},
      {sub + "/", true},
      {dir.path(), true},
      {"/", true},
      {file, false},
      {dir / "missing", false},
      {"C:\\x", false},  // a drive path has no existing root here
      {"c:\\", false},
      {"", false},
      // A path written like a share is a local path here; its root keeps its capitals.
      {"/" + dir.MakeDirectories("Case/Sub"), true},
  };
  for (const auto& [path, expected] : cases) {
    SCOPED_TRACE("path: " + path);
    EXPECT_EQ(DirExists(path), expected);
  }
}

TEST(FileExists, PlainNamesAnswerForEverythingButDirectories) {
  testing::TempDir dir;
  const std::string file = dir.WriteFile("a.txt", "x");
  dir.WriteFile("ab.txt", "x");
  dir.MakeDirectories("sub");
  // Directories, the temporary directory itself among them, answer false even though they exist.
  const std::pair<std::string, bool> cases[] = {
      {file, true},
      {dir / "sub", false},
      {dir.path(), false},
      {dir / "missing.txt", false},
      {"", false},
      // "?" is no wildcard outside a "*" pattern: only a file of that very name counts.
      {dir / "a?.txt", false},
  };
  for (const auto& [path, expected] : cases) {
    SCOPED_TRACE("path: " + path);
    EXPECT_EQ(FileExists(path), expected);
  }
  // Once a file whose name holds a literal '?' exists, the same path answers true, so the name was
  // matched exactly.
  dir.WriteFile("a?.txt", "x");
  EXPECT_TRUE(FileExists(dir / "a?.txt"));
}

TEST(FileExists, PatternsMatchOnlyOrdinaryVisibleFiles) {
  testing::TempDir dir;
  // Builds three directories. The first is empty. The second holds only entries a pattern must
  // skip: a directory whose name ends in ".txt", a dot-prefixed hidden file and a FIFO. The third
  // holds one ordinary file with an upper-case name.
  const std::string empty = dir.MakeDirectories("empty");
  const std::string others = dir.MakeDirectories("others");
  dir.MakeDirectories("others/subdir.txt");
  dir.WriteFile("others/.hidden.txt", "x");
  // mkfifo creates a named pipe readable and writable by the owner. The ASSERT stops the test if
  // that fails.
  ASSERT_EQ(::mkfifo((others + "/pipe.txt").c_str(), 0600), 0);
  const std::string files = dir.MakeDirectories("files");
  dir.WriteFile("files/Report.TXT", "x");

  const std::pair<std::string, bool> cases[] = {
      {empty + "/*", false},
      {others + "/*", false},
      {others + "/*.txt", false},
      {files + "/*", true},
      {files + "/*.txt", true},  // without regard to case
      {files + "/rep*", true},
      {files + "/*.log", false},
      {dir / "missing/*", false},
  };
  for (const auto& [pattern, expected] : cases) {
    SCOPED_TRACE("pattern: " + pattern);
    EXPECT_EQ(FileExists(pattern), expected);
  }
}

TEST(RegularFileExists, TakesThePathLiterallyAndAnswersForRegularFilesOnly) {
  testing::TempDir dir;
  const std::string file = dir.WriteFile("a.wav", "x");
  dir.WriteFile("aXYZb.wav", "x");
  dir.MakeDirectories("sub.wav");
  ASSERT_EQ(::mkfifo((dir / "pipe.wav").c_str(), 0600), 0);
  // RegularFileExists treats '*' and '?' as ordinary characters and compares case-sensitively, so
  // of these names only the exact "a.wav" counts. A directory or a FIFO with a fitting name also
  // answers false.
  const std::pair<std::string, bool> cases[] = {
      {file, true},
      {dir / "a*b.wav", false},  // a pattern for FileExists, here only a name
      {dir / "*.wav", false},
      {dir / "a?wav", false},
      {dir / "A.WAV", false},
      {dir / "sub.wav", false},
      {dir / "pipe.wav", false},
      {dir / "missing.wav", false},
      {"", false},
  };
  for (const auto& [path, expected] : cases) {
    SCOPED_TRACE("path: " + path);
    EXPECT_EQ(RegularFileExists(path), expected);
  }
  // The pattern that RegularFileExists rejected matches "aXYZb.wav" through FileExists.
  EXPECT_TRUE(FileExists(dir / "a*b.wav"));
  // Once a file really named "a*b.wav" exists, RegularFileExists finds it by that literal name.
  EXPECT_TRUE(RegularFileExists(dir.WriteFile("a*b.wav", "x")));
}

TEST(EnsureDirectory, CreatesAMissingDirectoryAndAcceptsAnExistingOne) {
  IsolatedUserData user;
  ScopedRecordingMessageBox box;
  // Two missing levels beneath the temporary directory.
  const std::string target = user.dir() / "x/y";
  EXPECT_TRUE(EnsureDirectory(target));
  EXPECT_TRUE(DirExists(target));
  // A second call on the directory that now exists still succeeds.
  EXPECT_TRUE(EnsureDirectory(target));
  // A drive path fails, and the one box shown names the lower-cased drive root that GetPathRoot
  // reports.
  EXPECT_FALSE(EnsureDirectory("C:\\x"));
  ASSERT_EQ(box->shown().size(), 1u);
  EXPECT_EQ(box->shown()[0].text, "ERROR Create directory: Drive not found (c:\\)");
}

TEST(CreateDirectory, CreatesEveryLevelSilentlyWhileTheLogDirectoryIsMissing) {
  IsolatedUserData user;
  ScopedRecordingMessageBox box;
  const std::string target = user.dir() / "a/b/c";
  EXPECT_TRUE(CreateDirectory(target));
  EXPECT_TRUE(DirExists(user.dir() / "a"));
  EXPECT_TRUE(DirExists(user.dir() / "a/b"));
  EXPECT_TRUE(DirExists(target));
  // With no log directory, creating the levels shows no box and does not create the log directory
  // either.
  EXPECT_TRUE(box->shown().empty());
  EXPECT_FALSE(PathExists(user.LogDirectory()));
}

TEST(CreateDirectory, FramesEachNewLevelWithLogLinesWhenTheLogDirectoryExists) {
  IsolatedUserData user;
  // The log directory under the data home exists, so CreateDirectory writes its lines to the log
  // file instead of staying silent.
  user.dir().MakeDirectories("data/Orvanta/Log");
  ScopedRecordingMessageBox box;
  // Level "a" exists beforehand, so only b and c are logged. The trailing '/' on the target adds
  // no extra level, and each logged path has no trailing separator.
  user.dir().MakeDirectories("a");
  EXPECT_TRUE(CreateDirectory(user.dir() / "a/b/c/"));
  const std::vector<std::string> expected = {
      "Create directory: " + (user.dir() / "a/b"), "Create directory OK",
      "Create directory: " + (user.dir() / "a/b/c"), "Create directory OK"};
  EXPECT_EQ(user.LoggedTexts(), expected);
  EXPECT_TRUE(box->shown().empty());
}

TEST(CreateDirectory, AnExistingDirectoryCreatesAndLogsNothing) {
  IsolatedUserData user;
  user.dir().MakeDirectories("data/Orvanta/Log");
  const std::string existing = user.dir().MakeDirectories("there/too");
  ScopedRecordingMessageBox box;
  EXPECT_TRUE(CreateDirectory(existing));
  // Nothing new is made, so the log file is never created.
  EXPECT_FALSE(PathExists(user.LogFile()));
  EXPECT_TRUE(box->shown().empty());
}

TEST(CreateDirectory, EmptyPathFailsQuietly) {
  IsolatedUserData user;
  ScopedRecordingMessageBox box;
  // An empty path returns false and shows no box.
  EXPECT_FALSE(CreateDirectory(""));
  EXPECT_TRUE(box->shown().empty());
}

struct RootlessCase {
  std::string path;
  std::string text;
};

TEST(CreateDirectory, PathWithoutExistingRootIsShownWhileTheLogDirectoryIsMissing) {
  // A relative path has no root, so the message shows empty parentheses. Drive and share paths
  // show the root GetPathRoot computed for them.
  const RootlessCase cases[] = {
      {"ovr-relative-never-made/sub", "ERROR Create directory: Drive not found ()"},
      {"C:\\Users\\x", "ERROR Create directory: Drive not found (c:\\)"},
      {"\\\\srv\\share\\dir", "ERROR Create directory: Drive not found (\\\\srv\\share\\)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("path: " + c.path);
    IsolatedUserData user;
    ScopedRecordingMessageBox box;
    EXPECT_FALSE(CreateDirectory(c.path));
    ASSERT_EQ(box->shown().size(), 1u);
    EXPECT_EQ(box->shown()[0].text, c.text);
    EXPECT_EQ(box->shown()[0].style, kInformationNoOwner);
    EXPECT_EQ(box->shown()[0].owner, 0u);
    // The first level of the relative path must not appear in the working directory.
    EXPECT_FALSE(PathExists("ovr-relative-never-made"));
    // Reporting the error does not create a log directory.
    EXPECT_FALSE(PathExists(user.LogDirectory()));
  }
}

TEST(CreateDirectory, PathWithoutRootIsLoggedWhenTheLogDirectoryExists) {
  IsolatedUserData user;
  user.dir().MakeDirectories("data/Orvanta/Log");
  ScopedRecordingMessageBox box;
  // With the log directory present, the same rootless error goes to the log, and no box appears.
  EXPECT_FALSE(CreateDirectory("ovr-relative-never-made\\sub"));
  EXPECT_EQ(user.LoggedTexts(), std::vector<std::string>{"ERROR Create directory: Drive not found ()"});
  EXPECT_TRUE(box->shown().empty());
}

TEST(CreateDirectory, LevelBlockedByAFileIsShownWithTheSystemDescription) {
  IsolatedUserData user;
  // A regular file at the first level blocks creating a directory beneath it.
  user.dir().WriteFile("file", "x");
  ScopedRecordingMessageBox box;
  const std::string target = user.dir() / "file/sub";
  EXPECT_FALSE(CreateDirectory(target));
  ASSERT_EQ(box->shown().size(), 1u);
  // The text carries the system's description of EEXIST and the whole target with '/' appended,
  // not only the level that failed.
  EXPECT_EQ(box->shown()[0].text, "ERROR Create directory: " + ErrnoText(EEXIST) + " (" + target + "/)");
  EXPECT_EQ(box->shown()[0].style, kInformationNoOwner);
  EXPECT_FALSE(PathExists(target));
}

TEST(CreateDirectory, FailedLevelIsLoggedAndTheLevelsBeforeItRemain) {
  IsolatedUserData user;
  user.dir().MakeDirectories("data/Orvanta/Log");
  ScopedRecordingMessageBox box;
  const std::string made = user.dir() / "new";
  // The test expects the file system to refuse a component of 300 characters, so creating that
  // level fails with ENAMETOOLONG.
  const std::string tooLong = made + "/" + std::string(300, 'n');
  const std::string target = tooLong + "/last";
  EXPECT_FALSE(CreateDirectory(target));
  // The level created before the failure stays in place. Nothing is undone.
  EXPECT_TRUE(DirExists(made));
  const std::vector<std::string> expected = {
      "Create directory: " + made, "Create directory OK", "Create directory: " + tooLong,
      "ERROR Create directory: " + ErrnoText(ENAMETOOLONG) + " (" + target + "/)"};
  EXPECT_EQ(user.LoggedTexts(), expected);
  EXPECT_TRUE(box->shown().empty());
}

struct TextCase {
  std::string codePage;
  std::string bytes;
  std::string text;
};

TEST(ReadTextFile, DecodesTheCodePageAndTrimsBlanksButNotTabs) {
  // Blanks at both ends are trimmed, but tabs and inner line breaks are kept. Bytes are decoded by
  // the code page in force, so the same single byte gives a different character under each page,
  // as the third case shows against the second. All-blank and empty files give an empty text.
  const TextCase cases[] = {
      {"windows-1252", "  Gr\xFC\xDF\x65 \x80  ", "Grüße €"},
      {"ISO-8859-15", "\xA4\xE9", "€é"},
      {"windows-1252", "\xA4", "¤"},
      {"windows-1252", " \tline 1\r\nline 2\t ", "\tline 1\r\nline 2\t"},
      {"windows-1252", "   ", ""},
      {"windows-1252", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codePage + ": " + c.text);
    // ScopedCodePage sets, for this case only, the code page that ReadTextFile decodes with.
    testing::ScopedCodePage codePage(c.codePage);
    testing::TempDir dir;
    // The preset text shows that a successful read replaces it, even when the result is empty.
    std::string text = "old";
    EXPECT_TRUE(ReadTextFile(dir.WriteFile("t.txt", c.bytes), text));
    EXPECT_EQ(text, c.text);
  }
}

TEST(ReadTextFile, FailsWithEmptyTextForWhatIsNoReadableFile) {
  testing::TempDir dir;
  const std::string fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Nobody writes to the FIFO: a blocking open or read would hang the test here.
  const std::string cases[] = {dir / "missing.txt", dir.MakeDirectories("sub"), fifo, ""};
  for (const auto& path : cases) {
    SCOPED_TRACE("path: " + path);
    std::string text = "old";
    // A missing file, a directory, a FIFO and an empty path each fail, and each clears the output
    // text to empty.
    EXPECT_FALSE(ReadTextFile(path, text));
    EXPECT_EQ(text, "");
  }
}

}  // namespace
}  // namespace ovr::env
