// The golden reports rendered through the golden stylesheets, as the browser pane and the
// command line host's HTML output show them.
#include "platform/report_renderer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <vector>

namespace ovr::evaluation {
namespace {

std::string Golden(const std::string& name) { return ovr::testing::ReadFile(std::string(OVR_GOLDEN_DIR) + "/" + name); }

// The texts of the table cells in document order.
std::vector<std::string> Cells(const std::string& html) {
  // Tags are found in upper case, as the renderer writes them. The text starts after the first '>'
  // following "<TD", which skips any attributes.
  std::vector<std::string> cells;
  for (std::size_t at = html.find("<TD"); at != std::string::npos; at = html.find("<TD", at + 1)) {
    const std::size_t start = html.find('>', at) + 1;
    std::string cell = html.substr(start, html.find("</TD>", start) - start);
    for (const char* tag : {"<B>", "</B>"}) {
      // Each search restarts from the beginning of the cell after an erase, so every <B> and </B>
      // is removed.
      for (std::size_t t = cell.find(tag); t != std::string::npos; t = cell.find(tag)) cell.erase(t, std::string(tag).size());
    }
    cells.push_back(cell);
  }
  return cells;
}

TEST(GoldenRendering, ShowsEveryRowOfTheReportInTheStylesheetsColumns) {
  ovr::testing::TempDir dir;
  // The stylesheet is saved under the name the golden report refers to, next to the report.
  const std::string report = dir.WriteFile("EvalSB_20260509_20260510.xml", Golden("run_by_author.xml"));
  dir.WriteFile("EvalSB_20260509_20260510.xsl", Golden("stylesheet_author_de.xsl"));
  std::string error;
  const auto html = platform::RenderReport(report, error);
  ASSERT_TRUE(html.has_value()) << error;
  const std::vector<std::string> cells = Cells(*html);
  // Ten header cells come first, then one row per person and a summary row with "-" and the person
  // count. meier's length is 03:25 + 10:00 = 00:13:25. The total is 59:59 + 13:25 + 0:30 =
  // 01:13:54. Sizes add to 3,000, with a German decimal comma.
  const std::vector<std::string> expected = {
      "Nr.", "Name", "Diktate gesamt", "Priorität normal", "Priorität hoch", "Mit Frist", "Eilnachricht", "Gesperrt",
      "Gesamtlänge (HH:MM:SS)", "Gesamtgröße (MB)",
      "1", "Becker", "1", "0", "1", "0", "0", "0", "00:59:59", "1,000",
      "2", "meier", "2", "1", "1", "0", "0", "0", "00:13:25", "2,000",
      "3", "Wagner", "0", "0", "0", "0", "0", "0", "00:00:00", "0,000",
      "4", "Zorn", "1", "0", "0", "0", "0", "0", "00:00:30", "0,000",
      "-", "4", "4", "1", "2", "0", "0", "0", "01:13:54", "3,000",
  };
  EXPECT_EQ(cells, expected);
  EXPECT_NE(html->find("<H3>Titel</H3>"), std::string::npos);
  EXPECT_NE(html->find("<H4>Zeitraum von - bis: 09.05.2026 - 10.05.2026</H4>"), std::string::npos);
}

TEST(GoldenRendering, DecodesEscapedNamesAndTheTypistsColumn) {
  ovr::testing::TempDir dir;
  const std::string report = dir.WriteFile("r.xml", Golden("report_special_description.xml"));
  // The report is saved as r.xml, yet the stylesheet is named for another period, so the renderer
  // follows the report's own reference, not the report's file name.
  dir.WriteFile("EvalSB_20240301_20240331.xsl", Golden("stylesheet_author_de.xsl"));
  std::string error;
  const auto html = platform::RenderReport(report, error);
  ASSERT_TRUE(html.has_value()) << error;
  // The decoded name is written back to HTML with the ampersand escaped as &amp;.
  EXPECT_NE(html->find("Dr. Müller &amp; Co 7 €"), std::string::npos) << *html;

  const std::string typist = dir.WriteFile("t.xml", Golden("run_by_typist.xml"));
  dir.WriteFile("EvalSK_20260509_20260510.xsl", Golden("stylesheet_typist_finished_de.xsl"));
  const auto typistHtml = platform::RenderReport(typist, error);
  ASSERT_TRUE(typistHtml.has_value()) << error;
  const auto cells = Cells(*typistHtml);
  // Indexing needs the ten header cells and the first three cells of the first data row; cells 10
  // to 12 are Anna's number, name and count.
  ASSERT_GE(cells.size(), 13u);
  EXPECT_EQ(cells[2], "Diktate erledigt");
  EXPECT_EQ(cells[10], "1");
  EXPECT_EQ(cells[11], "Anna");
  EXPECT_EQ(cells[12], "1");
}

}  // namespace
}  // namespace ovr::evaluation
