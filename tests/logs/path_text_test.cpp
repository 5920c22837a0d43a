// Taking paths and delimited texts apart.
#include "logs/path_text.h"

#include <gtest/gtest.h>

namespace ovr::logs {
namespace {

// Cases show the extension cut at the last dot only ("b.c.log" gives "b.c"), a name that starts
// with its dot emptied without the extension, and a path ending in a separator giving no name.
TEST(GetFileName, TakesTheNameAfterTheLastSeparatorOfEitherKind) {
  struct Case {
    const char* path;
    bool withExtension;
    const char* expected;
  } cases[] = {
      {"C:\\a\\b.c.log", false, "b.c"},
      {"C:\\a\\b.c.log", true, "b.c.log"},
      {"C:\\a\\", false, ""},
      {"/srv/dict/2026/12/05/x@@3$AB.log", false, "x@@3$AB"},
      {"mixed\\dir/name.wrk", false, "name"},
      {"noseparator.erl", false, "noseparator"},
      {"nodot", false, "nodot"},
      {"/a/.hidden", false, ""},
      {"/a/.hidden", true, ".hidden"},
      {"", false, ""},
      {"////", false, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetFileName(c.path, c.withExtension), c.expected) << c.path;
}

// The directory, with its trailing separator, is kept only when the last separator is the third
// character or later: "ab/c" keeps "ab/", while "a/c" keeps nothing. "ä\x" keeps nothing even
// though its separator is the third byte, because positions count characters.
TEST(GetFilePath, KeepsTheDirectoryOnlyWhenItsSeparatorStandsAfterTheSecondCharacter) {
  struct Case {
    const char* path;
    const char* expected;
  } cases[] = {
      {"C:\\a\\b.log", "C:\\a\\"}, {"C:\\x.wav", "C:\\"}, {"\\x.wav", ""},  {"/x.wav", ""},
      {"/a/b.log", "/a/"},         {"a/c", ""},           {"ab/c", "ab/"}, {"", ""},
      {"nosep", ""},               {"////", "////"},
      {"\xC3\xA4\\x", ""},          {"\xC3\xA4" "b\\x", "\xC3\xA4" "b\\"},  // "ä\x", "äb\x": characters count
  };
  for (const auto& c : cases) EXPECT_EQ(GetFilePath(c.path), c.expected) << c.path;
}

TEST(SplitText, SplitsAtEveryDelimiterAndGivesNothingForAnEmptyText) {
  using List = std::vector<std::string>;
  // An empty text gives no pieces at all, whereas "@@" alone gives two empty ones.
  EXPECT_EQ(SplitText("", "@@"), List{});
  EXPECT_EQ(ArrayCount(SplitText("", "@@")), 0);
  EXPECT_EQ(SplitText("a@@b@@@@c", "@@"), (List{"a", "b", "", "c"}));
  EXPECT_EQ(SplitText("@@", "@@"), (List{"", ""}));
  // The delimiter is matched from the left, so the third "@" starts the next piece.
  EXPECT_EQ(SplitText("a@@@b", "@@"), (List{"a", "@b"}));
  EXPECT_EQ(SplitText("abc", "x"), List{"abc"});
  // A trailing delimiter leaves an empty last piece, so the count is 3.
  EXPECT_EQ(ArrayCount(SplitText("a\x01" "b\x01", "\x01")), 3);
}

}  // namespace
}  // namespace ovr::logs
