// The XML report: whole documents compared byte for byte with golden files, and the rules
// of its rows that a document alone does not show.
#include "evaluation/xml_report.h"

#include "evaluation/clsPersons.h"
#include "evaluation_test_support.h"
#include "platform/code_page.h"
#include "support/scoped_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ovr::evaluation {
namespace {

using ovr::testing::ScopedCodePage;
using ovr::testing::ScopedRegionalSettings;
using platform::RegionalSettings;
using testing::Dictation;
using testing::MakeRecord;
using testing::MatchesGolden;
using testing::ScopedStartupValues;

// The report as the evaluation run builds it: records counted, listed names registered,
// persons sorted, then head, one row per person, sum row and foot.
struct Report {
  // Each field has a default, so a case with designated initializers sets only what differs from a
  // plain author report.
  logs::enumEvaluationType type = logs::etByAuthor;
  bool withCirculate = false;
  std::vector<Dictation> dictations{};
  std::vector<std::string> listed{};
  std::string stylesheet = "EvalSB_20240301_20240331.xsl";
  std::string title = "Diktatauswertung SB";
  std::string subTitle = "01.03.2024 - 31.03.2024";
};

std::string BuildDocument(const Report& report) {
  // WithCirculate is written into the startup values, which the fixture's ScopedStartupValues
  // holds for the test.
  env::Startup().WithCirculate = report.withCirculate;
  clsPersons persons;
  // Records are added with false; listed names are added below with true.
  for (const auto& dictation : report.dictations) persons.Add(report.type, MakeRecord(dictation), false);
  for (const auto& name : report.listed) {
    // A scratch log carries only the listed name, as author or typist depending on the report
    // type.
    logs::clsLogFile scratch;
    if (report.type == logs::etByAuthor) scratch.setDictationAuthor(name);
    else scratch.setDictationTypist(name);
    // A listed name is added only when no person with its key exists yet. "Meier", who also has a
    // dictation, therefore gets no second row.
    if (!persons.Exists(PersonKey(name))) persons.Add(report.type, scratch, true);
  }
  // Sorting comes before writing, so row numbers follow the sorted order.
  persons.Sort();
  std::string xml;
  AddDocumentHead(xml, report.stylesheet, report.title, report.subTitle);
  // Item is 1-based, and i doubles as the row number written in the row.
  for (std::int32_t i = 1; i <= persons.Count(); ++i) xml += GetDataRow(*persons.Item(i), i);
  AddSumRow(xml, persons, report.type);
  AddDocumentFoot(xml);
  return xml;
}

// Two typists whose records differ in written and finished, so the sum row shows which
// count it carries.
std::vector<Dictation> TypistDictations() {
  // Schmidt has two written and one finished, while Kühn has one of each. The written and the
  // finished sum-row goldens can therefore differ.
  return {
      {.author = "Meier", .typist = "Schmidt", .priority = "2", .written = true, .seconds = 600, .bytes = 1024000},
      {.author = "Meier", .typist = "Schmidt", .priority = "5", .written = true, .finished = true, .seconds = 45, .bytes = 256000},
      {.author = "Abel", .typist = "K\xC3\xBChn", .priority = "4", .finished = true, .seconds = 61},
      {.author = "Abel", .typist = "K\xC3\xBChn", .priority = "3 ", .written = true, .seconds = 3599},
  };
}

// Every test in this fixture runs under windows-1252 and German regional settings, which give the
// decimal comma the goldens hold.
class XmlReport : public ::testing::Test {
 protected:
  ScopedStartupValues startup_;
  ScopedCodePage codePage_{"windows-1252"};
  ScopedRegionalSettings regional_{RegionalSettings::GermanGermany()};
};

TEST_F(XmlReport, DocumentsMatchGolden) {
  struct Case {
    std::string golden;
    Report report;
  };
  const std::vector<Case> cases = {
      {"report_author.xml",
       {.dictations =
            {
                {.author = "Meier", .priority = "1", .written = true, .finished = true, .seconds = 125, .bytes = 1024000},
                {.author = "meier", .priority = "hoch", .written = true, .seconds = 3725, .bytes = 512000},
                {.author = "Anna Berg", .seconds = 59},
                {.author = "Zach", .priority = "FRIST", .written = true, .finished = true, .seconds = 3600, .bytes = 2048000},
                {.author = "Zach", .priority = "MSG", .finished = true, .seconds = 1, .bytes = 100000},
                {.author = "Zach", .priority = "EDIT", .written = true, .finished = true, .bytes = 10240},
                {.author = "Zach", .priority = "X"},
            },
        .title = "Auswertung nach Sachbearbeiter",
        .subTitle = "M\xC3\xA4rz 2024"}},
      {"report_typist_written.xml",
       {.type = logs::etByTypist,
        .withCirculate = true,
        .dictations = TypistDictations(),
        .stylesheet = "EvalSK_20240301_20240331.xsl",
        .title = "Diktatauswertung SK"}},
      {"report_typist_finished.xml",
       {.type = logs::etByTypist,
        .withCirculate = false,
        .dictations = TypistDictations(),
        .stylesheet = "EvalSK_20240301_20240331.xsl",
        .title = "Diktatauswertung SK"}},
      {"report_listed_person.xml",
       {.dictations = {{.author = "Meier", .priority = "NORMAL", .written = true, .finished = true, .seconds = 30,
                        .bytes = 1024000}},
        .listed = {"Meier", "Neumann", " "}}},
      {"report_decimal_comma.xml",
       {.dictations = {{.author = "Weber", .finished = true, .seconds = 90, .bytes = 1234567890},
                       {.author = "Weber", .finished = true, .bytes = 1000000},
                       {.author = "Adam", .finished = true, .bytes = 1536000}}}},
      {"report_over_100_hours.xml",
       {.dictations = {{.author = "Lang", .finished = true, .seconds = 200000},
                       {.author = "Kurz", .finished = true, .seconds = 59},
                       {.author = "Lang", .finished = true, .seconds = 180000}}}},
      {"report_special_description.xml",
       {.dictations = {{.author = "  Dr. M\xC3\xBCller & Co 7 \xE2\x82\xAC  ", .priority = "hoch", .seconds = 3725,
                        .bytes = 2048000}}}},
  };
  for (const auto& [golden, report] : cases) {
    SCOPED_TRACE(golden);
    // Goldens hold code-page bytes, so the document is encoded the same way before the comparison.
    EXPECT_TRUE(MatchesGolden(golden, platform::SystemCodePage().Encode(BuildDocument(report))));
  }
}

TEST_F(XmlReport, TitlesAreWrittenUnescaped) {
  std::string xml;
  AddDocumentHead(xml, "a.xsl", "Meier & <Co>", "1 < 2");
  // The raw "&" and "<" show that titles go into the document unescaped. The "\r\n" on both sides
  // pins each title to a line of its own.
  EXPECT_NE(xml.find("\r\n<title>Meier & <Co></title>\r\n"), std::string::npos);
  EXPECT_NE(xml.find("\r\n<subtitle>1 < 2</subtitle>\r\n"), std::string::npos);
}

TEST_F(XmlReport, SizeFollowsTheRegionalDecimalSeparator) {
  clsPerson person;
  person.setTotalSizeMB(1.5);
  // 1.5 MB is written with three decimals using the regional separator: "1,500" under German
  // settings.
  EXPECT_NE(GetDataRow(person, 1).find("\r\n<totalsizemb>1,500</totalsizemb>\r\n"), std::string::npos);
  // The English settings apply only from here to the end of the test, switching the separator to
  // "1.500".
  const ScopedRegionalSettings english(RegionalSettings::EnglishUnitedStates());
  EXPECT_NE(GetDataRow(person, 1).find("\r\n<totalsizemb>1.500</totalsizemb>\r\n"), std::string::npos);
}

TEST_F(XmlReport, SumRowOfOtherEvaluationTypesHasNoThirdValue) {
  for (const std::int32_t value : {std::int32_t{logs::etByAll}, 3}) {
    SCOPED_TRACE("type " + std::to_string(value));
    const std::string xml = BuildDocument(
        {.type = static_cast<logs::enumEvaluationType>(value), .dictations = {{.author = "Meier", .finished = true}}});
    const auto sum = xml.find("<row typ=\"sum\">\r\n");
    ASSERT_NE(sum, std::string::npos);
    // The sum row of these types has no total, written or finished value. Its description holds
    // the count of persons, here 1.
    EXPECT_EQ(xml.substr(sum), "<row typ=\"sum\">\r\n<rownumber>-</rownumber>\r\n<description>1</description>\r\n"
                               "<pnormal>1</pnormal>\r\n<phigh>0</phigh>\r\n<pdeadline>0</pdeadline>\r\n"
                               "<purgentmessage>0</purgentmessage>\r\n<pblocked>0</pblocked>\r\n"
                               "<totallength>00:00:00</totallength>\r\n<totalsizemb>0,000</totalsizemb>\r\n"
                               "</row>\r\n</data>\r\n");
    // The one person of such a type is described as unknown, escaped like any name.
    EXPECT_NE(xml.find("<description>&#60;&#63;&#63;&#63;&#62;</description>"), std::string::npos);
  }
}

// The stylesheet link carries a name inside quotes in the code page; what it cannot carry
// exactly is named for the user.
TEST(StylesheetLink, NamesTheFirstCharacterItCannotCarry) {
  const struct {
    const char* codePage;
    std::string name;
    // nullopt means the name can be written into the link as it is. Otherwise only the first
    // character that cannot be carried is named.
    std::optional<std::string> refused;
  } cases[] = {
      {"windows-1252", "EvalSB_20261101_20261130.xsl", std::nullopt},
      {"windows-1252", "M\xC3\xBCller & Co.xsl", "\"&\""},
      {"windows-1252", "q\"x.xsl", "\"\"\""},
      {"windows-1252", "a?>b.xsl", "\">\""},
      {"windows-1252", "a<b.xsl", "\"<\""},
      {"windows-1252", "esc\x1B.xsl", "U+001B"},
      {"windows-1252", "del\x7F.xsl", "U+007F"},
      {"windows-1252", "next\xC2\x85line.xsl", "U+0085"},
      {"windows-1252", "broken\xFF.xsl", "U+FFFD"},
      {"windows-1252", "Łódź.xsl", "\"Ł\""},
      {"windows-1250", "Łódź.xsl", std::nullopt},
      {"windows-1252", "中文.xsl", "\"中\""},
  };
  for (const auto& c : cases) {
    // "Łódź.xsl" is refused under windows-1252 but accepted under windows-1250, so each case sets
    // its own code page.
    const ovr::testing::ScopedCodePage codePage(c.codePage);
    // A printable character is named in quotes. A control character, such as ESC, DEL or U+0085,
    // is named by its code point. Bytes that are not valid UTF-8 are named U+FFFD.
    EXPECT_EQ(FirstCharacterTheLinkCannotCarry(c.name), c.refused) << c.name << " in " << c.codePage;
  }
}

}  // namespace
}  // namespace ovr::evaluation
