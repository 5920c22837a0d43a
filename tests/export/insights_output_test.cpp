// The insights as the command line host prints and exports them, from figures set by hand:
// every figure in its own JSON member and delimited column, the tables within the terminal's
// width, and the switch to short headings exactly where the full ones stop fitting.
#include "csv_reader.h"
#include "env/language.h"
#include "evaluation/report_schema.h"
#include "export/html_page.h"
#include "export/insights_export.h"
#include "export/insights_page.h"
#include "export/insights_table.h"
#include "export/insights_text.h"
#include "export/text_table.h"
#include "export/web_page.h"
#include "html_reading.h"
#include "json_reader.h"
#include "platform/display_width.h"
#include "platform/text.h"
#include "support/scoped_settings.h"
#include "support/scoped_startup_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace ovr::exports {
namespace {

using evaluation::Insights;
using evaluation::LoadBucket;
using evaluation::PersonInsights;
using ovr::testing::JsonValue;
using platform::OleDate;

constexpr std::int64_t kHour = 3600;
const std::string kLongName = "Dr. Hildegard Müller-Lüdenscheidt-Wagner";  // 40 code points

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// One person whose every figure differs from the others: ten turnarounds of 1 to 10 hours,
// one without a date, two with a date that cannot be true, three finished before they began.
PersonInsights Person(const std::string& name) {
  PersonInsights person;
  person.key = platform::ReplaceAll(name, " ", "_");
  person.description = name;
  person.dictations = 19;
  person.turnaround = {.measured = 10, .missingDate = 1, .implausibleDate = 2, .inconsistent = 3,
                       .medianSeconds = 5 * kHour + 30 * 60, .percentile90Seconds = 9 * kHour,
                       .maximumSeconds = 10 * kHour};
  person.backlog.openByClass = {1, 0, 0, 0, 0};
  person.backlog.oldestAgeSeconds = 2 * 86400 - 20;
  person.load = {4, 0, 15};
  return person;
}

Insights Figures(const std::string& name) {
  Insights insights;
  insights.evaluationType = logs::etByAuthor;
  insights.from = OleDate::FromParts(2000, 1, 1);
  insights.to = OleDate::FromParts(2099, 12, 31, 23, 59, 59);
  insights.backlogMoment = OleDate::FromParts(2026, 5, 20, 9, 0, 0);
  insights.bucket = LoadBucket::Month;
  insights.bucketStarts = {OleDate::FromParts(2026, 3, 1), OleDate::FromParts(2026, 4, 1), OleDate::FromParts(2026, 5, 1)};
  insights.persons = {Person(name)};
  insights.all = Person("");
  return insights;
}

class InsightsOutput : public ::testing::Test {
 protected:
  InsightsOutput() { env::SetLanguage(9, 0); }

  ovr::testing::ScopedStartupValues startup;
  ovr::testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
};

TEST_F(InsightsOutput, JsonGivesEachFigureUnderItsOwnName) {
  std::string error;
  const auto json = ovr::testing::ReadJson(FormatInsightsJson(Figures("Meier"), "Title", "Subtitle"), error);
  ASSERT_TRUE(json) << error;
  EXPECT_EQ((*json)["loadPer"].text, "month");
  ASSERT_EQ((*json)["loadStarts"].items.size(), 3u);
  EXPECT_EQ((*json)["loadStarts"][2].text, "2026-05-01");
  for (const JsonValue* person : {&(*json)["persons"][0], &(*json)["all"]}) {
    const JsonValue& t = (*person)["turnaround"];
    EXPECT_EQ(t.Keys(), (std::vector<std::string>{"measured", "medianSeconds", "percentile90Seconds", "longestSeconds",
                                                  "noDate", "implausibleDate", "inconsistent"}));
    EXPECT_EQ(t["measured"].Number(), 10);
    EXPECT_EQ(t["medianSeconds"].Number(), 5 * kHour + 30 * 60);
    EXPECT_EQ(t["percentile90Seconds"].Number(), 9 * kHour);
    EXPECT_EQ(t["longestSeconds"].Number(), 10 * kHour);
    EXPECT_EQ(t["noDate"].Number(), 1);
    EXPECT_EQ(t["implausibleDate"].Number(), 2);
    EXPECT_EQ(t["inconsistent"].Number(), 3);
    EXPECT_EQ((*person)["backlog"]["oldestAgeSeconds"].Number(), 2 * 86400 - 20);
    ASSERT_EQ((*person)["load"].items.size(), 3u);
    EXPECT_EQ((*person)["load"][2].Number(), 15);
  }
}

TEST_F(InsightsOutput, DelimitedTextGivesEachFigureUnderItsHeading) {
  std::string error;
  const auto rows = ovr::testing::ReadDelimited(FormatInsightsDelimited(Figures("Meier"), TsvStyle()), "\t", "\n", false, error);
  ASSERT_TRUE(rows) << error;
  ASSERT_EQ(rows->size(), 5u);  // headings, Meier, all; after an empty line the overdue list's headings
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Name", "Meier"},          {"Dictations", "19"},   {"Measured", "10"},      {"Median", "5:30"},
      {"90th percentile", "9:00"}, {"Longest", "10:00"},  {"No date", "1"},        {"Implausible date", "2"},
      {"Inconsistent", "3"},      {"Open", "1"},          {"Oldest for", "48:00"}, {"März 2026", "4"},
      {"Mai 2026", "15"}};
  const auto& headings = (*rows)[0];
  for (const auto& [heading, value] : expected) {
    SCOPED_TRACE(heading);
    const auto column = std::find(headings.begin(), headings.end(), heading);
    ASSERT_NE(column, headings.end());
    EXPECT_EQ((*rows)[1][static_cast<std::size_t>(column - headings.begin())], value);
  }
  EXPECT_EQ((*rows)[0].size(), (*rows)[1].size());
}

// A name too long for the terminal is cut with "…" in every table that cannot show it whole,
// and no line of a table is wider than the terminal.
TEST_F(InsightsOutput, TablesCutALongNameToTheTerminalsWidth) {
  const std::string wide = FormatInsightsTable(Figures(kLongName), "Title", "Subtitle", std::nullopt);
  EXPECT_NE(wide.find("\n" + kLongName + " "), std::string::npos);

  const std::string text = FormatInsightsTable(Figures(kLongName), "Title", "Subtitle", 60);
  int cut = 0;
  for (const auto& line : Lines(text)) {
    // Table lines have columns two blanks apart, or are rules; notes are prose the terminal wraps.
    if (line.find("  ") != std::string::npos || line.rfind("---", 0) == 0) {
      EXPECT_LE(platform::CodePointCount(line), 60u) << line;
    }
    if (line.rfind("Dr. Hildegard", 0) == 0) {
      ++cut;
      EXPECT_NE(line.find("\xE2\x80\xA6"), std::string::npos) << line;
      EXPECT_EQ(platform::CodePointCount(line), 60u) << line;
    }
  }
  EXPECT_EQ(cut, 2) << text;  // in the turnaround and the backlog; the load has room for it as a heading
}

// A period whose dictations all began elsewhere has no bar to draw: the load's rules are as
// wide as its lines, at every width, with or without the persons' columns.
TEST_F(InsightsOutput, LoadWithoutADictationInThePeriodHasNoRuleWiderThanItsLines) {
  Insights insights = Figures("Meier");
  for (PersonInsights* person : {&insights.persons[0], &insights.all}) {
    person->load = {0, 0, 0};
    person->beganElsewhere = 19;
  }
  for (const std::optional<std::size_t> width : {std::optional<std::size_t>{}, std::optional<std::size_t>{200},
                                                 std::optional<std::size_t>{80}, std::optional<std::size_t>{24}}) {
    const std::vector<std::string> lines = Lines(FormatInsightsTable(insights, "Title", "Subtitle", width));
    const auto load = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.rfind(LoadBucketHeading(insights) + " ", 0) == 0;
    });
    ASSERT_NE(load, lines.end()) << "width " << width.value_or(0);
    const std::size_t headingWidth = platform::DisplayWidth(*load);
    const std::string& rule = *(load + 1);
    ASSERT_EQ(rule.find_first_not_of('-'), std::string::npos) << rule;
    EXPECT_EQ(rule.size(), headingWidth) << "width " << width.value_or(0) << "\n" << *load;
  }
}

// Short headings take over at the first width below the table's own, not before.
TEST(TextTable, TakesTheShortHeadingsExactlyWhereTheFullOnesStopFitting) {
  TextTable table;
  table.headings = {"Name", "Measured", "Inconsistent"};
  table.shortHeadings = {"Name", "Meas.", "Inc."};
  table.legend = "Meas. measured, Inc. inconsistent";
  table.rightAligned = {false, true, true};
  table.rows = {{"Meier", "10", "3"}};
  ASSERT_EQ(TextTableWidth(table), 5u + 2 + 8 + 2 + 12);
  const std::string full = "Name   Measured  Inconsistent\n" + std::string(29, '-') + "\nMeier        10             3\n";
  const std::string shortened = "Name   Meas.  Inc.\n" + std::string(18, '-') + "\nMeier     10     3\n";
  EXPECT_EQ(RenderTextTable(table, std::nullopt), full);
  EXPECT_EQ(RenderTextTable(table, 29), full);
  // The legend is broken into lines as wide as the table may be.
  EXPECT_EQ(RenderTextTable(table, 28), shortened + "Meas. measured, Inc.\ninconsistent\n");
  EXPECT_EQ(RenderTextTable(table, 18), shortened + "Meas. measured,\nInc. inconsistent\n");
}

// Every place of either page that shows a person's name says so, for the stylesheet to isolate
// it and let it break; both pages carry the one stylesheet.
TEST_F(InsightsOutput, BothPagesMarkEveryNameAndCarryOneStylesheet) {
  const std::string name = "Meier\xE2\x80\xAE Schulz";  // with a right-to-left override
  const std::string insightsPage = BuildInsightsPage(Figures(name), {"Title", "Subtitle", "en"});
  std::string error;
  const auto reportPage = BuildHtmlPage(
      "<HTML><BODY><H3>Title</H3><TABLE BORDER=\"1\"><TR><TD>No.</TD><TD>Name</TD></TR><TR><TD>1</TD><TD>" + name +
          "</TD></TR></TABLE></BODY></HTML>",
      {{evaluation::ColumnOf(evaluation::ReportField::RowNumber), evaluation::ColumnOf(evaluation::ReportField::Name)},
       {"data"},
       "en"},
      error);
  ASSERT_TRUE(reportPage) << error;

  for (const std::string* page : {&insightsPage, &*reportPage}) {
    const auto document = ovr::testing::ParseHtml(*page);
    ASSERT_TRUE(document);
    const auto styles = ovr::testing::HtmlElements(document, "style");
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_EQ(ovr::testing::HtmlText(styles[0]), PageStyle());
    std::size_t names = 0;
    for (const char* element : {"td", "th", "text"}) {
      for (const xmlNode* node : ovr::testing::HtmlElements(document, element)) {
        if (ovr::testing::HtmlText(node) != name) continue;
        ++names;
        const std::string classes = " " + ovr::testing::HtmlAttribute(node, "class") + " ";
        EXPECT_NE(classes.find(" name "), std::string::npos) << element << classes;
      }
    }
    // The report's cell; the insights' turnaround and backlog cells, load heading and chart label.
    EXPECT_EQ(names, page == &insightsPage ? 4u : 1u) << *page;
  }
  // A tooltip takes no style: there the name is isolated by its characters.
  EXPECT_NE(insightsPage.find("<title>\xE2\x81\xA8" + name + "\xE2\x81\xA9:"), std::string::npos);
}

}  // namespace
}  // namespace ovr::exports
