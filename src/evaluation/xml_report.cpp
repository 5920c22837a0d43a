// The XML report.
#include "evaluation/xml_report.h"

#include "evaluation/report_columns.h"
#include "evaluation/xml_text.h"
#include "logs/dictation_enums.h"
#include "platform/code_page.h"
#include "platform/text.h"

#include <cstdio>

namespace ovr::evaluation {
namespace {

void AddValue(std::string& xml, std::string_view element, std::string_view value) {
  const std::string name(element);
  AddXMLLine(xml, "<" + name + ">" + std::string(value) + "</" + name + ">");
}

void AddValue(std::string& xml, std::string_view element, std::int64_t value) {
  AddValue(xml, element, std::to_string(value));
}

}  // namespace

void AddDocumentHead(std::string& xml, std::string_view stylesheetFileName, std::string_view title,
                     std::string_view subTitle) {
  AddXMLLine(xml, "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>");
  AddXMLLine(xml, "<?xml:stylesheet type=\"text/xsl\" href=\"" + std::string(stylesheetFileName) + "\"?>");
  AddXMLLine(xml, "<data>");
  AddXMLLine(xml, "<row typ=\"title\">");
  AddValue(xml, "title", title);
  AddXMLLine(xml, "</row>");
  AddXMLLine(xml, "<row typ=\"title\">");
  AddValue(xml, "subtitle", subTitle);
  AddXMLLine(xml, "</row>");
}

std::string GetDataRow(const clsPerson& person, std::int32_t rowNumber) {
  std::string row;
  AddXMLLine(row, "<row typ=\"data\">");
  AddValue(row, "rownumber", rowNumber);
  AddValue(row, "description", ConvertToXMLText(person.Description()));
  AddValue(row, "total", static_cast<std::int64_t>(person.CountFinished()) + person.CountUnFinished());
  AddValue(row, "written", person.CountWritten());
  AddValue(row, "finished", person.CountFinished());
  AddValue(row, "unfinished", person.CountUnFinished());
  AddValue(row, "pnormal", person.CountPrioNormal());
  AddValue(row, "phigh", person.CountPrioHigh());
  AddValue(row, "pdeadline", person.CountPrioDeadLine());
  AddValue(row, "purgentmessage", person.CountPrioUrgentMessage());
  AddValue(row, "pblocked", person.CountPrioBlocked());
  AddValue(row, "totallength", FormatLength(person.TotalLength_Hours(), person.TotalLength_Minutes(), person.TotalLength_Seconds()));
  AddValue(row, "totalsizemb", FormatSizeMBOfBytes(person.TotalSizeBytes()));
  AddXMLLine(row, "</row>");
  return row;
}

void AddSumRow(std::string& xml, const clsPersons& persons, std::int32_t evaluationType) {
  AddXMLLine(xml, "<row typ=\"sum\">");
  AddValue(xml, "rownumber", "-");
  AddValue(xml, "description", persons.Count());
  if (const auto third = ThirdColumnOf(evaluationType)) {
    const std::int32_t value = third->element == "total"     ? persons.DictationsCountTotal()
                               : third->element == "written" ? persons.DictationsCountWritten()
                                                             : persons.DictationsCountFinished();
    AddValue(xml, third->element, value);
  }
  AddValue(xml, "pnormal", persons.DictationsCountPNormal());
  AddValue(xml, "phigh", persons.DictationsCountPHigh());
  AddValue(xml, "pdeadline", persons.DictationsCountPDeadline());
  AddValue(xml, "purgentmessage", persons.DictationsCountPUrgentMessage());
  AddValue(xml, "pblocked", persons.DictationsCountPBlocked());
  AddValue(xml, "totallength", FormatLength(persons.DictationsTotalLength_Hours(), persons.DictationsTotalLength_Minutes(),
                                            persons.DictationsTotalLength_Seconds()));
  AddValue(xml, "totalsizemb", FormatSizeMBOfBytes(persons.DictationsTotalSizeBytes()));
  AddXMLLine(xml, "</row>");
}

void AddDocumentFoot(std::string& xml) { AddXMLLine(xml, "</data>"); }

std::optional<std::string> FirstCharacterTheLinkCannotCarry(std::string_view stylesheetFileName) {
  const auto& codePage = platform::SystemCodePage();
  std::optional<std::string> refused;
  platform::ForEachCodePoint(stylesheetFileName, [&](std::int32_t codePoint, std::string_view bytes) {
    if (refused) return;
    const auto c = static_cast<char32_t>(codePoint);
    unsigned char byte = 0;
    if (codePoint < 0) {
      refused = "U+FFFD";
    } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      char name[16];
      std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
      refused = name;
    } else if (c == '"' || c == '<' || c == '>' || c == '&') {
      // '>' also ends the instruction after a '?'.
      refused = "\"" + std::string(bytes) + "\"";
    } else if (!codePage.TryEncode(c, byte)) {
      refused = "\"" + std::string(bytes) + "\"";
    }
  });
  return refused;
}

}  // namespace ovr::evaluation
