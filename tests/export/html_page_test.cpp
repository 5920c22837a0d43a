// The page around the report's rendering: title, heading row in <thead>, alignment classes,
// the sum set apart, every cell's text kept, nothing active and nothing from outside.
#include "evaluation/report_schema.h"
#include "export/html_page.h"
#include "export/web_page.h"
#include "html_reading.h"
#include "logs/dictation_enums.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovr::exports {
namespace {

using ovr::testing::HtmlAttribute;
using ovr::testing::HtmlElements;
using ovr::testing::HtmlTableCells;
using ovr::testing::HtmlText;
using ovr::testing::ParseHtml;

// What a report's stylesheet renders: the heading row, then the title lines inside the table
// (where the stylesheet puts them), the persons and the sum in bold.
std::string Rendering(const std::string& name, const std::string& extra = {}) {
  return "<HTML><HEAD><style type='text/css'>BODY { font-family: 'Arial'; }</style>"
         "<script>alert('stylesheet')</script></HEAD><BODY bgcolor=\"#D0D0FF\">" + extra +
         "<TABLE BORDER=\"1\"><TR ALIGN=\"center\"><TD><B>No.</B></TD><TD><B>Name</B></TD><TD><B>Total</B></TD></TR>"
         "<H3>Dictations &amp; more</H3><H4></H4><H3></H3><H4>Period: November 2026</H4>"
         "<TR ALIGN=\"right\"><TD bgcolor=\"#FFFFFF\">1</TD><TD bgcolor=\"#FFFFFF\">" + name +
         "</TD><TD bgcolor=\"#FFFFFF\">3</TD></TR>"
         "<TR ALIGN=\"right\"><TD bgcolor=\"#FFFFFF\">2</TD><TD bgcolor=\"#FFFFFF\">Zorn</TD><TD bgcolor=\"#FFFFFF\">1</TD></TR>"
         "<TR ALIGN=\"right\"><TD><B>-</B></TD><TD><B>2</B></TD><TD><B>4</B></TD></TR>"
         "</TABLE></BODY></HTML>";
}

HtmlPageContext Context() {
  using evaluation::ColumnOf;
  using evaluation::ReportField;
  return {{ColumnOf(ReportField::RowNumber), ColumnOf(ReportField::Name), ColumnOf(ReportField::Total)},
          {"data", "data", "sum"},
          "en"};
}

TEST(HtmlPage, PutsTheRenderingInAPageOfOurOwn) {
  std::string error;
  const auto page = BuildHtmlPage(Rendering("M&#252;ller &lt;b&gt;"), Context(), error);
  ASSERT_TRUE(page) << error;
  EXPECT_EQ(page->rfind("<!DOCTYPE html>\n", 0), 0u) << *page;
  const auto document = ParseHtml(*page);
  ASSERT_TRUE(document);

  const auto titles = HtmlElements(document, "title");
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(HtmlText(titles[0]), "Dictations & more");
  const auto headings = HtmlElements(document, "h1");
  ASSERT_EQ(headings.size(), 1u);
  EXPECT_EQ(HtmlText(headings[0]), "Dictations & more");
  const auto paragraphs = HtmlElements(document, "p");
  ASSERT_EQ(paragraphs.size(), 1u);
  EXPECT_EQ(HtmlText(paragraphs[0]), "Period: November 2026");
  EXPECT_EQ(HtmlAttribute(xmlDocGetRootElement(document.get()), "lang"), "en");

  // The heading row alone in <thead>, in <th> cells; the cells' texts as rendered.
  const auto heads = HtmlElements(document, "thead");
  ASSERT_EQ(heads.size(), 1u);
  std::vector<const xmlNode*> headingCells;
  ovr::testing::HtmlElements(heads[0]->children, "th", headingCells);
  ASSERT_EQ(headingCells.size(), 3u);
  EXPECT_EQ(HtmlText(headingCells[1]), "Name");
  const std::vector<std::vector<std::string>> cells = {
      {"No.", "Name", "Total"}, {"1", "Müller <b>", "3"}, {"2", "Zorn", "1"}, {"-", "2", "4"}};
  EXPECT_EQ(HtmlTableCells(document), cells);
  // The persons in one body, the sum in one of its own.
  const auto bodies = HtmlElements(document, "tbody");
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(HtmlAttribute(bodies[0], "class"), "persons");
  EXPECT_EQ(HtmlAttribute(bodies[1], "class"), "sum");
  // Names left and marked as names, numbers right.
  std::vector<std::string> classes;
  for (const xmlNode* cell : HtmlElements(document, "td")) classes.push_back(HtmlAttribute(cell, "class"));
  const std::vector<std::string> expectedClasses = {"number", "text name", "number", "number", "text name", "number",
                                                    "number", "text name", "number"};
  EXPECT_EQ(classes, expectedClasses);
  // Print rules, and nothing active or from elsewhere.
  EXPECT_NE(page->find("@media print"), std::string::npos);
  EXPECT_NE(page->find("thead { display: table-header-group; }"), std::string::npos);
  EXPECT_TRUE(HtmlElements(document, "script").empty());
  for (const char* outside : {"<link", "src=", "@import", "url("}) EXPECT_EQ(page->find(outside), std::string::npos) << outside;
  // UTF-8 as it is, not entities.
  EXPECT_NE(page->find("Müller &lt;b&gt;"), std::string::npos) << *page;
}

TEST(HtmlPage, ANameCannotBreakOutOfItsCell) {
  std::string error;
  const auto page = BuildHtmlPage(Rendering("&lt;/td&gt;&lt;script&gt;alert(1)&lt;/script&gt;"), Context(), error);
  ASSERT_TRUE(page) << error;
  const auto document = ParseHtml(*page);
  EXPECT_TRUE(HtmlElements(document, "script").empty());
  const auto cells = HtmlTableCells(document);
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[1][1], "</td><script>alert(1)</script>");
}

TEST(HtmlPage, WithoutRowTypesOfTheRightCountNoRowIsTheSum) {
  HtmlPageContext context = Context();
  context.rowTypes = {"data", "sum"};  // the rendering has three rows
  std::string error;
  const auto page = BuildHtmlPage(Rendering("Meier"), context, error);
  ASSERT_TRUE(page) << error;
  const auto document = ParseHtml(*page);
  const auto bodies = HtmlElements(document, "tbody");
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(HtmlAttribute(bodies[0], "class"), "persons");
}

TEST(HtmlPage, RefusesARenderingWithoutTable) {
  for (const std::string rendering : {"", "<HTML><BODY><H3>Title</H3></BODY></HTML>", "\xFF\xFE not html"}) {
    std::string error;
    EXPECT_FALSE(BuildHtmlPage(rendering, Context(), error)) << rendering;
    EXPECT_NE(error.find("no table"), std::string::npos) << error;
  }
}

// The pane shows the report's own rendering: the stylesheet joins it at the end of its head,
// after the rendering's own style, whatever the case of the tag; without a head it comes first.
TEST(WithPageStyle, AddsTheStylesheetToTheRenderingsHead) {
  const std::string style = "<style>" + std::string(PageStyle()) + "</style>\n";
  const struct {
    std::string rendering;
    std::string expected;
  } cases[] = {
      {"<HTML><HEAD><style>BODY {}</style></HEAD><BODY>x</BODY></HTML>",
       "<HTML><HEAD><style>BODY {}</style>" + style + "</HEAD><BODY>x</BODY></HTML>"},
      {"<html><head><meta charset=\"utf-8\"></head><body>M\xC3\xBCller</body></html>",
       "<html><head><meta charset=\"utf-8\">" + style + "</head><body>M\xC3\xBCller</body></html>"},
      {"<p>no head</p>", style + "<p>no head</p>"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithPageStyle(c.rendering), c.expected) << c.rendering;
}

}  // namespace
}  // namespace ovr::exports
