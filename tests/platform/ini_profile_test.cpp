// INI files through the profile interface: reading with defaults, writing that keeps the rest.
#include "platform/ini_profile.h"
#include "platform/places.h"
#include "platform/settings_target.h"
#include "support/file_fixtures.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

namespace ovr::platform {
namespace {

// Section and key are matched without regard to case. Spaces inside the brackets and around key
// and value are trimmed, double quotes are stripped but keep the spaces inside them, and single
// quotes are stripped too. The "; comment=ignored" line is a comment, so section "comment" is
// never found and its lookup gives the default.
TEST(GetProfileString, ReadsKeysOfASectionWithoutRegardToCase) {
  ovr::testing::TempDir dir;
  const std::string file = dir.WriteFile(
      "a.ini",
      "; comment=ignored\r\n[First]\r\nKey=first\r\n[ Second ]\r\n  key  =  spaced value  \r\nQuoted=\"  q  \"\r\n"
      "Single='s'\r\nEmpty=\r\nUmlaut=M\xFCller\r\nLong=" + std::string(300, 'x') + "\r\n");
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"first", "KEY", "first"},  {"Second", "Key", "spaced value"}, {"second", "quoted", "  q  "},
      {"second", "single", "s"},  {"second", "empty", ""},           {"second", "umlaut", "M\xC3\xBCller"},
      {"second", "missing", "default"}, {"third", "key", "default"},  {"comment", "x", "default"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetProfileString(c.section, c.key, "default", file), c.value) << c.key;
  // The 300-character value comes back at 255 characters under the default size. A size of 10
  // gives 9 characters, so one slot of the given size is not filled with value.
  EXPECT_EQ(GetProfileString("second", "long", "", file).size(), 255u);
  EXPECT_EQ(GetProfileString("second", "long", "", file, 10), "xxxxxxxxx");
  // A file that does not exist gives the default, the same as a missing key.
  EXPECT_EQ(GetProfileString("first", "key", "default", dir / "missing.ini"), "default");
}

// A changed key is rewritten in place and takes the case given to the write: "x" becomes "X". A
// new key in [A] goes right after x=1, before the blank line. In [B] it goes after "; end",
// because the last section runs to the end of the file. A new section is appended after a blank
// line.
TEST(WriteProfileString, ChangesOneKeyAndKeepsEveryOtherLine) {
  ovr::testing::TempDir dir;
  const std::string original = "; top\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n; end\r\n";
  const std::string file = dir.WriteFile("b.ini", original);
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    const char* content;
  } cases[] = {
      {"a", "X", "9", "; top\r\n[A]\r\nX=9\r\n\r\n[B]\r\ny=2\r\n; end\r\n"},
      {"A", "new", "v", "; top\r\n[A]\r\nx=1\r\nnew=v\r\n\r\n[B]\r\ny=2\r\n; end\r\n"},
      {"B", "z", "3", "; top\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n; end\r\nz=3\r\n"},
      {"C", "k", "v", "; top\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n; end\r\n\r\n[C]\r\nk=v\r\n"},
  };
  std::error_code error;
  for (const auto& c : cases) {
    // The original is written again before each case, so the cases do not build on one another.
    dir.WriteFile("b.ini", original);
    EXPECT_TRUE(WriteProfileString(c.section, c.key, c.value, file, error)) << error.message();
    EXPECT_EQ(ovr::testing::ReadFile(file), c.content) << c.section << " " << c.key;
  }
  // A file that does not exist is created holding only the section header and the key, each line
  // ended with CR LF.
  EXPECT_TRUE(WriteProfileString("S", "K", "M\xC3\xBCller", dir / "new.ini", error));
  EXPECT_EQ(ovr::testing::ReadFile(dir / "new.ini"), "[S]\r\nK=M\xFCller\r\n");
  // The missing directory is not created. An empty section name is refused below.
  EXPECT_FALSE(WriteProfileString("S", "K", "v", dir / "missing/new.ini", error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(WriteProfileString("", "K", "v", file, error));
}

// A line break or NUL in a value would end its line early: the next reading would find the
// rest as a line of its own, a key or a section that no one wrote. Such a write is refused.
TEST(WriteProfileString, RefusesWhatALineCannotHoldAndKeepsTheFile) {
  ovr::testing::TempDir dir;
  const std::string original = "[Paths]\r\nTree=/srv/tree\r\n[Other]\r\nKey=kept\r\n";
  const std::string file = dir.WriteFile("c.ini", original);
  using namespace std::string_view_literals;
  // The string_view literals with "sv" keep an embedded NUL. As a plain C string, "Tree\0" would
  // end at the NUL, the key would read as "Tree", and the write would succeed.
  struct Case {
    std::string_view section;
    std::string_view key;
    std::string_view value;
  } cases[] = {
      {"Paths", "Tree", "/srv/a\n[Other]\nKey=planted"}, {"Paths", "Tree", "/srv/a\rb"},
      {"Paths", "Tree", "/srv/a\0b"sv},                    {"Paths", "Tr\nee", "v"},
      {"Pa\r\nths", "Tree", "v"},                         {"Paths", "Tree\0"sv, "v"},
  };
  for (const auto& c : cases) {
    std::error_code error;
    // The first case would plant a second [Other] section with a new Key if it were written. Every
    // case must fail with invalid_argument and leave the file byte for byte as it was.
    EXPECT_FALSE(WriteProfileString(c.section, c.key, c.value, file, error)) << c.value;
    EXPECT_EQ(error, std::errc::invalid_argument) << c.value;
    EXPECT_EQ(ovr::testing::ReadFile(file), original) << c.value;
  }
}

// A settings file is someone's: a link to a shared file, a private mode, an owner. The new
// version goes through the links to the file, keeps mode and owner, and what is not a file
// is refused and left as it was.
TEST(WriteProfileString, WritesThroughLinksKeepsModeAndOwnerAndRefusesWhatIsNoFile) {
  // The watchdog is in place because the FIFO cases below must be refused without waiting on an
  // open.
  const ovr::testing::BlockingWatchdog watchdog;
  ovr::testing::TempDir dir;
  const std::string shared = dir.WriteFile("shared/settings.ini", "[S]\r\nK=0\r\n");
  ASSERT_EQ(::chmod(shared.c_str(), 0600), 0);
  dir.MakeDirectories("user");
  // chain.ini leads through link.ini to shared/settings.ini, and dangling.ini points to
  // shared/new.ini, which does not exist yet.
  std::filesystem::create_symlink("../shared/settings.ini", dir / "user/link.ini");
  std::filesystem::create_symlink("link.ini", dir / "user/chain.ini");
  std::filesystem::create_symlink("../shared/new.ini", dir / "user/dangling.ini");
  std::error_code error;
  // Each write stores the link's own name as its value, so the shared file shows which link it was
  // last reached through. The link stays a link, and the shared file keeps mode 0600.
  for (const char* name : {"user/link.ini", "user/chain.ini"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(WriteProfileString("S", "K", name, dir / name, error)) << error.message();
    EXPECT_TRUE(std::filesystem::is_symlink(dir / name));
    EXPECT_EQ(ovr::testing::ReadFile(shared), "[S]\r\nK=" + std::string(name) + "\r\n");
    EXPECT_EQ(std::filesystem::status(shared).permissions(), std::filesystem::perms(0600));
  }
  // Writing through a dangling link creates the file it points to and leaves the link in place.
  EXPECT_TRUE(WriteProfileString("S", "K", "new", dir / "user/dangling.ini", error)) << error.message();
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "user/dangling.ini"));
  EXPECT_EQ(ovr::testing::ReadFile(dir / "shared/new.ini"), "[S]\r\nK=new\r\n");

  // As root, a file given to someone else stays theirs.
  if (const passwd* nobody = ::getpwnam("nobody"); ::geteuid() == 0 && nobody != nullptr) {
    // This part runs only as root with a "nobody" account. After the write, the file still belongs
    // to nobody's user and group, and its mode is still 0600.
    ASSERT_EQ(::chown(shared.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    EXPECT_TRUE(WriteProfileString("S", "K", "owned", dir / "user/link.ini", error)) << error.message();
    struct stat status {};
    ASSERT_EQ(::stat(shared.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, nobody->pw_uid);
    EXPECT_EQ(status.st_gid, nobody->pw_gid);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
  }

  // A FIFO and a link to a FIFO are refused with FileKindError::kFifo, a directory with
  // is_a_directory, and a link to itself with too_many_symbolic_link_levels.
  ovr::testing::MakeFifo(dir / "user/fifo.ini");
  std::filesystem::create_symlink("fifo.ini", dir / "user/to-fifo.ini");
  dir.MakeDirectories("user/folder.ini");
  std::filesystem::create_symlink("loop.ini", dir / "user/loop.ini");
  const struct {
    const char* name;
    std::error_code error;
  } refused[] = {
      {"user/fifo.ini", FileKindError::kFifo},
      {"user/to-fifo.ini", FileKindError::kFifo},
      {"user/folder.ini", std::make_error_code(std::errc::is_a_directory)},
      {"user/loop.ini", std::make_error_code(std::errc::too_many_symbolic_link_levels)},
  };
  for (const auto& c : refused) {
    EXPECT_FALSE(WriteProfileString("S", "K", "v", dir / c.name, error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name << ": " << error.message();
  }
  // The refused targets are left as they were: the FIFO is still a FIFO, the folder is still
  // empty, and the listing below shows no extra or temporary names.
  EXPECT_EQ(std::filesystem::status(dir / "user/fifo.ini").type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_empty(dir / "user/folder.ini"));
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "user")) left.push_back(entry.path().filename());
  // directory_iterator gives no set order, so the names are sorted before the comparison.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"chain.ini", "dangling.ini", "fifo.ini", "folder.ini", "link.ini",
                                            "loop.ini", "to-fifo.ini"}));
}

TEST(ProfilePath, PutsBareNamesIntoTheWindowsDirectory) {
  // Only windowsDirectory differs from the current places. A bare name is joined to it, while an
  // absolute path and a drive-letter path are both returned unchanged.
  Places places = CurrentPlaces();
  places.windowsDirectory = "/srv/windows";
  ovr::testing::ScopedPlaces scoped(places);
  EXPECT_EQ(ProfilePath("Orvanta.ini"), "/srv/windows/Orvanta.ini");
  EXPECT_EQ(ProfilePath("/etc/x.ini"), "/etc/x.ini");
  EXPECT_EQ(ProfilePath("C:\\Windows\\x.ini"), "C:\\Windows\\x.ini");
}

}  // namespace
}  // namespace ovr::platform
