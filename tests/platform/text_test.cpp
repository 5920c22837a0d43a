// Text rules: code points, blanks, upper-casing and the leading number of a text.
#include "platform/text.h"

#include "support/terminal_controls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ovr::platform {
namespace {

TEST(CodePointCount, CountsCodePointsAndEachInvalidByteAsOne) {
  struct Case {
    std::string text;
    std::size_t expected;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"M\xC3\xBCller", 6},             // Müller
      {"\xE2\x82\xAC", 1},              // €
      {"\xF0\x9F\x98\x80x", 2},         // an emoji outside the BMP, then x
      {"a\xFF" "b", 3},
      {"\x80\x80", 2},                  // stray continuation bytes
      {std::string("a\0b", 3), 3},
  };
  for (const auto& c : cases) EXPECT_EQ(CodePointCount(c.text), c.expected) << c.text;
}

TEST(IsValidUtf8, AcceptsWellFormedTextOnly) {
  struct Case {
    std::string bytes;
    bool expected;
  } cases[] = {
      {"", true},
      {"plain ASCII", true},
      {"M\xC3\xBCller \xE2\x82\xAC \xF0\x9F\x98\x80", true},
      {"M\xFCller", false},               // windows-1252, not UTF-8
      {"\xC3", false},                    // truncated
      {"\xE2\x82", false},                // truncated
      {"\xC0\x80", false},                // overlong NUL
      {"\xED\xA0\x80", false},            // a surrogate
      {"\xF4\x90\x80\x80", false},        // beyond U+10FFFF
      {"\x80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.expected) << c.bytes;
}

TEST(AppendUtf8, WritesOneToFourBytes) {
  std::string out;
  AppendUtf8(out, U'A');
  AppendUtf8(out, U'\u00FC');
  AppendUtf8(out, U'\u20AC');
  AppendUtf8(out, U'\U0010FFFF');
  EXPECT_EQ(out, "A\xC3\xBC\xE2\x82\xAC\xF4\x8F\xBF\xBF");
}

TEST(TerminalSafe, ShowsEveryCharacterThatMovesTheTerminalAsOneReplacement) {
  using ovr::testing::kReplacementCharacter;
  for (const auto& control : ovr::testing::TerminalControls()) {
    SCOPED_TRACE(control.kind);
    EXPECT_EQ(TerminalSafe("Mei" + control.character + "er"), "Mei" + kReplacementCharacter + "er");
    EXPECT_EQ(TerminalSafe(control.character + control.character), kReplacementCharacter + kReplacementCharacter);
  }
}

TEST(TerminalSafe, KeepsEveryOtherCharacter) {
  for (const std::string text : {
           "",
           " ~!\"#%&'()*+,-./09:;<=>?@AZ[\\]^_`az{|}",
           "M\xC3\xBCller \xE2\x82\xAC \xCE\xB1 \xE7\x8E\x8B \xF0\x9F\x98\x80",  // Müller € α 王 😀
           "\xC2\xA0",       // no-break space, right after the C1 controls
           "\xD8\x9B",       // U+061B, right before the Arabic letter mark
           "\xE2\x80\x8D",  // zero width joiner, right before the marks
           "\xE2\x80\xA9",  // U+2029, right before the embeddings
           "\xE2\x80\xAF",  // U+202F, right after the overrides
           "\xE2\x81\xA5",  // U+2065, right before the isolates
           "\xE2\x81\xAA",  // U+206A, right after the isolates
           "\xEF\xBF\xBD",  // the replacement character itself
       }) {
    EXPECT_EQ(TerminalSafe(text), text);
  }
}

TEST(TrimBlanks, RemovesSpacesButNotTabs) {
  struct Case {
    const char* text;
    const char* both;
    const char* leading;
  } cases[] = {
      {"", "", ""},
      {"   ", "", ""},
      {"  a b  ", "a b", "a b  "},
      {"\ta\t", "\ta\t", "\ta\t"},
      {" \t a \t ", "\t a \t", "\t a \t "},
      {"x", "x", "x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrimBlanks(c.text), c.both) << '"' << c.text << '"';
    EXPECT_EQ(TrimLeadingBlanks(c.text), c.leading) << '"' << c.text << '"';
  }
}

TEST(ToUpper, UsesUnicodeSimpleCaseMapping) {
  struct Case {
    std::string text;
    std::string expected;
  } cases[] = {
      {"", ""},
      {"m\xC3\xBCller", "M\xC3\x9CLLER"},       // müller -> MÜLLER
      {"\xC3\x9F", "\xC3\x9F"},                 // ß stays ß (no full mapping to SS)
      {"stra\xC3\x9F" "e", "STRA\xC3\x9F" "E"},
      {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"},   // été -> ÉTÉ
      {"\xCF\x82", "\xCE\xA3"},                 // final sigma -> Σ
      {"\xEF\xAC\x80", "\xEF\xAC\x80"},         // the ligature ff has no simple upper case
      {"i", "I"},                                 // not the Turkish dotted capital
      {"abc-123_xyz", "ABC-123_XYZ"},
      {"a\xFF" "b\xC3", "A\xFF" "B\xC3"},         // invalid bytes copied unchanged
      {"m\xFCller", "M\xFCLLER"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUpper(c.text), c.expected) << c.text;
}

TEST(EqualsIgnoringCase, ComparesBySimpleUpperCasing) {
  EXPECT_TRUE(EqualsIgnoringCase("M\xC3\xBCller", "m\xC3\x9CLLER"));
  EXPECT_TRUE(EqualsIgnoringCase("", ""));
  EXPECT_FALSE(EqualsIgnoringCase("stra\xC3\x9F" "e", "STRASSE"));
  EXPECT_FALSE(EqualsIgnoringCase("a", "ab"));
}

TEST(ReplaceAll, ReplacesLeftToRightWithoutRescanning) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
  } cases[] = {
      {"05-12-2026", "-", ".", "05.12.2026"},
      {"14$30$00", "$", ":", "14:30:00"},
      {"aaa", "aa", "b", "ba"},
      {"a", "a", "aa", "aa"},            // the replacement is not scanned again
      {"abc", "x", "y", "abc"},
      {"", "a", "b", ""},
      {"abc", "", "x", "abc"},           // an empty pattern changes nothing
      {"B~R_C", "~", "*", "B*R_C"},
      {"xyxy", "xy", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplaceAll(c.text, c.from, c.to), c.expected) << c.text;
}

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfATextLikeTheWorkflowTools) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"0401", 401}, {"abc", 0}, {"", 0}, {"  12x", 12}, {"-7", -7}, {"+7", 7}, {"1 2", 12},
      {"3.5", 3.5},  {".5", 0.5}, {"1e3", 1000}, {"1e", 1}, {"12abc", 12}, {"-", 0}, {"\t5", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << c.text;
}

TEST(RoundToInt32, RoundsHalvesToEvenAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(RoundToInt32(2.5), 2);
  EXPECT_EQ(RoundToInt32(3.5), 4);
  EXPECT_EQ(RoundToInt32(-2.5), -2);
  EXPECT_EQ(RoundToInt32(2147483647.0), 2147483647);
  EXPECT_EQ(RoundToInt32(-2147483648.0), -2147483647 - 1);
  EXPECT_FALSE(RoundToInt32(2147483648.0));
  EXPECT_FALSE(RoundToInt32(LeadingNumber("1e999")));
  EXPECT_FALSE(RoundToInt32(std::nan("")));
  EXPECT_FALSE(RoundToInt32(LeadingNumber("-1e999")));
  EXPECT_EQ(RoundToInt32(LeadingNumber("1e-999")), 0);
  EXPECT_EQ(RoundToInt32(LeadingNumber(" - 5")), -5);
}

TEST(RoundToInt16, RefusesWhatDoesNotFitSixteenBits) {
  EXPECT_EQ(RoundToInt16(32767.4), 32767);
  EXPECT_EQ(RoundToInt16(-32768.0), -32768);
  EXPECT_EQ(RoundToInt16(0.5), 0);
  EXPECT_EQ(RoundToInt16(1.5), 2);
  EXPECT_FALSE(RoundToInt16(32767.5));  // rounds to 32768
  EXPECT_FALSE(RoundToInt16(-32769.0));
}

}  // namespace
}  // namespace ovr::platform
