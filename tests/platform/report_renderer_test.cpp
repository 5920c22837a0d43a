// Rendering reports through the stylesheet they name, reading their rows, and refusing
// whatever a report or stylesheet must not do.
#include "platform/report_renderer.h"
#include "platform/report_rows.h"

#include "file_fixtures.h"
#include "platform/code_page.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace ovr::platform {

void PrintTo(const ReportRow& row, std::ostream* out) {
  *out << "{" << row.type << ":";
  for (const auto& [name, value] : row.values) *out << " " << name << "=" << value;
  *out << "}";
}

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ovr::testing::BlockingWatchdog;
using ovr::testing::MakeFifo;
using ovr::testing::PathExists;
using ovr::testing::ScopedCodePage;
using ovr::testing::TempDir;
using Lines = std::vector<std::string>;

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>";
const std::string kOldLink = "<?xml:stylesheet type=\"text/xsl\" href=\"report.xsl\"?>";
const std::string kOldOpen = "<xsl:stylesheet xmlns:xsl=\"uri:xsl\">";
const std::string kXsltOpen =
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">";

// Lines as the report writer stores them: each ended by CR LF, in a single-byte code page.
std::string WriterBytes(const Lines& lines, const std::string& codePage = "windows-1252") {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return CodePage::Named(codePage).Encode(text);
}

// A report on two persons as the report writer lays it out. The title is written unescaped,
// so its dash and umlaut are code page bytes; `doctype` goes between the link and the root.
Lines ReportLines(const std::string& link = kOldLink, const std::string& doctype = "",
                  const std::string& firstDescription = "Dr&#46;&#32;M&#252;ller") {
  Lines lines = {kDeclaration, link};
  if (!doctype.empty()) lines.push_back(doctype);
  const Lines body = {
      "<data>",
      "<row typ=\"title\">", "<title>Diktate – März</title>", "</row>",
      "<row typ=\"title\">", "<subtitle>01.03.2024 - 31.03.2024</subtitle>", "</row>",
      "<row typ=\"data\">", "<rownumber>1</rownumber>",
      "<description>" + firstDescription + "</description>",
      "<total>3</total>", "<written>2</written>", "<finished>1</finished>", "<unfinished>2</unfinished>",
      "<pnormal>1</pnormal>", "<phigh>2</phigh>", "<pdeadline>0</pdeadline>",
      "<purgentmessage>0</purgentmessage>", "<pblocked>0</pblocked>",
      "<totallength>01:02:05</totallength>", "<totalsizemb>2,000</totalsizemb>", "</row>",
      "<row typ=\"data\">", "<rownumber>2</rownumber>", "<description>Abel</description>",
      "<total>2</total>", "<written>2</written>", "<finished>2</finished>", "<unfinished>0</unfinished>",
      "<pnormal>2</pnormal>", "<phigh>0</phigh>", "<pdeadline>0</pdeadline>",
      "<purgentmessage>0</purgentmessage>", "<pblocked>0</pblocked>",
      "<totallength>00:57:55</totallength>", "<totalsizemb>1,500</totalsizemb>", "</row>",
      "<row typ=\"sum\">", "<rownumber>-</rownumber>", "<description>2</description>", "<total>5</total>",
      "<pnormal>3</pnormal>", "<phigh>2</phigh>", "<pdeadline>0</pdeadline>",
      "<purgentmessage>0</purgentmessage>", "<pblocked>0</pblocked>",
      "<totallength>02:00:00</totallength>", "<totalsizemb>3,500</totalsizemb>", "</row>",
      "</data>"};
  lines.insert(lines.end(), body.begin(), body.end());
  return lines;
}

// A stylesheet document around the lines of its one template.
Lines Stylesheet(const Lines& templateLines, const std::string& open = kOldOpen) {
  Lines lines = {kDeclaration, open, "<xsl:template match=\"/\">"};
  lines.insert(lines.end(), templateLines.begin(), templateLines.end());
  lines.push_back("</xsl:template>");
  lines.push_back("</xsl:stylesheet>");
  return lines;
}

// The report writer's table with four of its columns; the heading "Länge" is a code page byte.
Lines TableStylesheet(const std::string& open = kOldOpen) {
  const auto cell = [](const std::string& color, const std::string& element, bool bold) {
    const std::string value = "<xsl:value-of select=\"" + element + "\"/>";
    return "        <TD bgcolor=\"#" + color + "\">" + (bold ? "<B>" + value + "</B>" : value) + "</TD>";
  };
  Lines lines = {"", "<HTML>", "", "<HEAD>", "    <style type='text/css'>",
                 "        TR          { font-family: 'Arial'; color: black}", "    </style>", "</HEAD>", "",
                 "<BODY bgcolor=\"#D0D0FF\">", "",
                 "<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" WIDTH=\"100%\" bgcolor=\"#E3DAF6\">",
                 "  <TR ALIGN=\"center\">", "    <TD><B>Nr.</B></TD>", "    <TD><B>Name</B></TD>",
                 "    <TD><B>Diktate</B></TD>", "    <TD><B>Länge (HH:MM:SS)</B></TD>", "  </TR>", "",
                 "  <xsl:for-each select=\"data/row\">", "    <xsl:if test=\"@typ[.='title']\">",
                 "      <H3><xsl:value-of select=\"title\"/></H3 >",
                 "      <H4><xsl:value-of select=\"subtitle\"/></H4 >", "    </xsl:if>",
                 "    <xsl:if test=\"@typ[.='data']\">", "      <TR ALIGN=\"right\">"};
  for (const char* element : {"rownumber", "description", "total", "totallength"}) {
    lines.push_back(cell("FFFFFF", element, false));
  }
  lines.insert(lines.end(), {"      </TR>", "    </xsl:if>", "    <xsl:if test=\"@typ[.='sum']\">",
                             "      <TR ALIGN=\"right\">"});
  for (const char* element : {"rownumber", "description", "total", "totallength"}) {
    lines.push_back(cell("E3DAF6", element, true));
  }
  lines.insert(lines.end(), {"      </TR>", "    </xsl:if>", "", "  </xsl:for-each>", "", "</TABLE>",
                             "</BODY>", "</HTML>", ""});
  return Stylesheet(lines, open);
}

// What the table shows: every H3, H4 and TD in document order as "tag:text".
const Lines kTableCells = {
    "TD:Nr.", "TD:Name", "TD:Diktate", "TD:Länge (HH:MM:SS)",
    "H3:Diktate – März", "H4:", "H3:", "H4:01.03.2024 - 31.03.2024",
    "TD:1", "TD:Dr. Müller", "TD:3", "TD:01:02:05",
    "TD:2", "TD:Abel", "TD:2", "TD:00:57:55",
    "TD:-", "TD:2", "TD:5", "TD:02:00:00"};

// Writes report.xml and, when given, report.xsl into `temp`; gives the report's path.
std::string WriteReport(const TempDir& temp, const Lines& report, const Lines& stylesheet = {}) {
  if (!stylesheet.empty()) temp.WriteFile("report.xsl", WriterBytes(stylesheet));
  return temp.WriteFile("report.xml", WriterBytes(report));
}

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
  std::string error = "stale";
  const auto html = RenderReport(xml, error);
  EXPECT_TRUE(html.has_value()) << error;
  EXPECT_EQ(error, "");
  return html.value_or("");
}

// A loopback TCP port that tells whether anything connected to it.
class LoopbackListener {
 public:
  LoopbackListener() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_GE(socket_, 0);
    EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(socket_, 8), 0);
    EXPECT_EQ(::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length), 0);
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackListener() { ::close(socket_); }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  std::string Url(const std::string& file) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + file;
  }
  bool WasContacted() const {
    const int connection = ::accept(socket_, nullptr, nullptr);
    if (connection >= 0) ::close(connection);
    return connection >= 0;
  }

 private:
  int socket_;
  int port_ = 0;
};

TEST(RenderReport, ShowsTheWritersReportAsATableInDocumentOrder) {
  TempDir temp;
  const std::string html = Render(WriteReport(temp, ReportLines(), TableStylesheet()));
  EXPECT_EQ(Cells(html), kTableCells);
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
    EXPECT_EQ(Cells(Render(WriteReport(temp, ReportLines(c.link), TableStylesheet(c.open)))), kTableCells);
  }
}

TEST(RenderReport, RefusesWhatItCannotRenderWithAOneLineMessageNamingTheFile) {
  const Lines table = TableStylesheet();
  const struct {
    const char* name;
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
    for (const std::string target : {"written.txt", "new/written.txt"}) {
      SCOPED_TRACE(std::string(c.name) + " into " + target);
      TempDir temp;
      std::string write = c.write;
      write.replace(write.find("TARGET"), 6, temp / target);
      const std::string xml = WriteReport(temp, ReportLines(), Stylesheet({"<HTML>", write, "</HTML>"}, c.open));
      std::string error;
      EXPECT_FALSE(RenderReport(xml, error).has_value());
      EXPECT_THAT(error, HasSubstr(temp / "report.xsl"));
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
    temp.WriteFile("local.xml", "<!DOCTYPE x [<!ENTITY e SYSTEM \"" + listener.Url("e.xml") + "\">]><x>&e;</x>");
    std::string error;
    const bool rendered = RenderReport(WriteReport(temp, ReportLines(), c.stylesheet), error).has_value();
    if (c.refused) {
      EXPECT_FALSE(rendered);
      EXPECT_THAT(error, HasSubstr(temp / "report.xsl"));
    }
    EXPECT_FALSE(listener.WasContacted());
  }
}

// External entities and external DTDs in a report are neither read nor fetched, whether the
// report is rendered or its rows are read.
TEST(ReportFiles, DoNotReadExternalEntities) {
  const BlockingWatchdog watchdog;
  LoopbackListener listener;
  const std::string secret = "TOP-SECRET";
  const struct {
    const char* name;
    std::string doctype;
    std::string reference;
  } cases[] = {
      {"local file entity", "<!DOCTYPE data [<!ENTITY leak SYSTEM \"secret.txt\">]>", "&leak;"},
      {"network entity", "<!DOCTYPE data [<!ENTITY leak SYSTEM \"" + listener.Url("leak") + "\">]>", "&leak;"},
      {"parameter entity from a file", "<!DOCTYPE data [<!ENTITY % defs SYSTEM \"secret.dtd\"> %defs;]>",
       "&leak;"},
      {"external DTD from the network", "<!DOCTYPE data SYSTEM \"" + listener.Url("report.dtd") + "\">", "&leak;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir temp;
    temp.WriteFile("secret.txt", secret);
    temp.WriteFile("secret.dtd", "<!ENTITY leak \"" + secret + "\">");
    const std::string xml = WriteReport(temp, ReportLines(kOldLink, c.doctype, "M&#252;ller" + c.reference),
                                        TableStylesheet());
    std::string error;
    const auto html = RenderReport(xml, error);
    EXPECT_THAT(html.value_or(""), Not(HasSubstr(secret)));
    const auto rows = ReadReportRows(xml, error);
    if (rows) {
      for (const auto& row : *rows) {
        for (const auto& value : row.values) EXPECT_THAT(value.second, Not(HasSubstr(secret)));
      }
    }
    EXPECT_FALSE(listener.WasContacted());
  }
}

TEST(ReportFiles, StopEntityExpansionBombs) {
  const BlockingWatchdog watchdog;
  Lines doctype = {"<!DOCTYPE data [", "<!ENTITY a0 \"ha\">"};
  for (int level = 1; level <= 12; ++level) {
    std::string references;
    for (int i = 0; i < 10; ++i) references += "&a" + std::to_string(level - 1) + ";";
    doctype.push_back("<!ENTITY a" + std::to_string(level) + " \"" + references + "\">");
  }
  doctype.push_back("]>");
  std::string joined;
  for (const auto& line : doctype) joined += line + "\r\n";
  TempDir temp;
  const std::string xml = WriteReport(temp, ReportLines(kOldLink, joined, "&a12;"), TableStylesheet());
  std::string error;
  EXPECT_FALSE(RenderReport(xml, error).has_value());
  EXPECT_THAT(error, HasSubstr(xml));
  EXPECT_FALSE(ReadReportRows(xml, error).has_value());
  EXPECT_THAT(error, HasSubstr(xml));
}

TEST(ReadReportRows, GivesEveryRowWithItsTypeAndValuesInOrder) {
  TempDir temp;
  std::string error = "stale";
  const auto rows = ReadReportRows(WriteReport(temp, ReportLines()), error);
  ASSERT_TRUE(rows.has_value()) << error;
  EXPECT_EQ(error, "");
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
  EXPECT_EQ(*rows, expected);
}

TEST(ReadReportRows, TakesOnlyTheRowChildrenOfTheRoot) {
  TempDir temp;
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
    const ScopedCodePage codePage(c.codePage);
    TempDir temp;
    const std::string xml =
        temp.WriteFile("report.xml", c.declaration + "\r\n<data><row typ=\"title\"><title>" + c.bytes +
                                         "</title></row></data>\r\n");
    std::string error;
    const auto rows = ReadReportRows(xml, error);
    ASSERT_TRUE(rows.has_value()) << error;
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front().values, (std::vector<std::pair<std::string, std::string>>{{"title", c.title}}));
  }
}

TEST(ReadReportRows, RefusesWhatIsNotAReportWithAOneLineMessageNamingTheFile) {
  const struct {
    const char* name;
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
    const std::string xml = c.setUp(temp);
    std::string error;
    EXPECT_FALSE(ReadReportRows(xml, error).has_value());
    EXPECT_THAT(error, HasSubstr(xml));
    EXPECT_THAT(error, HasSubstr(c.reason));
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace ovr::platform
