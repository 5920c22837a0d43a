// Files and directories: attributes, listings, whole-file reads, appends and atomic writes.
#include "platform/file_system.h"

#include "support/file_fixtures.h"
#include "support/temp_dir.h"
#include "support/unprivileged_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace ovr::platform {
namespace {

using namespace std::string_literals;
using ovr::testing::BlockingWatchdog;
using ovr::testing::ErrorName;
using ovr::testing::MakeFifo;
using ovr::testing::PathExists;
using ovr::testing::ReadFile;
using ovr::testing::RunWithoutPrivileges;
using ovr::testing::TempDir;

// Keeps only the names, in the order the listing returned them, so a test can compare that order
// with an expected list.
std::vector<std::string> Names(const std::vector<DirectoryEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.name);
  return names;
}

// Every name in the directory, as the test sees it.
std::vector<std::string> AllNames(const std::string& directory) {
  std::error_code error;
  const auto entries = ListDirectory(directory, "*", error);
  // A failed listing is reported here and yields an empty list, so the caller's comparison fails
  // as well instead of dereferencing an empty optional.
  EXPECT_TRUE(entries.has_value()) << error.message();
  return entries ? Names(*entries) : std::vector<std::string>{};
}

// A plain file gives kAttributeNormal alone, a leading dot adds kAttributeHidden even on a
// directory, a FIFO counts as a device, and a file without write bits counts as read-only.
TEST(GetFileAttributes, DescribesFilesDirectoriesAndSpecialFiles) {
  TempDir temp;
  const std::string file = temp.WriteFile("report.xml", "x");
  const std::string hidden = temp.WriteFile(".hidden", "x");
  const std::string directory = temp.MakeDirectories("logs");
  const std::string hiddenDirectory = temp.MakeDirectories(".cache");
  const std::string fifo = MakeFifo(temp / "pipe");
  const std::string readOnly = temp.WriteFile("locked.txt", "x");
  // Mode 0444 takes every write bit away, which is what the read-only case needs.
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  // The trailing slash and "logs/.." cases check that the path is resolved rather than judged by
  // its last component. "logs/.." ends in a name that begins with a dot, yet it is expected to be
  // a directory without kAttributeHidden.
  struct Case {
    std::string path;
    std::uint32_t attributes;
  } cases[] = {
      {file, kAttributeNormal},
      {hidden, kAttributeHidden},
      {directory, kAttributeDirectory},
      {directory + "/", kAttributeDirectory},
      {hiddenDirectory, kAttributeDirectory | kAttributeHidden},
      {fifo, kAttributeDevice},
      {readOnly, kAttributeReadOnly},
      {temp.path() + "/logs/..", kAttributeDirectory},
  };
  for (const auto& c : cases) {
    // The error starts out set, so the check below proves that a successful call clears it rather
    // than leaving a stale code.
    std::error_code error = std::make_error_code(std::errc::io_error);
    const auto attributes = GetFileAttributes(c.path, error);
    ASSERT_TRUE(attributes.has_value()) << c.path << ": " << error.message();
    EXPECT_EQ(*attributes, c.attributes) << c.path;
    EXPECT_FALSE(error) << c.path;
  }
}

// The attributes follow a symbolic link, so a link to nothing counts as missing, just like an
// absent file, a path under an absent directory, or an empty path.
TEST(GetFileAttributes, GivesNoValueAndAReasonForAMissingPath) {
  TempDir temp;
  ASSERT_EQ(::symlink((temp / "nowhere").c_str(), (temp / "dangling").c_str()), 0);
  for (const std::string& path : {temp / "missing.log", temp / "missing/x.log", temp / "dangling", std::string()}) {
    std::error_code error;
    EXPECT_FALSE(GetFileAttributes(path, error).has_value()) << path;
    EXPECT_EQ(error, std::errc::no_such_file_or_directory) << path;
  }
}

// "*.LOG" matches without regard to case, so "b.log" and "a.LOG" are both kept and "c.txt" is not.
// The order compares upper-cased names: "b.log" becomes "B.LOG" and comes after "A.LOG", and
// "sub.log" becomes "SUB.LOG" and comes before "Z.LOG". A plain byte sort would put "Z.log" before
// "b.log". The non-ASCII name comes last.
TEST(ListDirectory, ListsMatchingNamesSortedByUpperCasedName) {
  TempDir temp;
  for (const char* name : {"b.log", "A.log", "a.LOG", "c.txt", "Z.log", "\xC3\xA4.log", "sub.log/x"}) {
    temp.WriteFile(name, "x");
  }
  MakeFifo(temp / "pipe.log");
  std::error_code error = std::make_error_code(std::errc::io_error);
  const auto entries = ListDirectory(temp.path(), "*.LOG", error);
  ASSERT_TRUE(entries.has_value()) << error.message();
  EXPECT_FALSE(error);
  EXPECT_EQ(Names(*entries), (std::vector<std::string>{"A.log", "a.LOG", "b.log", "pipe.log", "sub.log", "Z.log",
                                                        "\xC3\xA4.log"}));
  for (const auto& entry : *entries) {
    // "sub.log" is a directory because "sub.log/x" was written inside it, the FIFO is listed as
    // Other, and every other entry is a regular file.
    const EntryType expected = entry.name == "sub.log"    ? EntryType::Directory
                               : entry.name == "pipe.log" ? EntryType::Other
                                                          : EntryType::File;
    EXPECT_EQ(entry.type, expected) << entry.name;
  }
}

TEST(ListDirectory, NeverListsTheDotEntries) {
  TempDir temp;
  temp.WriteFile(".hidden", "x");
  temp.WriteFile("plain", "x");
  for (const char* pattern : {"*", ".*", "?", "??", "*.*"}) {
    std::error_code error;
    const auto entries = ListDirectory(temp.path(), pattern, error);
    ASSERT_TRUE(entries.has_value()) << pattern;
    for (const auto& entry : *entries) {
      EXPECT_NE(entry.name, ".") << pattern;
      EXPECT_NE(entry.name, "..") << pattern;
    }
  }
  std::error_code error;
  // "*" also takes names that begin with a dot, so a leading dot gets no special treatment from
  // the pattern.
  EXPECT_EQ(Names(*ListDirectory(temp.path(), ".*", error)), std::vector<std::string>{".hidden"});
  EXPECT_EQ(Names(*ListDirectory(temp.path(), "*", error)), (std::vector<std::string>{".hidden", "plain"}));
}

// When nothing matches, the call still returns a value, an empty vector, and leaves the error
// clear. Only a listing that cannot start returns no value.
TEST(ListDirectory, AnEmptyListingIsNoFailure) {
  TempDir temp;
  temp.WriteFile("x.txt", "x");
  std::error_code error;
  const auto entries = ListDirectory(temp.path(), "*.log", error);
  ASSERT_TRUE(entries.has_value());
  EXPECT_TRUE(entries->empty());
  EXPECT_FALSE(error);
}

// The same error object is reused across both calls, so each call must overwrite it with its own
// reason: a missing path gives one reason, and a regular file gives not_a_directory.
TEST(ListDirectory, GivesNoValueWhenTheListingCannotStart) {
  TempDir temp;
  const std::string file = temp.WriteFile("file", "x");
  std::error_code error;
  EXPECT_FALSE(ListDirectory(temp / "missing", "*", error).has_value());
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(ListDirectory(file, "*", error).has_value());
  EXPECT_EQ(error, std::errc::not_a_directory);
}

// The content holds CR LF pairs, a lone CR, a NUL and a high byte, so the read must neither
// translate line ends nor stop at the NUL. The 200000-byte file needs more than one read. Every
// 97th byte holds i % 256 (byte 97 holds 97, byte 194 holds 194), so a chunk landing in the wrong
// place changes the content.
TEST(ReadWholeFile, ReturnsTheBytesExactly) {
  TempDir temp;
  // The "s" suffix keeps the embedded NUL and everything after it in the string.
  const std::string bytes = "line 1\r\nM\xFCller\0tail\r\n\n\r"s;
  std::string large(200000, 'x');
  for (std::size_t i = 0; i < large.size(); i += 97) large[i] = static_cast<char>(i % 256);
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {{"mixed.log", bytes}, {"empty.log", ""}, {"large.log", large}};
  for (const auto& c : cases) {
    const std::string path = temp.WriteFile(c.name, c.bytes);
    std::error_code error = std::make_error_code(std::errc::io_error);
    const auto read = ReadWholeFile(path, error);
    ASSERT_TRUE(read.has_value()) << c.name << ": " << error.message();
    EXPECT_EQ(*read, c.bytes) << c.name;
    EXPECT_FALSE(error);
  }
}

// A FIFO with no writer would make a plain open for reading wait. The read is expected to return
// invalid_argument instead, and the missing file and the directory each give their own reason.
TEST(ReadWholeFile, RefusesMissingFilesDirectoriesAndFifosWithoutBlocking) {
  TempDir temp;
  const std::string fifo = MakeFifo(temp / "pipe");
  BlockingWatchdog watchdog;
  struct Case {
    std::string path;
    std::errc reason;
  } cases[] = {
      {temp / "missing", std::errc::no_such_file_or_directory},
      {temp.path(), std::errc::is_a_directory},
      {fifo, std::errc::invalid_argument},
  };
  for (const auto& c : cases) {
    std::error_code error;
    EXPECT_FALSE(ReadWholeFile(c.path, error).has_value()) << c.path;
    EXPECT_EQ(error, c.reason) << c.path;
  }
}

TEST(ReadWholeFile, RefusesAnUnreadableFile) {
  TempDir temp;
  const std::string path = temp.WriteFile("secret", "x");
  // Mode 0 takes away every permission bit. Under root a read would still succeed, so the check
  // runs through RunWithoutPrivileges and is skipped when that run gives no result.
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  const auto run = RunWithoutPrivileges(temp.path(), [&] {
    std::error_code error;
    const auto content = ReadWholeFile(path, error);
    // Outcome and error are folded into one string, so a single comparison covers both, e.g. "not
    // read, permission denied".
    return (content ? "read \"" + *content + "\"" : std::string("not read")) + ", " + ErrorName(error);
  });
  if (!run.seen) GTEST_SKIP() << run.whyNot;
  EXPECT_EQ(*run.seen, "not read, permission denied");
}

// Nothing is added between appends. The empty append succeeds without changing the file, and the
// NUL written in the third append survives.
TEST(AppendToFile, CreatesTheFileAndAppendsToIt) {
  TempDir temp;
  const std::string path = temp / "error.log";
  std::error_code error;
  EXPECT_TRUE(AppendToFile(path, "first\r\n", error)) << error.message();
  EXPECT_TRUE(AppendToFile(path, "", error));
  EXPECT_TRUE(AppendToFile(path, "sec\0nd\r\n"s, error));
  EXPECT_EQ(ReadFile(path), "first\r\nsec\0nd\r\n"s);
  EXPECT_FALSE(error);
}

// A missing parent directory is not created, as the final check shows. Appending onto a directory
// fails with is_a_directory.
TEST(AppendToFile, FailsIntoAMissingDirectoryOrOntoADirectory) {
  TempDir temp;
  std::error_code error;
  EXPECT_FALSE(AppendToFile(temp / "missing/error.log", "x", error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(AppendToFile(temp.path(), "x", error));
  EXPECT_EQ(error, std::errc::is_a_directory);
  EXPECT_FALSE(PathExists(temp / "missing"));
}

// Going from a long version to a short one and then to an empty one checks that no tail of the old
// content remains. Afterwards the directory holds only the target, so no temporary sibling is left
// behind.
TEST(WriteFileAtomically, ReplacesTheContentAndLeavesNoTemporaryFile) {
  TempDir temp;
  const std::string path = temp / "EvalSB.xml";
  std::error_code error;
  ASSERT_TRUE(WriteFileAtomically(path, "a long first version\r\n", error)) << error.message();
  EXPECT_EQ(ReadFile(path), "a long first version\r\n");
  ASSERT_TRUE(WriteFileAtomically(path, "short", error)) << error.message();
  EXPECT_EQ(ReadFile(path), "short");
  ASSERT_TRUE(WriteFileAtomically(path, "", error)) << error.message();
  EXPECT_EQ(ReadFile(path), "");
  EXPECT_FALSE(error);
  EXPECT_EQ(AllNames(temp.path()), std::vector<std::string>{"EvalSB.xml"});
}

// After the failure the directory stays empty, so neither the missing directory nor a temporary
// file was created.
TEST(WriteFileAtomically, FailsCleanlyIntoAMissingDirectory) {
  TempDir temp;
  std::error_code error;
  EXPECT_FALSE(WriteFileAtomically(temp / "missing/EvalSB.xml", "x", error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_TRUE(AllNames(temp.path()).empty());
}

// The directory named like the target stays a directory with its file inside, and no temporary
// file appears next to it.
TEST(WriteFileAtomically, FailsCleanlyOntoADirectory) {
  TempDir temp;
  const std::string directory = temp.MakeDirectories("EvalSB.xml");
  temp.WriteFile("EvalSB.xml/inside", "kept");
  std::error_code error;
  EXPECT_FALSE(WriteFileAtomically(directory, "x", error));
  EXPECT_TRUE(error);
  EXPECT_EQ(AllNames(temp.path()), std::vector<std::string>{"EvalSB.xml"});
  EXPECT_EQ(ReadFile(directory + "/inside"), "kept");
}

// Mode 0555 on the directory stops new files from being created beside the target, so the write
// fails with permission denied. The existing file keeps its old content, and no new name appears.
TEST(WriteFileAtomically, KeepsTheOldFileWhenTheDirectoryIsReadOnly) {
  TempDir temp;
  const std::string directory = temp.MakeDirectories("reports");
  const std::string path = temp.WriteFile("reports/EvalSB.xml", "old report");
  ASSERT_EQ(::chmod(directory.c_str(), 0555), 0);
  const auto run = RunWithoutPrivileges(temp.path(), [&] {
    std::error_code error;
    const bool written = WriteFileAtomically(path, "new report", error);
    return std::string(written ? "written" : "not written") + ", " + ErrorName(error);
  });
  if (!run.seen) GTEST_SKIP() << run.whyNot;
  EXPECT_EQ(*run.seen, "not written, permission denied");
  EXPECT_EQ(ReadFile(path), "old report");
  EXPECT_EQ(AllNames(directory), std::vector<std::string>{"EvalSB.xml"});
}

// A second removal of the same path reports no_such_file_or_directory. A directory is refused with
// some error and is still there afterwards.
TEST(RemoveFile, RemovesAFileAndReportsWhatItCannotRemove) {
  TempDir temp;
  const std::string path = temp.WriteFile("old.log", "x");
  std::error_code error;
  EXPECT_TRUE(RemoveFile(path, error));
  EXPECT_FALSE(error);
  EXPECT_FALSE(PathExists(path));
  EXPECT_FALSE(RemoveFile(path, error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(RemoveFile(temp.MakeDirectories("dir"), error));
  EXPECT_TRUE(error);
  EXPECT_TRUE(PathExists(temp / "dir"));
}

// The new directory carries exactly kAttributeDirectory. Making it again gives file_exists, and a
// missing parent is not made along the way, so "a/b" fails with no_such_file_or_directory.
TEST(MakeDirectory, MakesOneLevel) {
  TempDir temp;
  std::error_code error;
  EXPECT_TRUE(MakeDirectory(temp / "Log", error));
  EXPECT_FALSE(error);
  const auto attributes = GetFileAttributes(temp / "Log", error);
  ASSERT_TRUE(attributes.has_value());
  EXPECT_EQ(*attributes, kAttributeDirectory);
  EXPECT_FALSE(MakeDirectory(temp / "Log", error));
  EXPECT_EQ(error, std::errc::file_exists);
  EXPECT_FALSE(MakeDirectory(temp / "a/b", error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace ovr::platform
