// Replacing several files together: all or nothing, and never a temporary file left behind.
#include "platform/replacement_set.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace ovr::platform {
namespace {

using ovr::testing::ReadFile;
using ovr::testing::TempDir;

// Sorted so comparisons do not depend on directory order; a complete listing also shows that no
// temporary file was left behind.
std::vector<std::string> Entries(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Staged content stays invisible until Commit. The inner block ends the set before the checks.
// Afterwards exactly the two target names remain.
TEST(ReplacementSet, PutsEveryFileInPlaceTogether) {
  TempDir dir;
  dir.WriteFile("r.xsl", "old stylesheet");
  std::error_code error;
  {
    ReplacementSet files;
    ASSERT_TRUE(files.Stage(dir / "r.xsl", "new stylesheet", error)) << error.message();
    ASSERT_TRUE(files.Stage(dir / "r.xml", "new report", error)) << error.message();
    // Nothing changes before the commit.
    EXPECT_EQ(ReadFile(dir / "r.xsl"), "old stylesheet");
    EXPECT_FALSE(ovr::testing::PathExists(dir / "r.xml"));
    ASSERT_TRUE(files.Commit(error)) << error.message();
  }
  EXPECT_EQ(ReadFile(dir / "r.xsl"), "new stylesheet");
  EXPECT_EQ(ReadFile(dir / "r.xml"), "new report");
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{"r.xml", "r.xsl"}));
}

// Each case also stages a new file and replaces other.txt. After the failure, old contents must
// remain, new.txt must not exist, and no temporary file may be left. A staging fault stops before
// Commit, while the other two faults make Commit itself fail.
TEST(ReplacementSet, LeavesEveryOldFileAsItWasWhenOneCannotGoInPlace) {
  enum class Fault { DirectoryWhenStaged, DirectoryWhenCommitted, TemporaryFileGone };
  const struct {
    const char* name;
    Fault fault;
  } cases[] = {{"directory when staged", Fault::DirectoryWhenStaged},
               {"directory when committed", Fault::DirectoryWhenCommitted},
               {"the last rename fails", Fault::TemporaryFileGone}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.WriteFile("r.xsl", "old stylesheet");
    dir.WriteFile("other.txt", "old other");
    if (c.fault == Fault::DirectoryWhenStaged) dir.MakeDirectories("r.xml/inside");
    std::error_code error;
    {
      ReplacementSet files;
      ASSERT_TRUE(files.Stage(dir / "r.xsl", "new stylesheet", error));
      ASSERT_TRUE(files.Stage(dir / "new.txt", "new file", error));
      ASSERT_TRUE(files.Stage(dir / "other.txt", "new other", error));
      if (c.fault == Fault::DirectoryWhenStaged) {
        EXPECT_FALSE(files.Stage(dir / "r.xml", "new report", error));
        EXPECT_EQ(error, std::errc::is_a_directory);
      } else {
        ASSERT_TRUE(files.Stage(dir / "r.xml", "new report", error));
        if (c.fault == Fault::DirectoryWhenCommitted) {
          dir.MakeDirectories("r.xml/inside");
        } else {
          // The report's temporary file, staged last, holds the new report.
          for (const auto& name : Entries(dir)) {
            // The temporary file's name is not known here, so it is found by its content and
            // removed, making its rename fail.
            if (ReadFile(dir / name) == "new report") std::filesystem::remove(dir / name);
          }
        }
        EXPECT_FALSE(files.Commit(error));
        EXPECT_TRUE(error);
      }
    }
    EXPECT_EQ(ReadFile(dir / "r.xsl"), "old stylesheet");
    EXPECT_EQ(ReadFile(dir / "other.txt"), "old other");
    std::vector<std::string> expected = {"other.txt", "r.xsl"};
    // Inserted at position 1 to keep the sorted order other.txt, r.xml, r.xsl; the directory
    // created by the first two cases stays in place.
    if (c.fault != Fault::TemporaryFileGone) expected.insert(expected.begin() + 1, "r.xml");
    EXPECT_EQ(Entries(dir), expected);
  }
}

}  // namespace
}  // namespace ovr::platform
