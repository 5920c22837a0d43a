// Opening files through a thread's directory handle: a path directly in the directory goes
// through the handle, any other path is opened as it is, and the handle ends with its scope.
#include "platform/directory_handle.h"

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

TEST(DirectoryHandle, OpensFilesOfItsDirectoryThroughTheHandleOnly) {
  const ovr::testing::TempDir dir;
  dir.WriteFile("day/a.log", "a");
  dir.WriteFile("day/sub/b.log", "b");
  const std::string day = dir / "day";
  {
    const ThreadDirectoryHandle handle(day + "/");
    // Once the directory is moved, its old path names nothing: only the handle still reaches
    // the files that lie directly in it.
    std::filesystem::rename(day, dir / "moved");
    EXPECT_TRUE(Opens(day + "/a.log"));
    EXPECT_FALSE(Opens(day + "/sub/b.log"));
    EXPECT_FALSE(Opens(day + "/missing.log"));
    EXPECT_TRUE(Opens(dir / "moved/sub/b.log"));
  }
  EXPECT_FALSE(Opens(day + "/a.log"));
  EXPECT_TRUE(Opens(dir / "moved/a.log"));
}

TEST(DirectoryHandle, ADirectoryThatCannotBeOpenedLeavesPathsAsTheyAre) {
  const ovr::testing::TempDir dir;
  dir.WriteFile("a.log", "a");
  const ThreadDirectoryHandle handle(dir / "nowhere");
  EXPECT_TRUE(Opens(dir / "a.log"));
  EXPECT_FALSE(Opens(dir / "nowhere/a.log"));
}

}  // namespace
}  // namespace ovr::platform
