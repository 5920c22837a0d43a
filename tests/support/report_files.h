// Report and stylesheet files as the report writer lays them out, for the tests that read,
// render or attack them, and a loopback port that tells whether anything reached for the
// network.
#pragma once

#include "platform/code_page.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace ovr::testing {

using Lines = std::vector<std::string>;
using platform::CodePage;

inline const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>";
inline const std::string kOldLink = "<?xml:stylesheet type=\"text/xsl\" href=\"report.xsl\"?>";
inline const std::string kOldOpen = "<xsl:stylesheet xmlns:xsl=\"uri:xsl\">";
inline const std::string kXsltOpen =
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">";

// Lines as the report writer stores them: each ended by CR LF, in a single-byte code page.
inline std::string WriterBytes(const Lines& lines, const std::string& codePage = "windows-1252") {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return CodePage::Named(codePage).Encode(text);
}

// A report on two persons as the report writer lays it out. The title is written unescaped,
// so its dash and umlaut are code page bytes; `doctype` goes between the link and the root.
inline Lines ReportLines(const std::string& link = kOldLink, const std::string& doctype = "",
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
inline Lines Stylesheet(const Lines& templateLines, const std::string& open = kOldOpen) {
  Lines lines = {kDeclaration, open, "<xsl:template match=\"/\">"};
  lines.insert(lines.end(), templateLines.begin(), templateLines.end());
  lines.push_back("</xsl:template>");
  lines.push_back("</xsl:stylesheet>");
  return lines;
}

// The report writer's table with four of its columns; the heading "Länge" is a code page byte.
inline Lines TableStylesheet(const std::string& open = kOldOpen) {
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
inline std::string WriteReport(const TempDir& temp, const Lines& report, const Lines& stylesheet = {}) {
  if (!stylesheet.empty()) temp.WriteFile("report.xsl", WriterBytes(stylesheet));
  return temp.WriteFile("report.xml", WriterBytes(report));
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

// Reports that reach for what they must not: external entities and DTDs that would read a
// secret from a file beside the report or fetch from the listener.
inline const std::string kSecret = "TOP-SECRET";
struct HostileDoctype {
  const char* name;
  std::string doctype;
  std::string reference;  // where the report's text uses it
};
inline std::vector<HostileDoctype> ExternalEntityDoctypes(const LoopbackListener& listener) {
  return {
      {"local file entity", "<!DOCTYPE data [<!ENTITY leak SYSTEM \"secret.txt\">]>", "&leak;"},
      {"network entity", "<!DOCTYPE data [<!ENTITY leak SYSTEM \"" + listener.Url("leak") + "\">]>", "&leak;"},
      {"parameter entity from a file", "<!DOCTYPE data [<!ENTITY % defs SYSTEM \"secret.dtd\"> %defs;]>", "&leak;"},
      {"external DTD from the network", "<!DOCTYPE data SYSTEM \"" + listener.Url("report.dtd") + "\">", "&leak;"},
  };
}
// The files those entities name, holding the secret.
inline void WriteSecrets(const TempDir& temp) {
  temp.WriteFile("secret.txt", kSecret);
  temp.WriteFile("secret.dtd", "<!ENTITY leak \"" + kSecret + "\">");
}

// Entities nested twelve levels deep, ten references each: "&a12;" expands to 10^12 words.
inline std::string EntityBombDoctype() {
  std::string doctype = "<!DOCTYPE data [\r\n<!ENTITY a0 \"ha\">\r\n";
  for (int level = 1; level <= 12; ++level) {
    std::string references;
    for (int i = 0; i < 10; ++i) references += "&a" + std::to_string(level - 1) + ";";
    doctype += "<!ENTITY a" + std::to_string(level) + " \"" + references + "\">\r\n";
  }
  return doctype + "]>\r\n";
}

}  // namespace ovr::testing
