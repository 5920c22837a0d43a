// Finding the line of a workflow event in a log file, and its date-time.
#include "logs/log_entry.h"
#include "logs/log_fixtures.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>


namespace ovr::logs {
namespace {

using fixtures::Line;
using fixtures::Lines;

// Fills fields from index 0 in the given order and leaves the rest default, so Entry({}) is the
// empty entry expected where nothing matches, and a shorter list stands for a line with fewer
// fields.
LogEntry Entry(std::initializer_list<std::string> fields) {
  LogEntry entry;
  std::size_t i = 0;
  for (const auto& field : fields) entry.fields[i++] = field;
  return entry;
}

// The table pins down the lookup rules. Codes compare as numbers, so "0401" finds 401 and a code
// that is empty or not a number finds 0. The last matching line wins, but only for the fields it
// has, so "seven" survives a later match of seven fields. An empty line ends the file, a two-field
// line ends any lookup, and a one-field line ends it once a match was seen. A match of five fields
// is taken, keeps the earlier tail and stops the search, so the d3 line is never read.
TEST(GetLogEntry, FollowsTheLookupRulesLineByLine) {
  struct Case {
    const char* name;
    std::string content;
    std::int32_t code;
    LogEntry expected;
  } cases[] = {
      {"single match", Lines({Line({"05-12-2026", "14$30$00", "0", "a", "b", "c"})}), 0,
       Entry({"05-12-2026", "14$30$00", "0", "a", "b", "c"})},
      {"code with leading zero", Lines({Line({"d", "t", "0401", "a", "b", "c", "2048000"})}), 401,
       Entry({"d", "t", "0401", "a", "b", "c", "2048000"})},
      {"last match wins",
       Lines({Line({"d1", "t1", "999", "a", "b", "c"}), Line({"d2", "t2", "999", "a", "b", "c"})}), 999,
       Entry({"d2", "t2", "999", "a", "b", "c"})},
      {"non-numeric code matches 0", Lines({Line({"d", "t", "abc", "a", "b", "c"})}), 0,
       Entry({"d", "t", "abc", "a", "b", "c"})},
      {"empty code matches 0", Lines({Line({"d", "t", "", "a", "b", "c"})}), 0, Entry({"d", "t", "", "a", "b", "c"})},
      {"other codes are passed over",
       Lines({Line({"d", "t", "102", "a", "b", "c", "", "/snd"}), Line({"e", "u", "501", "x", "y", "z"})}), 102,
       Entry({"d", "t", "102", "a", "b", "c", "", "/snd"})},
      {"empty line ends the file",
       Lines({Line({"d1", "t1", "0", "a", "b", "c"}), "", Line({"d2", "t2", "999", "a", "b", "c"})}), 999, Entry({})},
      {"line of two fields ends every lookup",
       Lines({Line({"d1", "t1"}), Line({"d2", "t2", "999", "a", "b", "c"})}), 999, Entry({})},
      {"line of one field ends it after a match",
       Lines({Line({"d1", "t1", "999", "a", "b", "c"}), "garbage", Line({"d2", "t2", "999", "a", "b", "c"})}), 999,
       Entry({"d1", "t1", "999", "a", "b", "c"})},
      {"fields 6 and 7 kept from an earlier match",
       Lines({Line({"d1", "t1", "401", "a", "b", "c", "six", "seven"}), Line({"d2", "t2", "401", "a", "b", "c", "6b"})}),
       401, Entry({"d2", "t2", "401", "a", "b", "c", "6b", "seven"})},
      {"short match keeps what came before and ends the lookup",
       Lines({Line({"d1", "t1", "122", "a", "b", "c", "7"}), Line({"d2", "t2", "122", "x", "y"}),
              Line({"d3", "t3", "122", "p", "q", "r", "9"})}),
       122, Entry({"d2", "t2", "122", "x", "y", "c", "7"})},
      {"no match", Lines({Line({"d", "t", "0", "a", "b", "c"})}), 999, Entry({})},
      {"empty file", "", 0, Entry({})},
      {"lines end in LF alone", "d\x01t\x01" "0\x01" "a\x01" "b\x01" "c\n\nd2\x01t\x01" "0\x01" "a\x01" "b\x01" "c\n", 0,
       Entry({"d", "t", "0", "a", "b", "c"})},
  };
  testing::TempDir dir;
  for (const auto& c : cases) {
    // Every case writes to the same file name, so each lookup sees only its own content.
    const std::string path = dir.WriteFile("case.log", c.content);
    EXPECT_EQ(GetLogEntry(path, c.code), c.expected) << c.name;
  }
}

// The single bytes here are not UTF-8. The expectations are their UTF-8 forms of two or three
// bytes each, while ASCII and the backslashes of the path pass unchanged.
TEST(GetLogEntry, DecodesFieldsFromTheCodePage) {
  testing::TempDir dir;
  const std::string path = dir.WriteFile("x.log", Lines({Line({"d", "t", "102", "M\xFCller", "\x80", "c", "", "C:\\Diktate\\S\x8Aimek"})}));
  const LogEntry entry = GetLogEntry(path, 102);
  EXPECT_EQ(entry.fields[3], "M\xC3\xBCller");
  EXPECT_EQ(entry.fields[4], "\xE2\x82\xAC");
  EXPECT_EQ(entry.fields[7], "C:\\Diktate\\S\xC5\xA0imek");
}

// A missing file, a directory, a FIFO and an empty path each give the all-empty entry. The FIFO
// has no writer, so the test only returns if the lookup does not block opening or reading it.
TEST(GetLogEntry, GivesAnEmptyEntryForWhatCannotBeReadAsALog) {
  testing::TempDir dir;
  const std::string fifo = dir / "pipe.log";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string directory = dir.MakeDirectories("sub.log");
  for (const std::string& path : {dir / "missing.log", directory, fifo, std::string()}) {
    EXPECT_EQ(GetLogEntry(path, 0), LogEntry{}) << path;
  }
}

// The 100000 extra "\x01x" fields sit after field 7. The result still equals the eight-field
// entry, so nothing past field 7 lands in it.
TEST(GetLogEntry, SurvivesHugeLinesAndBinaryGarbage) {
  testing::TempDir dir;
  std::string wide = Line({"d", "t", "401", "a", "b", "c", "6", "7"});
  for (int i = 0; i < 100000; ++i) wide += "\x01x";
  EXPECT_EQ(GetLogEntry(dir.WriteFile("wide.log", wide + "\r\n"), 401), Entry({"d", "t", "401", "a", "b", "c", "6", "7"}));

  // A line keeps its first MiB: a field that starts past it counts as missing.
  std::string far = Line({"d", "t", "401", std::string(1024 * 1024, 'a'), "b"});
  const LogEntry cut = GetLogEntry(dir.WriteFile("far.log", far + "\r\n"), 401);
  // Field 3 starts at byte 8: "d" and "t" take 2 bytes each with their separators and "401" takes
  // 4. So 1048576 - 8 = 1048568 bytes of it fit.
  EXPECT_EQ(cut.fields[3].size(), 1024u * 1024u - 8u);  // "d", "t", "401" and their separators
  EXPECT_EQ(cut.fields[4], "");

  std::string garbage;
  // Bytes follow (i*7919+13) % 256. The multiplier is odd, so every value from 0 to 255,
  // separators and line ends included, comes once in each run of 256.
  for (int i = 0; i < 200000; ++i) garbage.push_back(static_cast<char>((i * 7919 + 13) % 256));
  const std::string path = dir.WriteFile("garbage.log", garbage);
  for (const std::int32_t code : {0, 102, 999}) {
    const LogEntry entry = GetLogEntry(path, code);
    // A byte decodes to at most three UTF-8 bytes, so no field may outgrow three times the whole
    // file whatever code is sought.
    for (const auto& field : entry.fields) EXPECT_LE(field.size(), garbage.size() * 3);
  }
}

// The combined lookup gives one entry per code, in the order of the codes and with 999 asked
// twice. Each fixture exercises a stop rule, and every answer must equal what the single lookup
// gives for that code.
TEST(GetLogEntries, GivesForEveryCodeWhatItsOwnLookupGives) {
  const std::int32_t codes[] = {102, 999, 501, 0, 999, 401, 122};
  const std::string logContents[] = {
      Lines({Line({"01-12-2026", "08$00$00", "0", "a", "b", "c"}), Line({"01-12-2026", "08$01$00", "102", "a", "b", "c", "", "/snd"}),
             Line({"01-12-2026", "09$00$00", "401", "a", "b", "c", "4096"}), Line({"", "", "501", "a", "b", "c"}),
             Line({"02-12-2026", "10$00$00", "999", "a", "b", "c"})}),
      // A short 401 line ends only the 401 lookup; 999 and 122 read on.
      Lines({Line({"d", "t", "401", "a", "b"}), Line({"d", "t", "122", "a", "b", "c", "3"}), Line({"d", "t", "999", "a", "b", "c"})}),
      // A two-field line ends every lookup.
      Lines({Line({"d", "t", "0", "a", "b", "c"}), Line({"x", "y"}), Line({"d", "t", "999", "a", "b", "c"})}),
      Lines({Line({"d", "t", "999", "a", "b", "c", "6", "7"}), "", Line({"d", "t", "122", "a", "b", "c", "9"})}),
      "",
  };
  testing::TempDir dir;
  for (const auto& fixture : logContents) {
    const std::string path = dir.WriteFile("f.log", fixture);
    const auto together = GetLogEntries(path, codes);
    ASSERT_EQ(together.size(), std::size(codes));
    for (std::size_t i = 0; i < std::size(codes); ++i) {
      EXPECT_EQ(together[i], GetLogEntry(path, codes[i])) << "code " << codes[i] << " in\n" << fixture;
    }
  }
}

// Field 0 is the date and field 1 the time, with "$" between its parts. Under German settings
// dates read day first, a missing time gives midnight, and a year-first date is read as well. An
// empty, impossible or unreadable date or time gives the empty OleDate.
TEST(EventDateTime, ReadsDateAndTimeFieldsByTheRegionalOrder) {
  using platform::OleDate;
  struct Case {
    const char* date;
    const char* time;
    OleDate expected;
  } cases[] = {
      {"05-12-2026", "14$30$00", OleDate::FromParts(2026, 12, 5, 14, 30, 0)},
      {"05-12-2026", "", OleDate::FromParts(2026, 12, 5)},
      {"5-1-2026", "8$05", OleDate::FromParts(2026, 1, 5, 8, 5, 0)},
      {"", "14$30$00", OleDate()},
      {"31-02-2026", "10$00$00", OleDate()},
      {"05-12-2026", "25$61$00", OleDate()},
      {"garbage", "14$30$00", OleDate()},
      {"2026-12-05", "14$30$00", OleDate::FromParts(2026, 12, 5, 14, 30, 0)},
  };
  testing::ScopedRegionalSettings german(platform::RegionalSettings::GermanGermany());
  for (const auto& c : cases) {
    LogEntry entry;
    entry.fields[0] = c.date;
    entry.fields[1] = c.time;
    EXPECT_EQ(EventDateTime(entry), c.expected) << c.date << " " << c.time;
  }
  // This scope is made while the German one still lives, so it rules until the test ends. The same
  // text now reads month first: 05-12-2026 becomes 12 May 2026.
  testing::ScopedRegionalSettings american(platform::RegionalSettings::EnglishUnitedStates());
  LogEntry entry;
  entry.fields[0] = "05-12-2026";
  entry.fields[1] = "14$30$00";
  EXPECT_EQ(EventDateTime(entry), OleDate::FromParts(2026, 5, 12, 14, 30, 0));
}

}  // namespace
}  // namespace ovr::logs
