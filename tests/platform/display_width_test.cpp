// The columns a terminal gives text: wide East Asian characters and emoji two, marks and
// joiners none, what is shown as U+FFFD one; cuts between whole characters only.
#include "platform/display_width.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovr::platform {
namespace {

TEST(DisplayWidth, CountsTheColumnsATerminalShows) {
  const struct {
    std::string text;
    std::size_t expected;
  } cases[] = {
      {"", 0},
      {"Meier", 5},
      {"M\xC3\xBCller", 6},                            // "ü" composed
      {"Mu\xCC\x88ller", 6},                           // "u" + combining diaeresis
      {"\xE5\xB1\xB1\xE7\x94\xB0", 4},                 // 山田
      {"\xEF\xBC\xA1", 2},                             // fullwidth A
      {"\xED\x95\x9C", 2},                             // 한, one syllable
      {"\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", 2},     // 한 as three jamo
      {"\xF0\x9F\x98\x80", 2},                         // grinning face
      {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", 4},  // woman, joiner, laptop: two pictures
      {"A\xEF\xB8\x8F", 1},                            // variation selector
      {"a\xE2\x80\x8B" "b", 2},                        // zero width space
      {"a\x01" "b", 3},                                // a control shows as U+FFFD
      {"a\xE2\x80\xAE" "b", 3},                        // so does a right-to-left override
      {"a\xFF" "b", 3},                                // and a broken sequence
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayWidth(c.text), c.expected) << c.text;
}

TEST(CharacterClusters, KeepMarksJoinedEmojiAndFlagsWithTheirCharacter) {
  const struct {
    std::string text;
    std::vector<std::string> expected;
  } cases[] = {
      {"", {}},
      {"ab", {"a", "b"}},
      {"e\xCC\x81x", {"e\xCC\x81", "x"}},
      {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB" "a", {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", "a"}},
      {"\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA" "b", {"\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", "b"}},  // flag of Germany
  };
  for (const auto& c : cases) {
    std::vector<std::string> clusters;
    for (const auto cluster : CharacterClusters(c.text)) clusters.emplace_back(cluster);
    EXPECT_EQ(clusters, c.expected) << c.text;
  }
}

TEST(LeadingColumns, TakesWholeCharactersThatFit) {
  const struct {
    std::string text;
    std::size_t columns;
    std::string expected;
  } cases[] = {
      {"Meier", 3, "Mei"},
      {"Meier", 9, "Meier"},
      {"\xE5\xB1\xB1\xE7\x94\xB0", 3, "\xE5\xB1\xB1"},  // the second wide one would reach past
      {"\xE5\xB1\xB1\xE7\x94\xB0", 1, ""},
      {"e\xCC\x81" "e\xCC\x81", 1, "e\xCC\x81"},        // the mark stays with its base
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingColumns(c.text, c.columns), c.expected) << c.text << " " << c.columns;
}

}  // namespace
}  // namespace ovr::platform
