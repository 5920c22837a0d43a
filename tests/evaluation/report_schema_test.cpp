// The report's schema against what the report writer writes, the stylesheet selects and the
// row reader reads back: a report of each type, with and without circulation, goes through all
// three, and every element name on the way is the schema's.
#include "evaluation/report_schema.h"

#include "evaluation/clsPersons.h"
#include "evaluation/report_rows.h"
#include "evaluation/xml_report.h"
#include "evaluation/xsl_stylesheet.h"
#include "evaluation_test_support.h"
#include "logs/dictation_enums.h"
#include "platform/code_page.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace ovr::evaluation {
namespace {

using testing::Dictation;
using testing::MakeRecord;
using testing::ScopedStartupValues;

// Keeps only the element names of the columns, in column order, so they can be compared with what
// the stylesheet selects and what the reader returns.
std::vector<std::string> ElementsOf(const std::vector<ReportColumn>& columns) {
  std::vector<std::string> elements;
  for (const auto& column : columns) elements.emplace_back(column.element);
  return elements;
}

// Only the names, in document order: the test checks which elements a row holds, not their values.
std::vector<std::string> NamesIn(const ReportRow& row) {
  std::vector<std::string> names;
  for (const auto& [name, value] : row.values) names.push_back(name);
  return names;
}

// The elements the stylesheet's cells select, in order, from the lines that start so.
std::vector<std::string> SelectedBy(const std::string& xsl, const std::string& cellStart) {
  const std::string select = "<xsl:value-of select=\"";
  std::vector<std::string> elements;
  // A cell is found only where a line starts with exactly cellStart, indentation included. The
  // search resumes one past the last match, so each line is taken once.
  for (std::size_t at = xsl.find("\r\n" + cellStart); at != std::string::npos; at = xsl.find("\r\n" + cellStart, at + 1)) {
    const std::size_t start = xsl.find(select, at) + select.size();
    // The element is the text between the select attribute's opening quote and the next quote.
    elements.push_back(xsl.substr(start, xsl.find('"', start) - start));
  }
  return elements;
}

// A report of one person, written as the evaluation run writes it and read back.
std::vector<ReportRow> WrittenAndReadBack(logs::enumEvaluationType type) {
  clsPersons persons;
  // One record: priority MSG, written, 75 seconds long. The tests below check both figures.
  persons.Add(type,
              MakeRecord({.author = "Meier", .typist = "Schmidt", .priority = "MSG", .written = true, .seconds = 75,
                          .bytes = 1024000}),
              false);
  std::string xml;
  AddDocumentHead(xml, "report.xsl", "Title", "Subtitle");
  // Item is 1-based. The person is also given row number 1, in the same order head, data row, sum
  // row, foot as the evaluation run.
  xml += GetDataRow(*persons.Item(1), 1);
  AddSumRow(xml, persons, type);
  AddDocumentFoot(xml);
  ovr::testing::TempDir dir;
  std::string error;
  // The document is encoded in the system code page before it is written, because the reader
  // decodes a report declared as iso-8859-1 with that code page.
  const auto rows = ReadReportRows(dir.WriteFile("report.xml", platform::SystemCodePage().Encode(xml)), error);
  EXPECT_TRUE(rows) << error;
  // On failure an empty list comes back, so the caller's size assertion fails instead of reading
  // past the end.
  return rows.value_or(std::vector<ReportRow>{});
}

TEST(ReportSchema, WriterStylesheetAndReaderUseTheSchemasElements) {
  struct Case {
    logs::enumEvaluationType type;
    bool withCirculate;
    ReportField third;
  };
  // Only the third column depends on type and circulation: Total by author, and by typist Finished
  // without circulation or Written with it.
  const std::vector<Case> cases = {
      {logs::etByAuthor, false, ReportField::Total},
      {logs::etByAuthor, true, ReportField::Total},
      {logs::etByTypist, false, ReportField::Finished},
      {logs::etByTypist, true, ReportField::Written},
  };
  ovr::testing::ScopedCodePage codePage{"windows-1252"};
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + (c.withCirculate ? " with circulation" : ""));
    ScopedStartupValues startup;
    // Fresh startup values for each case; WithCirculate is then set so that the writer's sum row
    // matches the columns ReportColumnsOf is asked for.
    env::Startup().WithCirculate = c.withCirculate;
    const auto shown = ReportColumnsOf(c.type, c.withCirculate);
    // Ten shown columns for these types; other types have nine, since they lack the third.
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[2].field, c.third);

    const std::string xsl = GetXSLText(c.type);
    // Person cells and sum cells differ only in background colour. Both must select exactly the
    // shown columns, in the shown order.
    EXPECT_EQ(SelectedBy(xsl, "        <TD bgcolor=\"#FFFFFF\">"), ElementsOf(shown)) << "person cells";
    EXPECT_EQ(SelectedBy(xsl, "        <TD bgcolor=\"#E3DAF6\">"), ElementsOf(shown)) << "sum cells";

    const auto rows = WrittenAndReadBack(c.type);
    // Title, subtitle, the one person, and the sum.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(NamesIn(rows[0]), std::vector<std::string>{std::string(kTitleElement)});
    EXPECT_EQ(NamesIn(rows[1]), std::vector<std::string>{std::string(kSubtitleElement)});
    // A person's row carries every column, whatever the type shows; the sum row those shown.
    const auto all = AllReportColumns();
    EXPECT_EQ(NamesIn(rows[2]), ElementsOf({all.begin(), all.end()}));
    EXPECT_EQ(NamesIn(rows[3]), ElementsOf(shown));
    for (const auto& column : all) {
      SCOPED_TRACE(column.element);
      EXPECT_TRUE(rows[2].Find(column.field));
      const bool inSum = std::find(shown.begin(), shown.end(), column) != shown.end();
      EXPECT_EQ(rows[3].Find(column.field).has_value(), inSum);
    }
    // The MSG priority counts in the urgent-message column. The 75 seconds appear in the sum row
    // as 00:01:15.
    EXPECT_EQ(rows[2].ValueOf(ReportField::UrgentMessage), "1");
    EXPECT_EQ(rows[3].ValueOf(ReportField::Length), "00:01:15");
  }
}

TEST(ReportSchema, OtherTypesHaveNoThirdColumn) {
  // etByAll and the raw values 0, 3 and -1, cast to the enum, all fall outside the typed cases,
  // with and without circulation.
  for (const std::int32_t value : {std::int32_t{logs::etByAll}, 0, 3, -1}) {
    const auto type = static_cast<logs::enumEvaluationType>(value);
    for (const bool withCirculate : {false, true}) {
      SCOPED_TRACE("type " + std::to_string(value));
      EXPECT_FALSE(ThirdColumnOf(type, withCirculate));
      EXPECT_EQ(ReportColumnsOf(type, withCirculate).size(), 9u);
    }
  }
}

TEST(ReportSchema, EveryColumnHasItsOwnElementAndMachineName) {
  std::set<std::string_view> elements;
  std::set<std::string_view> machineNames;
  for (const auto& column : AllReportColumns()) {
    SCOPED_TRACE(column.element);
    EXPECT_TRUE(elements.insert(column.element).second);
    EXPECT_TRUE(machineNames.insert(column.machineName).second);
    // isText holds exactly for the columns of kind Name.
    EXPECT_EQ(column.isText, column.kind == ValueKind::Name);
  }
  // Thirteen columns in all, which is the length of a person's row above.
  EXPECT_EQ(elements.size(), 13u);
}

TEST(ReportSchema, PriorityClassesAndTheirColumnsNameEachOther) {
  const std::vector<std::string_view> names = {"normal", "high", "deadline", "urgent", "blocked"};
  // The order of kPriorityClasses must match normal, high, deadline, urgent, blocked, since each
  // name is checked against the class at the same index.
  ASSERT_EQ(std::size(kPriorityClasses), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const ReportColumn& column = PriorityColumnOf(kPriorityClasses[i]);
    // The mapping runs both ways: class to column to class, and class to name to class.
    EXPECT_EQ(PriorityClassOf(column), kPriorityClasses[i]);
    EXPECT_EQ(PriorityClassName(kPriorityClasses[i]), names[i]);
    EXPECT_EQ(column.machineName, names[i]);
    EXPECT_EQ(PriorityClassNamed(names[i]), kPriorityClasses[i]);
  }
  EXPECT_EQ(PriorityClassName(PriorityClass::None), "");
  for (const auto field : {ReportField::Total, ReportField::Name, ReportField::Length}) {
    // Columns that count no priority, such as Total, Name and Length, give no class.
    EXPECT_FALSE(PriorityClassOf(ColumnOf(field)));
  }
}

}  // namespace
}  // namespace ovr::evaluation
