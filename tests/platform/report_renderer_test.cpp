// Rendering reports through the stylesheet they name, and refusing whatever a report or
// stylesheet must not do.
#include "platform/report_renderer.h"

#include "platform/code_page.h"
#include "support/file_fixtures.h"
#include "support/report_files.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace ovr::platform {

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace ovr::testing;  // temporary directories, report files, file fixtures

// Turns each H3, H4 or TD element into "TAG:text" in document order, with inner tags stripped. The
// back-reference makes the same tag close the element, the lazy match stops at the nearest close,
// and icase accepts any letter case; the tag name is kept as written.
Lines Cells(const std::string& html) {
  static const std::regex cell(R"(<(H3|H4|TD)\b[^>]*>([\s\S]*?)</\1\s*>)", std::regex::icase);
  static const std::regex tag("<[^>]*>");
  Lines cells;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), cell); it != std::sregex_iterator(); ++it) {
    cells.push_back((*it)[1].str() + ":" + std::regex_replace((*it)[2].str(), tag, ""));
  }
  return cells;
}

std::string Render(const std::string& xml) {
  // Pre-set so the test shows that a successful render clears the error string.
  std::string error = "stale";
  const auto html = RenderReport(xml, error);
  EXPECT_TRUE(html.has_value()) << error;
  EXPECT_EQ(error, "");
  // An empty string on failure makes Cells return nothing, so the caller's comparison fails too.
  return html.value_or("");
}

TEST(RenderReport, ShowsTheWritersReportAsATableInDocumentOrder) {
  TempDir temp;
  const std::string html = Render(WriteReport(temp, ReportLines(), TableStylesheet()));
  EXPECT_EQ(Cells(html), kTableCells);
  // The output declares UTF-8, which the Latin-1 case below also relies on.
  EXPECT_THAT(html, HasSubstr("charset=UTF-8"));
}

TEST(RenderReport, AcceptsEveryFormOfLinkAndStylesheet) {
  const struct {
    const char* name;
    std::string link;
    std::string open;
  } cases[] = {
      {"standard instruction", "<?xml-stylesheet type=\"text/xsl\" href=\"report.xsl\"?>", kOldOpen},
      {"single quotes, href first", "<?xml:stylesheet href='report.xsl' type='text/xsl'?>", kOldOpen},
      {"after a CSS link",
       "<?xml-stylesheet type=\"text/css\" href=\"report.css\"?>\r\n" + kOldLink, kOldOpen},
      {"stylesheet in the XSLT namespace", kOldLink, kXsltOpen},
      // The HTML is UTF-8 whatever encoding the stylesheet asks for.
      {"stylesheet asking for Latin-1", kOldLink,
       kOldOpen + "\r\n<xsl:output method=\"html\" encoding=\"iso-8859-1\"/>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir temp;
    // Every form of link and stylesheet opening must yield exactly the same cells.
    EXPECT_EQ(Cells(Render(WriteReport(temp, ReportLines(c.link), TableStylesheet(c.open)))), kTableCells);
  }
}

// A report named "Nov..Dez" links the stylesheet "Nov..xsl": still a file beside it.
TEST(RenderReport, TakesAStylesheetWhoseNameHoldsTwoPoints) {
  TempDir temp;
  // A name with two dots inside is still a bare file name in the report's own directory; only a
  // path such as "../x" or ".." is refused below.
  temp.WriteFile("Nov..xsl", WriterBytes(TableStylesheet()));
  const std::string xml =
      temp.WriteFile("Nov..xml", WriterBytes(ReportLines("<?xml:stylesheet type=\"text/xsl\" href=\"Nov..xsl\"?>")));
  EXPECT_EQ(Cells(Render(xml)), kTableCells);
}

TEST(RenderReport, RefusesWhatItCannotRenderWithAOneLineMessageNamingTheFile) {
  const Lines table = TableStylesheet();
  const struct {
    const char* name;
    // Each setUp writes into the fresh temporary directory given to it and returns the report path
    // to render, which may not exist.
    std::function<std::string(const TempDir&)> setUp;  // writes the files, gives the report's path
    std::string named;                                  // the file the message must name
    std::string reason;
  } cases[] = {
      {"missing report", [](const TempDir& temp) { return temp / "missing.xml"; }, "missing.xml",
       "Cannot read the report"},
      {"report is a directory", [](const TempDir& temp) { return temp.MakeDirectories("report.xml"); },
       "report.xml", "Cannot read the report"},
      {"report is a FIFO", [](const TempDir& temp) { return MakeFifo(temp / "report.xml"); }, "report.xml",
       "Cannot read the report"},
      {"empty report", [](const TempDir& temp) { return temp.WriteFile("report.xml", ""); }, "report.xml",
       "not well-formed"},
      {"report without its root's end",
       [&](const TempDir& temp) {
         Lines report = ReportLines();
         report.pop_back();
         return WriteReport(temp, report, table);
       },
       "report.xml", "not well-formed"},
      {"no stylesheet instruction",
       [&](const TempDir& temp) { return WriteReport(temp, ReportLines("<!-- report.xsl -->"), table); },
       "report.xml", "names no stylesheet"},
      {"only a CSS link",
       [&](const TempDir& temp) {
         return WriteReport(temp, ReportLines("<?xml-stylesheet type=\"text/css\" href=\"report.xsl\"?>"), table);
       },
       "report.xml", "names no stylesheet"},
      {"instruction without href",
       [&](const TempDir& temp) {
         return WriteReport(temp, ReportLines("<?xml:stylesheet type=\"text/xsl\"?>"), table);
       },
       "report.xml", "without href"},
      {"href into a subdirectory",
       [&](const TempDir& temp) {
         temp.WriteFile("sub/report.xsl", WriterBytes(table));
         return WriteReport(temp, ReportLines("<?xml:stylesheet type=\"text/xsl\" href=\"sub/report.xsl\"?>"));
       },
       "report.xml", "not a bare file name"},
      {"href with a backslash",
       [&](const TempDir& temp) {
         temp.WriteFile("sub/report.xsl", WriterBytes(table));
         return WriteReport(temp, ReportLines("<?xml:stylesheet type=\"text/xsl\" href=\"sub\\report.xsl\"?>"));
       },
       "report.xml", "not a bare file name"},
      {"href to the parent directory",
       [&](const TempDir& temp) {
         temp.WriteFile("report.xsl", WriterBytes(table));
         return temp.WriteFile("inner/report.xml",
                               WriterBytes(ReportLines("<?xml:stylesheet type=\"text/xsl\" href=\"../report.xsl\"?>")));
       },
       "inner/report.xml", "not a bare file name"},
      {"href is ..",
       [&](const TempDir& temp) {
         return WriteReport(temp, ReportLines("<?xml:stylesheet type=\"text/xsl\" href=\"..\"?>"), table);
       },
       "report.xml", "not a bare file name"},
      {"absolute href",
       [&](const TempDir& temp) {
         return WriteReport(temp, ReportLines("<?xml:stylesheet type=\"text/xsl\" href=\"" + (temp / "report.xsl") + "\"?>"),
                            table);
       },
       "report.xml", "not a bare file name"},
      {"missing stylesheet", [](const TempDir& temp) { return WriteReport(temp, ReportLines()); }, "report.xsl",
       "Cannot read the stylesheet"},
      {"stylesheet is a FIFO",
       [](const TempDir& temp) {
         MakeFifo(temp / "report.xsl");
         return WriteReport(temp, ReportLines());
       },
       "report.xsl", "Cannot read the stylesheet"},
      {"malformed stylesheet",
       [&](const TempDir& temp) {
         Lines broken = table;
         broken.pop_back();
         return WriteReport(temp, ReportLines(), broken);
       },
       "report.xsl", "not well-formed"},
      {"HTML page as stylesheet",
       [](const TempDir& temp) {
         return WriteReport(temp, ReportLines(), {kDeclaration, "<HTML><BODY>Bericht</BODY></HTML>"});
       },
       "report.xsl", "not a usable XSLT stylesheet"},
      {"stylesheet in a foreign namespace",
       [](const TempDir& temp) {
         return WriteReport(temp, ReportLines(),
                            Stylesheet({"<HTML/>"}, "<xsl:stylesheet xmlns:xsl=\"uri:other\">"));
       },
       "report.xsl", "not a usable XSLT stylesheet"},
      {"stylesheet with a broken expression",
       [](const TempDir& temp) {
         return WriteReport(temp, ReportLines(), Stylesheet({"<xsl:value-of select=\"count((\"/>"}));
       },
       "report.xsl", "not a usable XSLT stylesheet"},
      {"stylesheet that stops",
       [](const TempDir& temp) {
         return WriteReport(temp, ReportLines(),
                            Stylesheet({"<HTML><xsl:message terminate=\"yes\">Abbruch</xsl:message></HTML>"}));
       },
       "report.xsl", "Abbruch"},
  };
  // Held over the FIFO cases, since opening a FIFO for reading blocks until a writer appears.
  const BlockingWatchdog watchdog;
  ::testing::internal::CaptureStderr();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir temp;
    const std::string xml = c.setUp(temp);
    std::string error;
    EXPECT_FALSE(RenderReport(xml, error).has_value());
    EXPECT_THAT(error, HasSubstr(temp / c.named));
    EXPECT_THAT(error, HasSubstr(c.reason));
    // The message must be a single line, even when it passes on a library's message.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
  // The libraries' own messages end up in the error, not on the console.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(RenderReport, DoesNotLetTheStylesheetWriteFilesOrCreateDirectories) {
  const struct {
    const char* name;
    std::string open;
    std::string write;  // TARGET stands for the file it tries to write
  } cases[] = {
      {"xsl:document", kOldOpen, "<xsl:document href=\"TARGET\" method=\"text\">stolen</xsl:document>"},
      {"exsl:document",
       "<xsl:stylesheet xmlns:xsl=\"uri:xsl\" xmlns:exsl=\"http://exslt.org/common\" "
       "extension-element-prefixes=\"exsl\">",
       "<exsl:document href=\"TARGET\" method=\"text\">stolen</exsl:document>"},
      {"saxon:output",
       "<xsl:stylesheet xmlns:xsl=\"uri:xsl\" xmlns:saxon=\"http://icl.com/saxon\" "
       "extension-element-prefixes=\"saxon\">",
       "<saxon:output href=\"TARGET\" method=\"text\">stolen</saxon:output>"},
  };
  for (const auto& c : cases) {
    // Each instruction is tried on a file in an existing directory and on a file in a directory
    // that does not exist yet.
    for (const std::string target : {"written.txt", "new/written.txt"}) {
      SCOPED_TRACE(std::string(c.name) + " into " + target);
      TempDir temp;
      std::string write = c.write;
      // "TARGET" is six characters long and is replaced with the absolute path of the target.
      write.replace(write.find("TARGET"), 6, temp / target);
      const std::string xml = WriteReport(temp, ReportLines(), Stylesheet({"<HTML>", write, "</HTML>"}, c.open));
      std::string error;
      EXPECT_FALSE(RenderReport(xml, error).has_value());
      EXPECT_THAT(error, HasSubstr(temp / "report.xsl"));
      // Both checks run for both targets, so neither the file nor the new directory may appear.
      EXPECT_FALSE(PathExists(temp / "written.txt"));
      EXPECT_FALSE(PathExists(temp / "new"));
    }
  }
}

TEST(RenderReport, DoesNotLetTheStylesheetReachTheNetwork) {
  const BlockingWatchdog watchdog;
  LoopbackListener listener;
  const struct {
    const char* name;
    Lines stylesheet;
    // In the first two cases the fetch is refused and rendering fails. In the local document()
    // case rendering may succeed, but the entity must still not be fetched.
    bool refused;  // whether the attempt itself makes the rendering fail
  } cases[] = {
      {"document()", Stylesheet({"<HTML><xsl:copy-of select=\"document('" + listener.Url("data.xml") + "')\"/></HTML>"}),
       true},
      {"xsl:import",
       {kDeclaration, kOldOpen, "<xsl:import href=\"" + listener.Url("base.xsl") + "\"/>",
        "<xsl:template match=\"/\"><HTML/></xsl:template>", "</xsl:stylesheet>"},
       true},
      // libxslt reads such documents with entity substitution and DTD loading.
      {"entity in a local document()", Stylesheet({"<HTML><xsl:copy-of select=\"document('local.xml')\"/></HTML>"}),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir temp;
    // Written in every case, though only the local document() case reads it.
    temp.WriteFile("local.xml", "<!DOCTYPE x [<!ENTITY e SYSTEM \"" + listener.Url("e.xml") + "\">]><x>&e;</x>");
    std::string error;
    const bool rendered = RenderReport(WriteReport(temp, ReportLines(), c.stylesheet), error).has_value();
    if (c.refused) {
      EXPECT_FALSE(rendered);
      EXPECT_THAT(error, HasSubstr(temp / "report.xsl"));
    }
    // The listener must never be contacted, whether or not rendering succeeds.
    EXPECT_FALSE(listener.WasContacted());
  }
}

// External entities and external DTDs in a report are neither read nor fetched when it is
// rendered.
TEST(ReportFiles, DoNotReadExternalEntities) {
  const BlockingWatchdog watchdog;
  LoopbackListener listener;
  for (const auto& c : ExternalEntityDoctypes(listener)) {
    SCOPED_TRACE(c.name);
    TempDir temp;
    WriteSecrets(temp);
    // Each doctype refers to the secret files or to the listener; the text around the reference
    // checks that ordinary character references still work.
    const std::string xml = WriteReport(temp, ReportLines(kOldLink, c.doctype, "M&#252;ller" + c.reference),
                                        TableStylesheet());
    std::string error;
    const auto html = RenderReport(xml, error);
    // Rendering may succeed or fail, but the secret must never appear in the output.
    EXPECT_THAT(html.value_or(""), Not(HasSubstr(kSecret)));
    EXPECT_FALSE(listener.WasContacted());
  }
}

TEST(ReportFiles, StopEntityExpansionBombs) {
  const BlockingWatchdog watchdog;
  TempDir temp;
  // "&a12;" is the entity reference placed in the report's body, and it triggers the expansion.
  const std::string xml = WriteReport(temp, ReportLines(kOldLink, EntityBombDoctype(), "&a12;"), TableStylesheet());
  std::string error;
  EXPECT_FALSE(RenderReport(xml, error).has_value());
  // Rendering must fail, with a message naming the report's full path.
  EXPECT_THAT(error, HasSubstr(xml));
}

}  // namespace
}  // namespace ovr::platform
