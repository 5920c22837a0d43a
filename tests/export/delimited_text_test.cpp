// The report as CSV and TSV: every value of every row, the separators and decimal mark of the
// regional settings, RFC 4180 quoting, and names that hold anything a file name can.
#include "csv_reader.h"
#include "env/language.h"
#include "env/startup_values.h"
#include "export/report_csv.h"
#include "platform/text.h"
#include "report_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovr::exports {
namespace {

using platform::RegionalSettings;
using ovr::testing::PersonRow;
using ovr::testing::SumRow;

class DelimitedText : public ::testing::Test {
 protected:
  DelimitedText() { env::SetLanguage(9, 0); }
  ~DelimitedText() override { env::SetLanguage(0, 0); }

  const RegionalSettings german = RegionalSettings::GermanGermany();
  const RegionalSettings english = RegionalSettings::EnglishUnitedStates();
};

TEST_F(DelimitedText, CarriesEveryValueInAFixedOrderWithTheSumLast) {
  const auto report = ovr::testing::AuthorReport({PersonRow("1", "Becker", "1.234,500"), PersonRow("2", "Meier", "0,5")},
                                                 SumRow("2", "1.235,000"));
  EXPECT_EQ(FormatDelimited(report, CsvStreamStyle(german), german),
            "No.;Name;Dictations total;Dictations written;Dictations finished;Dictations unfinished;Normal priority;"
            "High priority;With deadline;Urgent message;Blocked;Total length (HH:MM:SS);Total size (MB)\n"
            "1;Becker;12;7;5;6;1;2;3;4;0;01:02:03;1234,500\n"
            "2;Meier;12;7;5;6;1;2;3;4;0;01:02:03;0,5\n"
            "-;2;24;;;;2;4;6;8;0;102:04:06;1235,000\n");
}

TEST_F(DelimitedText, SeparatorsAndDecimalMarkFollowTheRegionalSettingsAndTsvTakesAPoint) {
  // The report's sizes are read in the settings it was written in.
  const auto germanReport = ovr::testing::AuthorReport({PersonRow("1", "Becker", "0,5")}, SumRow("1", "1.234,5"));
  const auto englishReport = ovr::testing::AuthorReport({PersonRow("1", "Becker", "0.5")}, SumRow("1", "1,234.5"));
  struct Case {
    const char* name;
    std::string text;
    std::string personLine;
    std::string sumLine;
  } cases[] = {
      {"German CSV", FormatDelimited(germanReport, CsvStreamStyle(german), german),
       "1;Becker;12;7;5;6;1;2;3;4;0;01:02:03;0,5", "-;1;24;;;;2;4;6;8;0;102:04:06;1234,5"},
      {"English CSV", FormatDelimited(englishReport, CsvStreamStyle(english), english),
       "1,Becker,12,7,5,6,1,2,3,4,0,01:02:03,0.5", "-,1,24,,,,2,4,6,8,0,102:04:06,1234.5"},
      {"TSV of a German report", FormatDelimited(germanReport, TsvStyle(), german),
       "1\tBecker\t12\t7\t5\t6\t1\t2\t3\t4\t0\t01:02:03\t0.5", "-\t1\t24\t\t\t\t2\t4\t6\t8\t0\t102:04:06\t1234.5"},
      {"TSV of an English report", FormatDelimited(englishReport, TsvStyle(), english),
       "1\tBecker\t12\t7\t5\t6\t1\t2\t3\t4\t0\t01:02:03\t0.5", "-\t1\t24\t\t\t\t2\t4\t6\t8\t0\t102:04:06\t1234.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = platform::SplitLines(c.text);
    ASSERT_EQ(lines.size(), 3u) << c.text;
    EXPECT_EQ(lines[1], c.personLine);
    EXPECT_EQ(lines[2], c.sumLine);
  }
}

TEST_F(DelimitedText, TheSpreadsheetFileHasAByteOrderMarkAndCrLfAndTheStreamNeither) {
  const auto report = ovr::testing::AuthorReport({PersonRow("1", "Zeile\nzwei", "0,5")}, SumRow("1", "0,5"));
  const std::string file = FormatDelimited(report, CsvFileStyle(german), german);
  const std::string stream = FormatDelimited(report, CsvStreamStyle(german), german);
  EXPECT_EQ(file.rfind("\xEF\xBB\xBF" "No.;Name;", 0), 0u);
  EXPECT_EQ(stream.rfind("No.;Name;", 0), 0u);
  // Every record of the file ends with CR LF, of the stream with LF alone; the name's own line
  // break stays inside its quotes.
  std::string error;
  const auto fileRecords = ovr::testing::ReadDelimited(std::string_view(file).substr(3), ";", "\r\n", true, error);
  ASSERT_TRUE(fileRecords) << error;
  const auto streamRecords = ovr::testing::ReadDelimited(stream, ";", "\n", true, error);
  ASSERT_TRUE(streamRecords) << error;
  EXPECT_EQ(*fileRecords, *streamRecords);
  ASSERT_EQ(fileRecords->size(), 3u);
  EXPECT_EQ((*fileRecords)[1][1], "Zeile\nzwei");
  EXPECT_EQ(stream.find('\r'), std::string::npos);
}

// Each name comes back from the text as it was (CSV), or with its tabs and line breaks as
// blanks (TSV); every record keeps its thirteen fields.
TEST_F(DelimitedText, NamesSurviveQuotingOrBecomeOneLine) {
  std::vector<evaluation::ReportRow> persons;
  for (std::size_t i = 0; i < ovr::testing::HostileNames().size(); ++i) {
    persons.push_back(PersonRow(std::to_string(i + 1), ovr::testing::HostileNames()[i], "0,5"));
  }
  const auto report = ovr::testing::AuthorReport(persons, SumRow(std::to_string(persons.size()), "0,5"));
  struct Case {
    const char* name;
    DelimitedStyle style;
    const RegionalSettings& settings;
  } cases[] = {
      {"German file", CsvFileStyle(german), german},
      {"German stream", CsvStreamStyle(german), german},
      {"English stream", CsvStreamStyle(english), german},
      {"TSV", TsvStyle(), german},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = FormatDelimited(report, c.style, c.settings);
    if (c.style.byteOrderMark) text.erase(0, 3);
    std::string error;
    const auto records = ovr::testing::ReadDelimited(text, c.style.separator, c.style.lineEnd, c.style.quoted, error);
    ASSERT_TRUE(records) << error << "\n" << text;
    ASSERT_EQ(records->size(), persons.size() + 2);
    for (const auto& record : *records) EXPECT_EQ(record.size(), 13u);
    // TSV has no quoting: its tabs and line breaks become blanks, one for each.
    const std::vector<std::string> tsvNames = {
        "Meier, \"Hans\"", "Schmidt;Co", "Zeile  zwei", "Nur LF", "Tab here", "Müller ß € 東京", "\"", " Blank ", "",
    };
    ASSERT_EQ(tsvNames.size(), persons.size());
    for (std::size_t i = 0; i < persons.size(); ++i) {
      EXPECT_EQ((*records)[i + 1][1], c.style.quoted ? ovr::testing::HostileNames()[i] : tsvNames[i]);
    }
  }
}

// A name that a spreadsheet would run as a formula is written as text in every CSV, NAME.csv
// and stdout alike; TSV keeps the name as it is, for scripts.
TEST_F(DelimitedText, NoCsvHoldsAFormulaFromAName) {
  const std::vector<std::string> names = {"=HYPERLINK(\"http://x\")", "+49 30", "-1", "@SUM(A1)", "Meier = Chef"};
  std::vector<evaluation::ReportRow> persons;
  for (std::size_t i = 0; i < names.size(); ++i) persons.push_back(PersonRow(std::to_string(i + 1), names[i], "0,5"));
  const auto report = ovr::testing::AuthorReport(persons, SumRow(std::to_string(persons.size()), "0,5"));
  const struct {
    const char* what;
    DelimitedStyle style;
  } cases[] = {{"file", CsvFileStyle(german)}, {"stream", CsvStreamStyle(german)}, {"TSV", TsvStyle()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DelimitedStyle& style = c.style;
    std::string text = FormatDelimited(report, style, german);
    if (style.byteOrderMark) text.erase(0, 3);
    std::string error;
    const auto records = ovr::testing::ReadDelimited(text, style.separator, style.lineEnd, style.quoted, error);
    ASSERT_TRUE(records) << error;
    ASSERT_EQ(records->size(), names.size() + 2);
    for (std::size_t i = 0; i < names.size(); ++i) {
      const bool guarded = style.quoted && names[i].front() != 'M';
      EXPECT_EQ((*records)[i + 1][1], (guarded ? "'" : "") + names[i]);
    }
    // The sum row's "-" is the report's own, not a name.
    EXPECT_EQ(records->back()[0], "-");
  }
}

TEST_F(DelimitedText, OnlyFieldsThatNeedItAreQuoted) {
  const auto report = ovr::testing::AuthorReport(
      {PersonRow("1", "Meier, Hans", "0,5"), PersonRow("2", "Schmidt;Co", "0,5"), PersonRow("3", "Say \"hi\"", "0,5")},
      SumRow("3", "1,5"));
  // The lines point into the text, so the text is kept.
  const std::string text = FormatDelimited(report, CsvStreamStyle(german), german);
  const auto lines = platform::SplitLines(text);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].substr(0, 14), "1;Meier, Hans;");
  EXPECT_EQ(lines[2].substr(0, 15), "2;\"Schmidt;Co\";");
  EXPECT_EQ(lines[3].substr(0, 15), "3;\"Say \"\"hi\"\"\";");
  // In English the comma separates, so the first name is quoted and the second is not.
  const std::string englishText = FormatDelimited(report, CsvStreamStyle(this->english), german);
  const auto english = platform::SplitLines(englishText);
  ASSERT_EQ(english.size(), 5u);
  EXPECT_EQ(english[1].substr(0, 16), "1,\"Meier, Hans\",");
  EXPECT_EQ(english[2].substr(0, 13), "2,Schmidt;Co,");
  EXPECT_EQ(english[4], "-,3,24,,,,2,4,6,8,0,102:04:06,1.5");
}

TEST_F(DelimitedText, HeadingsFollowTheLanguage) {
  env::SetLanguage(7, 0);
  const auto report = ovr::testing::AuthorReport({}, SumRow("0", "0,000"));
  EXPECT_EQ(platform::SplitLines(FormatDelimited(report, CsvStreamStyle(german), german))[0],
            "Nr.;Name;Diktate gesamt;Diktate geschrieben;Diktate erledigt;Diktate unerledigt;Priorität normal;"
            "Priorität hoch;Mit Frist;Eilnachricht;Gesperrt;Gesamtlänge (HH:MM:SS);Gesamtgröße (MB)");
}

TEST(ListSeparator, IsTheSemicolonWhereTheCommaIsTheDecimalMark) {
  EXPECT_EQ(ListSeparatorOf(platform::RegionalSettings::GermanGermany()), ";");
  EXPECT_EQ(ListSeparatorOf(platform::RegionalSettings::EnglishUnitedStates()), ",");
}

}  // namespace
}  // namespace ovr::exports
