// Reaching files through a thread's directory cache: once a file of a directory was reached,
// others of the same directory go through its handle; any other path is used as it is; and
// the handles end with the cache.
#include "platform/directory_cache.h"

#include "platform/file_system.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace ovr::platform {
namespace {

// True when the path opens for reading; the descriptor is closed again.
bool Opens(const std::string& path) {
  const int descriptor = OpenForReading(path, 0);
  if (descriptor < 0) return false;
  ::close(descriptor);
  return true;
}

bool IsThere(const std::string& path) {
  struct stat status {};
  return StatPath(path, status) == 0;
}

TEST(DirectoryCache, ReachesFilesOfADirectoryItHasSeenThroughItsHandle) {
  const ovr::testing::TempDir dir;
  dir.WriteFile("day/a.log", "a");
  dir.WriteFile("day/b.log", "b");
  dir.WriteFile("day/sub/c.log", "c");
  const std::string day = dir / "day";
  {
    ThreadDirectoryCache cache;
    ASSERT_TRUE(Opens(day + "/a.log"));
    // Once the directory is moved, its old path names nothing: only the handle still reaches
    // the files that lie directly in it, for opening and for looking at.
    std::filesystem::rename(day, dir / "moved");
    EXPECT_TRUE(Opens(day + "/b.log"));
    EXPECT_TRUE(IsThere(day + "/b.log"));
    EXPECT_FALSE(IsThere(day + "/missing.log"));
    EXPECT_FALSE(Opens(day + "/sub/c.log"));
    EXPECT_TRUE(Opens(dir / "moved/sub/c.log"));
    std::error_code error;
    EXPECT_TRUE(GetFileAttributes(day + "/a.log", error).has_value()) << error.message();
  }
  EXPECT_FALSE(Opens(day + "/a.log"));
  EXPECT_FALSE(IsThere(day + "/a.log"));
  EXPECT_TRUE(Opens(dir / "moved/a.log"));
}

TEST(DirectoryCache, KeepsAFewDirectoriesAndUsesPathsForTheRest) {
  const ovr::testing::TempDir dir;
  for (const char* name : {"d1/x", "d2/x", "d3/x", "d4/x", "d5/x"}) dir.WriteFile(name, "x");
  ThreadDirectoryCache cache;
  for (const char* name : {"d1/x", "d2/x", "d3/x", "d4/x", "d5/x"}) EXPECT_TRUE(Opens(dir / name)) << name;
  // d1 was the oldest and made room for d5: reached again, it is opened anew by its path.
  std::filesystem::rename(dir / "d1", dir / "gone");
  EXPECT_FALSE(Opens(dir / "d1/x"));
  // A directory that cannot be opened leaves its paths as they are.
  EXPECT_FALSE(Opens(dir / "nowhere/x"));
  EXPECT_TRUE(Opens(dir / "d5/x"));
}

}  // namespace
}  // namespace ovr::platform
