// Reading the rows of a report: every row with its type and values in document order, in the
// encoding the report writer used, and refusing what is not a report or attacks the reader.
#include "evaluation/report_rows.h"

#include "support/file_fixtures.h"
#include "support/report_files.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace ovr::evaluation {

// Because it sits in the same namespace as ReportRow, gtest finds it by argument-dependent lookup.
// A failed comparison of rows then prints each row as its type followed by its name=value pairs,
// instead of raw bytes.
void PrintTo(const ReportRow& row, std::ostream* out) {
  *out << "{" << row.type << ":";
  // Values are printed in their stored order, so a failure shows a row whose values are out of
  // order as well as one with a wrong value.
  for (const auto& [name, value] : row.values) *out << " " << name << "=" << value;
  *out << "}";
}

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace ovr::testing;  // temporary directories, report files, file fixtures

TEST(ReadReportRows, GivesEveryRowWithItsTypeAndValuesInOrder) {
  TempDir temp;
  // The error starts out non-empty, so the check below proves that a successful read clears it
  // rather than leaving it as it was.
  std::string error = "stale";
  const auto rows = ReadReportRows(WriteReport(temp, ReportLines()), error);
  ASSERT_TRUE(rows.has_value()) << error;
  EXPECT_EQ(error, "");
  // Values stay the text the writer wrote ("2,000" keeps its decimal comma). The sum row carries
  // ten values against a person's thirteen: it has no written, finished or unfinished.
  const std::vector<ReportRow> expected = {
      {"title", {{"title", "Diktate – März"}}},
      {"title", {{"subtitle", "01.03.2024 - 31.03.2024"}}},
      {"data", {{"rownumber", "1"}, {"description", "Dr. Müller"}, {"total", "3"}, {"written", "2"},
                {"finished", "1"}, {"unfinished", "2"}, {"pnormal", "1"}, {"phigh", "2"}, {"pdeadline", "0"},
                {"purgentmessage", "0"}, {"pblocked", "0"}, {"totallength", "01:02:05"}, {"totalsizemb", "2,000"}}},
      {"data", {{"rownumber", "2"}, {"description", "Abel"}, {"total", "2"}, {"written", "2"},
                {"finished", "2"}, {"unfinished", "0"}, {"pnormal", "2"}, {"phigh", "0"}, {"pdeadline", "0"},
                {"purgentmessage", "0"}, {"pblocked", "0"}, {"totallength", "00:57:55"}, {"totalsizemb", "1,500"}}},
      {"sum", {{"rownumber", "-"}, {"description", "2"}, {"total", "5"}, {"pnormal", "3"}, {"phigh", "2"},
               {"pdeadline", "0"}, {"purgentmessage", "0"}, {"pblocked", "0"}, {"totallength", "02:00:00"},
               {"totalsizemb", "3,500"}}},
  };
  // Comparing whole vectors checks the order of the rows and the order of the values within each
  // row.
  EXPECT_EQ(*rows, expected);
}

TEST(ReadReportRows, TakesOnlyTheRowChildrenOfTheRoot) {
  TempDir temp;
  // The row nested under note is not a child of the root, so it is skipped. The first row has no
  // typ and gets the type "". Text lying directly in a row is not a value. Element b's value joins
  // the text of its descendants: "x" + "y" gives "xy".
  const std::string xml = temp.WriteFile(
      "report.xml",
      "<data><row><a>1</a>text<b><i>x</i>y</b></row><note><row typ=\"inner\"/></note><row typ=\"sum\"/></data>");
  std::string error;
  const auto rows = ReadReportRows(xml, error);
  ASSERT_TRUE(rows.has_value()) << error;
  const std::vector<ReportRow> expected = {{"", {{"a", "1"}, {"b", "xy"}}}, {"sum", {}}};
  EXPECT_EQ(*rows, expected);
}

// The report writer declares iso-8859-1 but writes the system code page; a file that declares
// another encoding is read as declared.
TEST(ReadReportRows, ReadsTheTextInTheEncodingTheWriterUsed) {
  const struct {
    const char* name;
    std::string codePage;     // the system code page
    std::string declaration;  // the file's first line
    std::string bytes;        // the title's bytes
    std::string title;
  } cases[] = {
      {"code page beyond Latin-1", "windows-1250", kDeclaration, "Dvo\xF8\xE1k \x96 \x8A", "Dvořák – Š"},
      {"label in capitals, single quotes", "windows-1252", "<?xml version='1.0' encoding='ISO-8859-1'?>",
       "Dvo\xF8\xE1k \x96 \x8A", "Dvoøák – Š"},
      {"UTF-8 declared", "windows-1252", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "Dvořák – Š",
       "Dvořák – Š"},
      {"no declaration", "windows-1252", "", "Dvořák – Š", "Dvořák – Š"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The system code page is set for this case only. A report declared as iso-8859-1 is decoded
    // with it, so the same title bytes give different text under windows-1250 and windows-1252.
    const ScopedCodePage codePage(c.codePage);
    TempDir temp;
    // The declaration is followed by "\r\n", as in the writer's output. An empty declaration
    // leaves the file starting with a bare line break.
    const std::string xml =
        temp.WriteFile("report.xml", c.declaration + "\r\n<data><row typ=\"title\"><title>" + c.bytes +
                                         "</title></row></data>\r\n");
    std::string error;
    const auto rows = ReadReportRows(xml, error);
    ASSERT_TRUE(rows.has_value()) << error;
    ASSERT_EQ(rows->size(), 1u);
    // The second case gives a different title from the first only because its code page differs,
    // which shows that a capitalised label in single quotes is still taken as the writer's
    // declaration.
    EXPECT_EQ(rows->front().values, (std::vector<std::pair<std::string, std::string>>{{"title", c.title}}));
  }
}

TEST(ReadReportRows, RefusesWhatIsNotAReportWithAOneLineMessageNamingTheFile) {
  const struct {
    const char* name;
    // Each setUp builds what its case needs in the temporary directory and returns the path to
    // read. The error message must quote that same path.
    std::function<std::string(const TempDir&)> setUp;
    std::string reason;
  } cases[] = {
      {"missing file", [](const TempDir& temp) { return temp / "missing.xml"; }, "Cannot read the report"},
      {"FIFO", [](const TempDir& temp) { return MakeFifo(temp / "report.xml"); }, "Cannot read the report"},
      {"empty file", [](const TempDir& temp) { return temp.WriteFile("report.xml", ""); }, "not well-formed"},
      {"unclosed row",
       [](const TempDir& temp) { return temp.WriteFile("report.xml", "<data>\r\n<row typ=\"data\">\r\n</data>"); },
       "line 3"},
      {"another root", [](const TempDir& temp) { return temp.WriteFile("report.xml", "<rows><row/></rows>"); },
       "no \"data\" root element"},
  };
  const BlockingWatchdog watchdog;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir temp;
    // For the missing-file case nothing is created, so the path names a file that does not exist.
    const std::string xml = c.setUp(temp);
    std::string error;
    // A refusal is an empty optional, with the reason left in error.
    EXPECT_FALSE(ReadReportRows(xml, error).has_value());
    EXPECT_THAT(error, HasSubstr(xml));
    EXPECT_THAT(error, HasSubstr(c.reason));
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// External entities and external DTDs in a report are neither read nor fetched.
TEST(ReadReportRows, DoesNotReadExternalEntities) {
  const BlockingWatchdog watchdog;
  LoopbackListener listener;
  // Each case gives a doctype and an entity reference. The reference is appended to the name in a
  // data row, so an expanded entity would land in a value.
  for (const auto& c : ExternalEntityDoctypes(listener)) {
    SCOPED_TRACE(c.name);
    TempDir temp;
    WriteSecrets(temp);
    const std::string xml = WriteReport(temp, ReportLines(kOldLink, c.doctype, "M&#252;ller" + c.reference));
    std::string error;
    const auto rows = ReadReportRows(xml, error);
    // The reader may either refuse the file or read it. The test asks only that no value carries
    // kSecret and that the listener is never contacted.
    if (rows) {
      for (const auto& row : *rows) {
        for (const auto& value : row.values) EXPECT_THAT(value.second, Not(HasSubstr(kSecret)));
      }
    }
    EXPECT_FALSE(listener.WasContacted());
  }
}

TEST(ReadReportRows, StopsEntityExpansionBombs) {
  const BlockingWatchdog watchdog;
  TempDir temp;
  // The bomb's top entity is referenced in a data value. Reading must fail rather than expand it,
  // and the message must still name the file.
  const std::string xml = WriteReport(temp, ReportLines(kOldLink, EntityBombDoctype(), "&a12;"));
  std::string error;
  EXPECT_FALSE(ReadReportRows(xml, error).has_value());
  EXPECT_THAT(error, HasSubstr(xml));
}

}  // namespace
}  // namespace ovr::evaluation
