// The pieces of report text: lines, escaped names, and the length and size formats.
#include "evaluation/xml_text.h"

#include "support/scoped_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace ovr::evaluation {
namespace {

using ovr::testing::ScopedRegionalSettings;
using platform::RegionalSettings;

TEST(AddXMLLine, AppendsTheLineAndCrLf) {
  std::string buffer = "<data>\r\n";
  AddXMLLine(buffer, "<row typ=\"sum\">");
  AddXMLLine(buffer, "");
  AddXMLLine(buffer, "</data>");
  EXPECT_EQ(buffer, "<data>\r\n<row typ=\"sum\">\r\n\r\n</data>\r\n");
}

TEST(ConvertToXMLText, KeepsAsciiLettersAndWritesEveryOtherCharacterAsItsCodePoint) {
  struct Case {
    std::string text, escaped;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"Meier", "Meier"},
      {"AB 12", "AB&#32;&#49;&#50;"},
      {"Dr. M\xC3\xBCller", "Dr&#46;&#32;M&#252;ller"},
      {"Meier & Co", "Meier&#32;&#38;&#32;Co"},
      {"<b>", "&#60;b&#62;"},
      {"\"'", "&#34;&#39;"},
      {"&#38;", "&#38;&#35;&#51;&#56;&#59;"},  // an escape in the name is escaped again
      {"_-", "&#95;&#45;"},
      {"\xC3\x9F\xC3\xBF", "&#223;&#255;"},
      {"\xE2\x82\xAC", "&#8364;"},                   // euro: code point, not the code-page byte 128
      {"\xC5\xA0imek", "&#352;imek"},                // not in windows-1252 at all
      {"\xF0\x9D\x94\xB8", "&#120120;"},            // one reference outside the basic plane
      {"a\tb\nc\rd", "a&#9;b&#10;c&#13;d"},         // the three controls XML allows
      {"\x7F", "&#127;"},
      // What XML cannot hold becomes a question mark.
      {std::string("a\0b", 3), "a&#63;b"},
      {"\x01\x1F", "&#63;&#63;"},
      {"x\xFFy", "x&#63;y"},                         // invalid UTF-8
      {"x\xC3", "x&#63;"},                           // truncated sequence at the end
      {"\xED\xA0\x80", "&#63;&#63;&#63;"},          // an encoded surrogate is ill-formed
      {"\xEF\xBF\xBE", "&#63;"},                     // U+FFFE
  };
  for (const auto& [text, escaped] : cases) {
    EXPECT_EQ(ConvertToXMLText(text), escaped) << ::testing::PrintToString(text);
  }
}

TEST(FormatLength, HoursAtLeastTwoDigitsMinutesAndSecondsTwo) {
  struct Case {
    std::int32_t hours, minutes, seconds;
    std::string text;
  };
  const std::vector<Case> cases = {
      {5, 7, 9, "05:07:09"},      {0, 0, 0, "00:00:00"},         {123, 0, 0, "123:00:00"},
      {100, 0, 1, "100:00:01"},   {99, 59, 59, "99:59:59"},      {12, 34, 56, "12:34:56"},
      {1000000, 5, 0, "1000000:05:00"}, {INT32_MAX, 59, 59, "2147483647:59:59"},
  };
  for (const auto& [hours, minutes, seconds, text] : cases) {
    EXPECT_EQ(FormatLength(hours, minutes, seconds), text) << hours << " " << minutes << " " << seconds;
  }
}

TEST(FormatSizeMB, ThreeRoundedDecimalsWithTheRegionalSeparatorAndNoGrouping) {
  struct Case {
    double megabytes;
    std::string german, english;
  };
  const std::vector<Case> cases = {
      {2.0, "2,000", "2.000"},
      {0.0, "0,000", "0.000"},
      {0.5, "0,500", "0.500"},
      {1.2344, "1,234", "1.234"},
      {1.2346, "1,235", "1.235"},
      {0.0004, "0,000", "0.000"},
      {2.9996, "3,000", "3.000"},      // rounding carries into the whole part
      {0.0625, "0,063", "0.063"},      // an exact half rounds up
      {1.4375, "1,438", "1.438"},
      {3.60765625, "3,608", "3.608"},
      {1234567.891, "1234567,891", "1234567.891"},
      {12345678901.25, "12345678901,250", "12345678901.250"},
      {2147483647.0 * 3 / 1024.0 / 1000.0, "6291,456", "6291.456"},
      {-1.5, "-1,500", "-1.500"},
      // Beyond 64-bit thousandths.
      {1e16, "10000000000000000,000", "10000000000000000.000"},
      {1e20, "100000000000000000000,000", "100000000000000000000.000"},
  };
  for (const auto& [settings, column] :
       std::vector<std::pair<RegionalSettings, int>>{{RegionalSettings::GermanGermany(), 0},
                                                     {RegionalSettings::EnglishUnitedStates(), 1}}) {
    SCOPED_TRACE(settings.name);
    const ScopedRegionalSettings regional(settings);
    for (const auto& [megabytes, german, english] : cases) {
      EXPECT_EQ(FormatSizeMB(megabytes), column == 0 ? german : english) << megabytes;
    }
  }
}

// Sizes are summed in bytes and rounded once, from the exact decimal value of their MB.
TEST(FormatSizeMBOfBytes, RoundsTheExactValueHalvesAwayFromZero) {
  const struct {
    std::int64_t bytes;
    const char* german;
  } cases[] = {
      {0, "0,000"},
      {2048000, "2,000"},
      {513536, "0,502"},  // exactly 0.5015 MB
      {512512, "0,501"},  // exactly 0.5005 MB
      {1535, "0,001"},
      {1536, "0,002"},
      {-513536, "-0,502"},
      {INT64_MAX, "9007199254740,992"},
  };
  const ScopedRegionalSettings german(RegionalSettings::GermanGermany());
  for (const auto& c : cases) EXPECT_EQ(FormatSizeMBOfBytes(c.bytes), c.german) << c.bytes;
  const ScopedRegionalSettings english(RegionalSettings::EnglishUnitedStates());
  EXPECT_EQ(FormatSizeMBOfBytes(513536), "0.502");
}

}  // namespace
}  // namespace ovr::evaluation
