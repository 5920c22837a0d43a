// Date-times to text by picture and back, under the German and the US presets.
#include "platform/date_time_text.h"

#include <gtest/gtest.h>

#include <string>

namespace ovr::platform {
namespace {

// Each preset is built once, on first use, and then shared by all the tests.
const RegionalSettings& German() {
  static const RegionalSettings settings = RegionalSettings::GermanGermany();
  return settings;
}

const RegionalSettings& American() {
  static const RegionalSettings settings = RegionalSettings::EnglishUnitedStates();
  return settings;
}

// The afternoon time checks the 12-hour conversion. The morning's one-digit hour and day check
// padding: German writes 09:05:03, while the US long time writes 9:05:03 AM.
TEST(FormatDateTime, WritesTheRegionalFormatsOfBothPresets) {
  const OleDate afternoon = OleDate::FromParts(2026, 12, 5, 14, 30, 7);  // a Saturday
  const OleDate morning = OleDate::FromParts(2026, 3, 1, 9, 5, 3);       // a Sunday
  EXPECT_EQ(FormatShortDate(afternoon, German()), "05.12.2026");
  EXPECT_EQ(FormatLongDate(afternoon, German()), "Samstag, 5. Dezember 2026");
  EXPECT_EQ(FormatShortTime(afternoon, German()), "14:30");
  EXPECT_EQ(FormatLongTime(afternoon, German()), "14:30:07");
  // The ä of "März" must come out as the UTF-8 bytes C3 A4.
  EXPECT_EQ(FormatLongDate(morning, German()), "Sonntag, 1. M\xC3\xA4rz 2026");
  EXPECT_EQ(FormatLongTime(morning, German()), "09:05:03");

  EXPECT_EQ(FormatShortDate(afternoon, American()), "12/5/2026");
  EXPECT_EQ(FormatLongDate(afternoon, American()), "Saturday, December 5, 2026");
  EXPECT_EQ(FormatShortTime(afternoon, American()), "2:30 PM");
  EXPECT_EQ(FormatLongTime(afternoon, American()), "2:30:07 PM");
  EXPECT_EQ(FormatShortDate(morning, American()), "3/1/2026");
  EXPECT_EQ(FormatLongTime(morning, American()), "9:05:03 AM");
  // In the US 12-hour format, midnight must read 12 AM, noon 12 PM, and 23:59:59 11:59:59 PM.
  EXPECT_EQ(FormatLongTime(OleDate::FromParts(2026, 1, 1, 0, 0, 0), American()), "12:00:00 AM");
  EXPECT_EQ(FormatLongTime(OleDate::FromParts(2026, 1, 1, 12, 0, 0), American()), "12:00:00 PM");
  EXPECT_EQ(FormatLongTime(OleDate::FromParts(2026, 1, 1, 23, 59, 59), American()), "11:59:59 PM");
}

// The German preset has empty AM/PM designators, so t and tt write nothing there. Quoted text is
// copied as it stands, and brackets are copied as plain characters.
TEST(FormatDateTime, ReadsEveryPictureElement) {
  const OleDate date = OleDate::FromParts(2026, 3, 1, 9, 5, 3);  // Sunday
  struct Case {
    const char* picture;
    const char* german;
    const char* american;
  } cases[] = {
      {"d", "1", "1"},
      {"dd", "01", "01"},
      {"ddd", "So", "Sun"},
      {"dddd", "Sonntag", "Sunday"},
      {"M", "3", "3"},
      {"MM", "03", "03"},
      {"MMM", "M\xC3\xA4r", "Mar"},
      {"MMMM", "M\xC3\xA4rz", "March"},
      {"yy", "26", "26"},
      {"yyyy", "2026", "2026"},
      {"H:m:s", "9:5:3", "9:5:3"},
      {"HH:mm:ss", "09:05:03", "09:05:03"},
      {"hh", "09", "09"},
      {"t", "", "A"},
      {"tt", "", "AM"},
      {"HH:mm tt", "09:05", "09:05 AM"},  // an empty designator leaves no trailing blank
      {"yyyyMMdd-HHmmss", "20260301-090503", "20260301-090503"},
      {"'Woche' d", "Woche 1", "Woche 1"},
      {"'d M y'", "d M y", "d M y"},
      {"h 'o''clock'", "9 o'clock", "9 o'clock"},  // two quotes inside quotes are one quote
      {"'abc''bar'", "abc'bar", "abc'bar"},
      {"dd''MM", "01'03", "01'03"},                // and outside quotes too
      {"''''", "''", "''"},
      {"'unclosed", "unclosed", "unclosed"},
      {"[dd]", "[01]", "[01]"},
      {"", "", ""},
  };
  // Every picture is formatted for the same Sunday, 1 March 2026, 09:05:03, under both presets.
  for (const auto& c : cases) {
    EXPECT_EQ(FormatDateTime(date, c.picture, German()), c.german) << c.picture;
    EXPECT_EQ(FormatDateTime(date, c.picture, American()), c.american) << c.picture;
  }
  // At 21:00, h gives 9, tt gives the whole designator PM, and t gives only its first letter, P.
  EXPECT_EQ(FormatDateTime(OleDate::FromParts(2026, 3, 1, 21, 0, 0), "h tt", American()), "9 PM");
  EXPECT_EQ(FormatDateTime(OleDate::FromParts(2026, 3, 1, 21, 0, 0), "h t", American()), "9 P");
}

// A date without a value formats to an empty string, even when the picture holds only quoted text.
TEST(FormatDateTime, IsEmptyWithoutValue) {
  EXPECT_EQ(FormatShortDate(OleDate(), German()), "");
  EXPECT_EQ(FormatLongTime(OleDate(), American()), "");
  EXPECT_EQ(FormatDateTime(OleDate(), "'text'", German()), "");
}

// One text to parse and the parts it should give; the expected weekday is never compared.
struct ParseCase {
  std::string text;
  DateTimeParts expected;  // weekday ignored
};

// The parsed weekday is replaced by the expected one, so the comparison ignores it. The ASSERT
// stops the check before Parts is called on a missing value.
void ExpectParses(const ParseCase& c, const RegionalSettings& settings) {
  const OleDate parsed = ParseDateTime(c.text, settings);
  ASSERT_TRUE(parsed.HasValue()) << settings.name << ": \"" << c.text << '"';
  DateTimeParts parts = parsed.Parts();
  parts.weekday = c.expected.weekday;
  EXPECT_EQ(parts, c.expected) << settings.name << ": \"" << c.text << '"';
}

// German reads day, month, year with '.', '/' or '-' between them. Two-digit years 0 to 29 fall in
// the 2000s and 30 to 99 in the 1900s (29 gives 2029, 30 gives 1930). A time alone takes the date
// 1899-12-30, and blanks around the text or between date and time are allowed.
TEST(ParseDateTime, ReadsDatesInTheGermanOrder) {
  const ParseCase cases[] = {
      {"05.12.2026 14:30:00", {2026, 12, 5, 14, 30, 0}},
      {"05.12.2026", {2026, 12, 5, 0, 0, 0}},
      {"05/12/2026", {2026, 12, 5, 0, 0, 0}},
      {"5-1-2026 8:05", {2026, 1, 5, 8, 5, 0}},
      {"05.12.29", {2029, 12, 5, 0, 0, 0}},
      {"05.12.30", {1930, 12, 5, 0, 0, 0}},
      {"5.12.0", {2000, 12, 5, 0, 0, 0}},
      {"05.12.99", {1999, 12, 5, 0, 0, 0}},
      {"2026-12-05", {2026, 12, 5, 0, 0, 0}},  // four digits first: year-month-day
      {"2026.1.5 7:00", {2026, 1, 5, 7, 0, 0}},
      {"29.02.2024 23:59:59", {2024, 2, 29, 23, 59, 59}},
      {"14:30", {1899, 12, 30, 14, 30, 0}},
      {"14:30:15", {1899, 12, 30, 14, 30, 15}},
      {"0:00", {1899, 12, 30, 0, 0, 0}},
      {"  05.12.2026 14:30  ", {2026, 12, 5, 14, 30, 0}},
      {"05.12.2026    14:30", {2026, 12, 5, 14, 30, 0}},
  };
  for (const auto& c : cases) ExpectParses(c, German());
}

// The same numbers are read month first here, so "05.12.2026" gives 12 May. The designator may
// follow with or without a space and in either case, and "12:00 AM" becomes hour 0.
TEST(ParseDateTime, ReadsDatesInTheAmericanOrderWithDesignators) {
  const ParseCase cases[] = {
      {"05.12.2026 14:30:00", {2026, 5, 12, 14, 30, 0}},
      {"05/12/2026", {2026, 5, 12, 0, 0, 0}},
      {"5-1-2026 8:05", {2026, 5, 1, 8, 5, 0}},
      {"12/5/29", {2029, 12, 5, 0, 0, 0}},
      {"12/5/30", {1930, 12, 5, 0, 0, 0}},
      {"2026-12-05", {2026, 12, 5, 0, 0, 0}},
      {"12/5/2026 2:30 PM", {2026, 12, 5, 14, 30, 0}},
      {"12/5/2026 2:30:15 pm", {2026, 12, 5, 14, 30, 15}},
      {"12/5/2026 2:30PM", {2026, 12, 5, 14, 30, 0}},
      {"12/5/2026 12:00 AM", {2026, 12, 5, 0, 0, 0}},
      {"12/5/2026 12:00 PM", {2026, 12, 5, 12, 0, 0}},
      {"12/5/2026 11:59:59 PM", {2026, 12, 5, 23, 59, 59}},
      {"9:05 AM", {1899, 12, 30, 9, 5, 0}},
      {"14:30", {1899, 12, 30, 14, 30, 0}},
  };
  for (const auto& c : cases) ExpectParses(c, American());
}

// Each text must fail under both presets. The list covers impossible days and times, trailing
// text, missing parts, minutes or seconds not written with two digits, hour 24, a tab as
// separator, years of three or five digits, a negative sign, and runs of ten thousand digits.
TEST(ParseDateTime, GivesNoValueForAnythingElse) {
  const std::string bad[] = {
      "",
      "   ",
      "abc",
      "31.02.2026 25:61:00",
      "31.02.2026",
      "05.12.2026x",
      "05.12.2026 x",
      "05.12",
      "05.12.",
      "05..2026",
      ".12.2026",
      "1:2",
      "12:5",
      "123:45",
      "14:30:5",
      "14:30:00:00",
      "14:",
      ":30",
      "05.12.2026 14:30:00 extra",
      "05.12.2026 24:00",
      "05.12.2026 14:60",
      "05.12.2026 14:30:60",
      "05.12.2026\t14:30",
      "05.12.202",     // three-digit year
      "005.12.2026",   // three digits first: a year-month-day that fails
      "05.12.20260",
      "2026.01.257",   // a day of 257 must not wrap around to the 1st
      "0.0.0",
      "05 12 2026",
      "-05.12.2026",
      "05.12.2026 14.30",
      "05.12.0099",
      std::string(10000, '7'),
      "05.12.2026 " + std::string(10000, '1') + ":00",
  };
  for (const auto& text : bad) {
    // Only the first 40 characters go into the message, because some inputs are ten thousand
    // characters long.
    EXPECT_FALSE(ParseDateTime(text, German()).HasValue()) << "de-DE: \"" << text.substr(0, 40) << '"';
    EXPECT_FALSE(ParseDateTime(text, American()).HasValue()) << "en-US: \"" << text.substr(0, 40) << '"';
  }
  // Out of range in one order only.
  EXPECT_FALSE(ParseDateTime("12.13.2026", German()).HasValue());
  EXPECT_FALSE(ParseDateTime("13/12/2026", American()).HasValue());
  // Designators only where the settings have them, and only for 1..12 o'clock.
  EXPECT_FALSE(ParseDateTime("05.12.2026 2:30 PM", German()).HasValue());
  EXPECT_FALSE(ParseDateTime("12/5/2026 13:00 PM", American()).HasValue());
  EXPECT_FALSE(ParseDateTime("12/5/2026 0:30 AM", American()).HasValue());
  EXPECT_FALSE(ParseDateTime("12/5/2026 2:30 PMX", American()).HasValue());
}

TEST(ParseDateTime, ReadsWhatFormatDateTimeWrites) {
  const OleDate date = OleDate::FromParts(2026, 12, 5, 14, 30, 7);
  for (const RegionalSettings* settings : {&German(), &American()}) {
    // A German short date and long time give "05.12.2026 14:30:07", and the US ones give
    // "12/5/2026 2:30:07 PM". Each must parse back to the same moment, seconds included.
    const std::string text = FormatShortDate(date, *settings) + " " + FormatLongTime(date, *settings);
    EXPECT_EQ(ParseDateTime(text, *settings), date) << text;
  }
}

}  // namespace
}  // namespace ovr::platform
