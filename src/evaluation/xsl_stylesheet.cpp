// The XSL stylesheet of a report.
#include "evaluation/xsl_stylesheet.h"

#include "env/startup_values.h"
#include "evaluation/report_schema.h"
#include "evaluation/xml_text.h"
#include "platform/code_page.h"
#include "platform/file_system.h"

namespace ovr::evaluation {
namespace {

// The value of a row's child element.
std::string ValueOf(std::string_view element) { return "<xsl:value-of select=\"" + std::string(element) + "\"/>"; }

// The test that opens the part of the template for one type of row.
std::string RowTest(std::string_view rowType) {
  // The row type goes inside single quotes, because the test attribute itself is in double quotes.
  return "    <xsl:if test=\"@" + std::string(kRowTypeAttribute) + "[.='" + std::string(rowType) + "']\">";
}

// Writes one cell line per column, in column order, wrapping each value between `open` and
// `close`.
void AddCells(std::string& xsl, std::string_view open, std::string_view close,
              const std::vector<ReportColumn>& columns) {
  // Each cell selects the column's element from the current row.
  for (const auto& column : columns) AddXMLLine(xsl, std::string(open) + ValueOf(column.element) + std::string(close));
}

}  // namespace

std::string GetXSLText(logs::enumEvaluationType evaluationType) {
  // The columns are fetched once, so the headings, the data cells and the sum cells line up column
  // by column.
  const auto columns = ReportColumnsOf(evaluationType, env::Startup().WithCirculate);
  std::string xsl;
  // The fixed start of the page: declaration, stylesheet, template, style, body and the table up
  // to its heading row.
  for (const char* line : {"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>", "<xsl:stylesheet xmlns:xsl=\"uri:xsl\">",
                           "<xsl:template match=\"/\">", "", "<HTML>", "", "<HEAD>", "    <style type='text/css'>",
                           "        BODY        { font-family: 'Arial'; background-color:white ; color: '454580';}",
                           "        TR          { font-family: 'Arial'; color: black}", "    </style>", "</HEAD>", "",
                           "<BODY bgcolor=\"#D0D0FF\">", "", "<!-- H2>Diktatauswertung SB/SK</H2 -->", "",
                           "<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" WIDTH=\"100%\" bgcolor=\"#E3DAF6\">",
                           "  <TR ALIGN=\"center\">"}) {
    AddXMLLine(xsl, line);
  }
  auto heading = [&](std::string_view text) { AddXMLLine(xsl, "    <TD><B>" + std::string(text) + "</B></TD>"); };
  // One bold heading cell for each column.
  for (const auto& column : columns) heading(ColumnHeading(column));

  // Closes the heading row, then loops over every row element under the root. Title rows become H3
  // and H4, and the data row's test is opened.
  for (const std::string& line : {std::string("  </TR>"), std::string(),
                                  "  <xsl:for-each select=\"" + std::string(kRootElement) + "/" + std::string(kRowElement) + "\">",
                                  RowTest(kTitleRow), "      <H3>" + ValueOf(kTitleElement) + "</H3 >",
                                  "      <H4>" + ValueOf(kSubtitleElement) + "</H4 >", std::string("    </xsl:if>"),
                                  RowTest(kDataRow), std::string("      <TR ALIGN=\"right\">")}) {
    AddXMLLine(xsl, line);
  }
  // Data cells sit on a white background.
  AddCells(xsl, "        <TD bgcolor=\"#FFFFFF\">", "</TD>", columns);
  for (const std::string& line :
       {std::string("      </TR>"), std::string("    </xsl:if>"), RowTest(kSumRow), std::string("      <TR ALIGN=\"right\">")}) {
    AddXMLLine(xsl, line);
  }
  // Sum cells are bold on the table's own background colour.
  AddCells(xsl, "        <TD bgcolor=\"#E3DAF6\"><B>", "</B></TD>", columns);
  // Closes the sum test, the loop, the table, the page and the stylesheet.
  for (const char* line : {"      </TR>", "    </xsl:if>", "", "  </xsl:for-each>", "", "</TABLE>", "</BODY>", "</HTML>", "",
                           "</xsl:template>", "</xsl:stylesheet>"}) {
    AddXMLLine(xsl, line);
  }
  return xsl;
}

bool WriteXSLFile(logs::enumEvaluationType evaluationType, std::string_view fileName) {
  const std::string text = GetXSLText(evaluationType);
  std::error_code error;
  // An empty text removes any existing file instead of writing an empty one, and reports false;
  // the removal's error is not looked at.
  if (text.empty()) {
    platform::RemoveFile(fileName, error);
    return false;
  }
  // The text is encoded in the system code page before it is written, and the result is the atomic
  // write's own.
  return platform::WriteFileAtomically(fileName, platform::SystemCodePage().Encode(text), error);
}

}  // namespace ovr::evaluation
