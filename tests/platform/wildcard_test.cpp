// Case-insensitive wildcard matching of file names.
#include "platform/wildcard.h"

#include <gtest/gtest.h>

#include <string>

namespace ovr::platform {
namespace {

TEST(MatchesWildcard, MatchesStarsAndQuestionMarksWithoutRegardToCase) {
  struct Case {
    std::string name;
    std::string pattern;
    bool matches;
  } cases[] = {
      {"x.log", "*.log", true},
      {"x.LOG", "*.log", true},
      {"X.Log", "*.LOG", true},
      {"x.log.bak", "*.log", false},
      {".log", "*.log", true},
      {"log", "*.log", false},
      {"x.erl", "*.log", false},
      {"\xC3\xBC.log", "*.LOG", true},
      {"ab", "*ab", true},
      {"b", "*ab", false},
      {"a", "?", true},
      {"ab", "?", false},
      {"", "?", false},
      {"\xC3\xBC", "?", true},                          // ü is one character
      {"\xE2\x82\xAC", "?", true},                      // € too
      {"\xF0\x9F\x98\x80", "?", true},                  // and one outside the BMP
      {"M\xC3\xBCller.log", "M?LLER.*", true},
      {"M\xC3\xBCller.log", "m\xC3\x9Cller.LOG", true},   // ü and Ü match
      {"stra\xC3\x9F" "e", "STRASSE", false},             // simple mapping only
      {"ab", "*a*b*", true},
      {"xaxxbx", "*a*b*", true},
      {"aXbYb", "*A*B*", true},
      {"ba", "*a*b*", false},
      {"aaa", "*a*b*", false},
      {"abc", "a*c", true},
      {"abcd", "a*c", false},
      {"abcbc", "a*bc", true},
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      {"abc", "***", true},
      {"abc", "a**c", true},
      {"abc", "abc*", true},
      {"abc", "?*?", true},
      {"a", "?*?", false},
      {"", "", true},
      {"a", "", false},
      {"", "*", true},
      {"anything at all.txt", "*", true},
      {"a\xFF" "b", "a?b", true},                        // an invalid byte is one character
      {"a\xFF" "b", "A\xFF" "B", true},
      {"\xE2\x82x", "\xE2\x83x", false},                // different invalid bytes differ
      {"\xE2\x82x", "\xE2\x82x", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches) << '"' << c.name << "\" vs \"" << c.pattern << '"';
  }
}

TEST(MatchesWildcard, StaysLinearOnLongNamesWithManyStars) {
  // A backtracking matcher would take exponential time here; this one must not.
  const std::string name = std::string(50000, 'x') + std::string(50000, 'y');
  EXPECT_FALSE(MatchesWildcard(name, "*x*y*z"));
  EXPECT_TRUE(MatchesWildcard(name + "z", "*x*y*z"));
  EXPECT_FALSE(MatchesWildcard(std::string(100000, 'a'), "*a*a*a*a*a*a*a*a*b"));
}

}  // namespace
}  // namespace ovr::platform
