// The first day of a tree's logs: the earliest day directory that makes a date.
#include "logs/first_log_day.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace ovr::logs {
namespace {

using platform::OleDate;

TEST(FirstLogDay, IsTheEarliestDayDirectoryThatMakesADate) {
  ovr::testing::TempDir dir;
  // A year without months, a month without days, names that are no date, a file where a day
  // would be: all passed over for the first real day.
  std::filesystem::create_directories(dir / "_Log/2024");
  std::filesystem::create_directories(dir / "_Log/2025/02");
  std::filesystem::create_directories(dir / "_Log/2025/13/01");
  std::filesystem::create_directories(dir / "_Log/2025/04/31");
  std::filesystem::create_directories(dir / "_Log/2025/04/x1");
  std::filesystem::create_directories(dir / "_Log/old/01/01");
  std::filesystem::create_directories(dir / "_Log/0999/01/01");
  dir.WriteFile("_Log/2025/04/03", "a file");
  std::filesystem::create_directories(dir / "_Log/2025/04/17");
  std::filesystem::create_directories(dir / "_Log/2025/04/09");
  std::filesystem::create_directories(dir / "_Log/2025/06/01");
  std::filesystem::create_directories(dir / "_Log/2026/01/01");
  const FirstLogDayFound found = FindFirstLogDay(dir / "_Log");
  EXPECT_FALSE(found.failure);
  ASSERT_TRUE(found.day);
  EXPECT_EQ(*found.day, OleDate::FromParts(2025, 4, 9));
}

// A day's name that is no directory makes no first day, else a compared period before the logs
// would show zeros instead of "no data"; a link that leads to a directory is a day.
TEST(FirstLogDay, PassesOverALinkToNowhereAndAFifoButFollowsALinkToADirectory) {
  ovr::testing::TempDir dir;
  std::filesystem::create_directories(dir / "_Log/2025/04/20");
  std::filesystem::create_directories(dir / "elsewhere/day");
  std::filesystem::create_symlink(dir / "nowhere", dir / "_Log/2025/04/02");
  ASSERT_EQ(::mkfifo((dir / "_Log/2025/04/03").c_str(), 0600), 0);
  std::filesystem::create_symlink(dir / "elsewhere/day", dir / "_Log/2025/04/11");
  const FirstLogDayFound found = FindFirstLogDay(dir / "_Log");
  EXPECT_FALSE(found.failure);
  ASSERT_TRUE(found.day);
  EXPECT_EQ(*found.day, OleDate::FromParts(2025, 4, 11));

  std::filesystem::remove(dir / "_Log/2025/04/11");
  EXPECT_EQ(FindFirstLogDay(dir / "_Log").day, OleDate::FromParts(2025, 4, 20));
}

TEST(FirstLogDay, IsNoneInATreeWithoutDays) {
  ovr::testing::TempDir dir;
  std::filesystem::create_directories(dir / "_Log/2026/05");
  EXPECT_FALSE(FindFirstLogDay(dir / "_Log/").day);
  EXPECT_FALSE(FindFirstLogDay(dir / "_Log/missing").day);
}

}  // namespace
}  // namespace ovr::logs
