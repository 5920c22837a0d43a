// The report as JSON: string escaping that keeps every text valid JSON and valid UTF-8, the
// document's shape, and numbers read back from both regional formats.
#include "export/json_text.h"
#include "export/report_json.h"
#include "json_reader.h"
#include "report_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovr::exports {
namespace {

using ovr::testing::JsonValue;
using ovr::testing::PersonRow;
using ovr::testing::ReadJson;
using ovr::testing::SumRow;

// On a parse error it records a non-fatal failure and returns a default value, so the caller's
// lookups go on against null members instead of stopping the test.
JsonValue Parsed(const std::string& text) {
  std::string error;
  auto value = ReadJson(text, error);
  EXPECT_TRUE(value) << error << "\n" << text;
  return value ? *value : JsonValue{};
}

TEST(JsonText, EscapesWhatJsonMustAndReplacesBrokenUtf8) {
  struct Case {
    std::string text;
    std::string literal;
    std::string readBack;  // what a JSON reader makes of the literal
  } cases[] = {
      {"Meier", "\"Meier\"", "Meier"},
      {"Say \"hi\"", "\"Say \\\"hi\\\"\"", "Say \"hi\""},
      {"C:\\dir", "\"C:\\\\dir\"", "C:\\dir"},
      {"a\r\nb\tc", "\"a\\u000d\\u000ab\\u0009c\"", "a\r\nb\tc"},
      {std::string("nul\0x", 5), "\"nul\\u0000x\"", std::string("nul\0x", 5)},
      {"\x1B[31m", "\"\\u001b[31m\"", "\x1B[31m"},
      // The first and the last control character, and the first and last character after and
      // before them that are none.
      {"\x01" "a\x1F" "b", "\"\\u0001a\\u001fb\"", "\x01" "a\x1F" "b"},
      {" ~", "\" ~\"", " ~"},
      {"del\x7F", "\"del\\u007f\"", "del\x7F"},
      {"Müller ß € 東京 😀", "\"Müller ß € 東京 😀\"", "Müller ß € 東京 😀"},
      {"line\xE2\x80\xA8sep", "\"line\\u2028sep\"", "line\xE2\x80\xA8sep"},
      {"bad\xFF" "byte", "\"bad\xEF\xBF\xBD" "byte\"", "bad\xEF\xBF\xBD" "byte"},
      {"cut\xC3", "\"cut\xEF\xBF\xBD\"", "cut\xEF\xBF\xBD"},
      {"/", "\"/\"", "/"},
      {"", "\"\"", ""},
  };
  for (const auto& c : cases) {
    const std::string literal = JsonString(c.text);
    EXPECT_EQ(literal, c.literal);
    const JsonValue value = Parsed(literal);
    EXPECT_EQ(value.kind, JsonValue::Kind::String) << literal;
    EXPECT_EQ(value.text, c.readBack);
  }
  // A UTF-16 surrogate encoded in UTF-8 is no character: it is replaced, and the text reads.
  const JsonValue surrogate = Parsed(JsonString("x\xED\xA0\x80y"));
  // rfind at position 0 tests that the text starts with x followed by a replacement character; how
  // many replacements follow is left open.
  EXPECT_EQ(surrogate.text.rfind("x\xEF\xBF\xBD", 0), 0u);
  EXPECT_EQ(surrogate.text.back(), 'y');
}

TEST(JsonReport, HasTheDocumentsShape) {
  const auto report = ovr::testing::AuthorReport({PersonRow("1", "Becker", "357,969", "06:21:50")}, SumRow("1", "357,969"));
  const JsonValue json = Parsed(FormatJson(report, platform::RegionalSettings::GermanGermany()));
  // Keys compares in document order, so the order of the top-level keys is part of the shape.
  EXPECT_EQ(json.Keys(), (std::vector<std::string>{"title", "subtitle", "by", "period", "rows", "sum"}));
  EXPECT_EQ(json["title"].text, "Dictations by author");
  EXPECT_EQ(json["subtitle"].text, "Period: November 2026");
  EXPECT_EQ(json["by"].text, "author");
  EXPECT_EQ(json["period"]["start"].text, "2026-11-01T00:00:00");
  EXPECT_EQ(json["period"]["end"].text, "2026-11-30T23:59:59");
  ASSERT_EQ(json["rows"].items.size(), 1u);
  const JsonValue& row = json["rows"][0];
  // The full member list of a person row, in order.
  EXPECT_EQ(row.Keys(), (std::vector<std::string>{"number", "name", "total", "written", "finished", "unfinished",
                                                  "priority", "length", "lengthSeconds", "sizeMB"}));
  EXPECT_EQ(row["number"].text, "1");
  EXPECT_EQ(row["name"].text, "Becker");
  const std::vector<std::pair<const char*, const char*>> counts = {
      {"total", "12"}, {"written", "7"}, {"finished", "5"}, {"unfinished", "6"}};
  for (const auto& [key, value] : counts) {
    // The counts must be JSON numbers, not quoted strings.
    EXPECT_EQ(row[key].kind, JsonValue::Kind::Number) << key;
    EXPECT_EQ(row[key].text, value) << key;
  }
  EXPECT_EQ(row["priority"].Keys(), (std::vector<std::string>{"normal", "high", "deadline", "urgent", "blocked"}));
  EXPECT_EQ(row["priority"]["normal"].text, "1");
  EXPECT_EQ(row["priority"]["high"].text, "2");
  EXPECT_EQ(row["priority"]["deadline"].text, "3");
  EXPECT_EQ(row["priority"]["urgent"].text, "4");
  EXPECT_EQ(row["priority"]["blocked"].text, "0");
  EXPECT_EQ(row["length"].text, "06:21:50");
  // 6 h 21 min 50 s is 21600 + 1260 + 50 = 22910 seconds.
  EXPECT_EQ(row["lengthSeconds"].text, "22910");
  EXPECT_EQ(row["sizeMB"].kind, JsonValue::Kind::Number);
  // The German "357,969" reads back as 357.969.
  EXPECT_DOUBLE_EQ(row["sizeMB"].Number(), 357.969);

  // The sum counts persons and has no written, finished or unfinished count in its row.
  const JsonValue& sum = json["sum"];
  EXPECT_EQ(sum["persons"].text, "1");
  // The sum carries "persons" in place of "number".
  EXPECT_FALSE(sum.Has("number"));
  EXPECT_EQ(sum["total"].text, "24");
  for (const char* key : {"written", "finished", "unfinished"}) {
    // The key must be present with a null value; a missing key would also read as null through the
    // reader's lookup, so Has tells the two apart.
    EXPECT_TRUE(sum.Has(key) && sum[key].IsNull()) << key;
  }
  EXPECT_EQ(sum["lengthSeconds"].text, "367446");
}

TEST(JsonReport, ReadsNumbersOfBothRegionalFormats) {
  struct Case {
    const char* size;
    platform::RegionalSettings settings;
    double megabytes;
  } cases[] = {
      {"0,5", platform::RegionalSettings::GermanGermany(), 0.5},
      {"0.5", platform::RegionalSettings::EnglishUnitedStates(), 0.5},
      {"1.234,500", platform::RegionalSettings::GermanGermany(), 1234.5},
      {"1,234.500", platform::RegionalSettings::EnglishUnitedStates(), 1234.5},
      {"0,000", platform::RegionalSettings::GermanGermany(), 0.0},
  };
  // The same size goes into the row and into the sum, and both must read back alike.
  for (const auto& c : cases) {
    const auto report = ovr::testing::AuthorReport({PersonRow("1", "Becker", c.size)}, SumRow("1", c.size));
    const JsonValue json = Parsed(FormatJson(report, c.settings));
    EXPECT_DOUBLE_EQ(json["rows"][0]["sizeMB"].Number(), c.megabytes) << c.size;
    EXPECT_DOUBLE_EQ(json["sum"]["sizeMB"].Number(), c.megabytes) << c.size;
  }
  // A size in the other region's format is not guessed at.
  const auto report = ovr::testing::AuthorReport({PersonRow("1", "Becker", "0.5")}, SumRow("1", "0,5"));
  const JsonValue json = Parsed(FormatJson(report, platform::RegionalSettings::GermanGermany()));
  // A size that does not match the German format exports as null while the sum in the right format
  // still reads.
  EXPECT_TRUE(json["rows"][0]["sizeMB"].IsNull());
  EXPECT_DOUBLE_EQ(json["sum"]["sizeMB"].Number(), 0.5);
}

TEST(JsonReport, KeepsEveryNameAndStaysValid) {
  std::vector<evaluation::ReportRow> persons;
  for (const auto& name : ovr::testing::HostileNames()) persons.push_back(PersonRow("1", name, "0,5"));
  // 0xC3 opens a two-byte sequence but "(" is no continuation byte, so only 0xC3 is replaced and
  // "(" is kept, as the last check expects.
  persons.push_back(PersonRow("2", "broken \xC3\x28 byte", "0,5"));
  const auto report = ovr::testing::AuthorReport(persons, SumRow("9", "1,0"));
  const JsonValue json = Parsed(FormatJson(report, platform::RegionalSettings::GermanGermany()));
  // Every row survives, hostile names included.
  ASSERT_EQ(json["rows"].items.size(), persons.size());
  for (std::size_t i = 0; i < ovr::testing::HostileNames().size(); ++i) {
    EXPECT_EQ(json["rows"][i]["name"].text, ovr::testing::HostileNames()[i]);
  }
  EXPECT_EQ(json["rows"][persons.size() - 1]["name"].text, "broken \xEF\xBF\xBD( byte");
}

TEST(JsonReport, ATypistReportWithoutPeriodOrSumStillReads) {
  std::vector<evaluation::ReportRow> rows = {PersonRow("1", "Anna", "0,5")};
  const auto report = ExportedReportOf(rows, logs::etByTypist, ReportPeriod{});
  const JsonValue json = Parsed(FormatJson(report, platform::RegionalSettings::GermanGermany()));
  EXPECT_EQ(json["by"].text, "typist");
  // An empty ReportPeriod still gives a period object, with a null start.
  EXPECT_TRUE(json["period"]["start"].IsNull());
  EXPECT_TRUE(json["sum"].IsNull());
  EXPECT_EQ(json["rows"][0]["name"].text, "Anna");
}

}  // namespace
}  // namespace ovr::exports
