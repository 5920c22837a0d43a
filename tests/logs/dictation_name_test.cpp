// The metadata in a dictation's file name, its substitutes and the length text.
#include "logs/dictation_name.h"

#include <gtest/gtest.h>

namespace ovr::logs {
namespace {

TEST(GetDictationInfo, FindsEachSegmentByItsFieldNumber) {
  const std::string name = "A@@3$AB@@16$CD@@5$HOCH@@17$3@@6$03$25@@99$Z";
  struct Case {
    int field;
    bool found;
    const char* value;
  } cases[] = {
      {kFieldAuthor, true, "AB"}, {kFieldTypist, true, "CD"},     {kFieldPriority, true, "HOCH"},
      {kFieldState, true, "3"},   {kFieldLength, true, "03$25"}, {99, false, ""},
      {0, false, ""},
  };
  for (const auto& c : cases) {
    std::string value = "stale";
    EXPECT_EQ(GetDictationInfo(c.field, name, value), c.found) << c.field;
    EXPECT_EQ(value, c.value) << c.field;
  }
  EXPECT_EQ(LengthToSeconds("03$25"), 205);
}

TEST(GetDictationInfo, AnswersMissingAndEmptySegments) {
  std::string value = "stale";
  EXPECT_FALSE(GetDictationInfo(kFieldTypist, "A@@3$AB", value));
  EXPECT_EQ(value, "");
  EXPECT_FALSE(GetDictationInfo(kFieldAuthor, "", value));
  EXPECT_TRUE(GetDictationInfo(kFieldAuthor, "A@@3$@@16$CD", value));
  EXPECT_EQ(value, "");
  // The tag is matched exactly: "@@13$" is not "@@3$", but a later "@@3$" is.
  EXPECT_TRUE(GetDictationInfo(kFieldAuthor, "x@@13$no@@3$yes", value));
  EXPECT_EQ(value, "yes");
  // The last segment runs to the end of the name as given, ".wav" included.
  EXPECT_TRUE(GetDictationInfo(kFieldLength, "A@@3$AB@@6$03$25.wav", value));
  EXPECT_EQ(value, "03$25.wav");
  EXPECT_EQ(LengthToSeconds(value), 0);
  // Decoding happens on the value.
  EXPECT_TRUE(GetDictationInfo(kFieldAuthor, "A@@3$Dr!! M\xC3\xBCller_Sohn", value));
  EXPECT_EQ(value, "Dr. M\xC3\xBCller/Sohn");
}

TEST(DecodeNameText, UndoesEverySubstituteInItsOrder) {
  struct Case {
    const char* written;
    const char* meant;
  } cases[] = {
      {"B~R_C", "B*R/C"},
      {"x$#y", "x:y"},
      {"a\xC2\xB2\xC2\xB2" "b", "a?b"},
      {"a\xC2\xB3\xC2\xB3" "b", "a<b"},
      {"a%%b", "a>b"},
      {"it's", "it\"s"},
      {"v1!!0", "v1.0"},
      {"a\xC2\xB2" "b", "a\xC2\xB2" "b"},  // one superscript two alone stays
      {"%%%", ">%"},
      {"!!!", ".!"},
      // Every substitute at once, and one made by an earlier step ("$" + "#" after "~"):
      {"~_\xC2\xB2\xC2\xB2\xC2\xB3\xC2\xB3%%'!!$#", "*/?<>\".:"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeNameText(c.written), c.meant) << c.written;
}

TEST(LengthToSeconds, ReadsFiveCharacterMinutesAndSeconds) {
  struct Case {
    const char* text;
    std::int32_t seconds;
  } cases[] = {
      {"03$25", 205}, {"00$00", 0}, {"99$99", 6039}, {"3$25", 0},     {"12$34$", 0}, {"1$2$3", 0},
      {"0325x", 0},   {"", 0},      {"ab$cd", 0},    {"1.5$3", 93},  {"$1234", 1234},
      {"\xC3\xBC" "1$25", 25},  // five characters, six bytes
  };
  for (const auto& c : cases) EXPECT_EQ(LengthToSeconds(c.text), c.seconds) << c.text;
}

}  // namespace
}  // namespace ovr::logs
