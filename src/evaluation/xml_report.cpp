// The XML report.
#include "evaluation/xml_report.h"

#include "env/startup_values.h"
#include "evaluation/report_schema.h"
#include "evaluation/xml_text.h"
#include "logs/dictation_enums.h"
#include "platform/code_page.h"
#include "platform/text.h"

#include <cstdio>

namespace ovr::evaluation {
namespace {

// Writes one element on its own line. The value goes in unescaped, so callers escape it where
// needed, as the Name value is through ConvertToXMLText.
void AddValue(std::string& xml, std::string_view element, std::string_view value) {
  const std::string name(element);
  AddXMLLine(xml, "<" + name + ">" + std::string(value) + "</" + name + ">");
}

// The element name comes from the field through ElementOf.
void AddValue(std::string& xml, ReportField field, std::string_view value) { AddValue(xml, ElementOf(field), value); }

// An integer is written as plain decimal text.
void AddValue(std::string& xml, ReportField field, std::int64_t value) { AddValue(xml, field, std::to_string(value)); }

// The values that a person's row and the sum row end with alike: the five priorities, length
// and size.
void AddCountedAlike(std::string& xml, const Tally& counted) {
  AddValue(xml, ReportField::Normal, counted.normal);
  AddValue(xml, ReportField::High, counted.high);
  AddValue(xml, ReportField::DeadLine, counted.deadline);
  AddValue(xml, ReportField::UrgentMessage, counted.urgent);
  AddValue(xml, ReportField::Blocked, counted.blocked);
  // The length is given as hours, minutes and seconds, each padded to at least two digits.
  AddValue(xml, ReportField::Length, FormatLength(counted.hours, counted.minutes, counted.seconds));
  // The size is given from exact bytes as MB with three decimals and the regional decimal
  // separator.
  AddValue(xml, ReportField::Size, FormatSizeMBOfBytes(counted.sizeBytes));
}

// The opening row tag, with the row type written unescaped inside double quotes as the type
// attribute.
std::string RowStart(std::string_view type) {
  return "<" + std::string(kRowElement) + " " + std::string(kRowTypeAttribute) + "=\"" + std::string(type) + "\">";
}

std::string RowEnd() { return "</" + std::string(kRowElement) + ">"; }

}  // namespace

void AddDocumentHead(std::string& xml, std::string_view stylesheetFileName, std::string_view title,
                     std::string_view subTitle) {
  // Declares ISO-8859-1 as the document's encoding.
  AddXMLLine(xml, "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>");
  // The stylesheet name goes unescaped between double quotes; FirstCharacterTheLinkCannotCarry
  // tells which names survive this.
  AddXMLLine(xml, "<?xml:stylesheet type=\"text/xsl\" href=\"" + std::string(stylesheetFileName) + "\"?>");
  AddXMLLine(xml, "<" + std::string(kRootElement) + ">");
  // Title and subtitle each get a row of their own, both of the title row type.
  AddXMLLine(xml, RowStart(kTitleRow));
  AddValue(xml, kTitleElement, title);
  AddXMLLine(xml, RowEnd());
  AddXMLLine(xml, RowStart(kTitleRow));
  AddValue(xml, kSubtitleElement, subTitle);
  AddXMLLine(xml, RowEnd());
}

// A person's row carries every count, whichever the type shows; the sum row only the columns
// of the type.
std::string GetDataRow(const clsPerson& person, std::int32_t rowNumber) {
  std::string row;
  AddXMLLine(row, RowStart(kDataRow));
  AddValue(row, ReportField::RowNumber, rowNumber);
  AddValue(row, ReportField::Name, ConvertToXMLText(person.Description()));
  // The cast makes the addition run in 64 bits.
  AddValue(row, ReportField::Total, static_cast<std::int64_t>(person.CountFinished()) + person.CountUnFinished());
  AddValue(row, ReportField::Written, person.CountWritten());
  AddValue(row, ReportField::Finished, person.CountFinished());
  AddValue(row, ReportField::Unfinished, person.CountUnFinished());
  AddCountedAlike(row, person.Counted());
  AddXMLLine(row, RowEnd());
  return row;
}

void AddSumRow(std::string& xml, const clsPersons& persons, logs::enumEvaluationType evaluationType) {
  AddXMLLine(xml, RowStart(kSumRow));
  // The sum row has "-" in place of a row number, and the number of persons in the Name element.
  AddValue(xml, ReportField::RowNumber, "-");
  AddValue(xml, ReportField::Name, persons.Count());
  // A third value is written only when ThirdColumnOf gives a column for this type and circulation
  // setting.
  if (const auto third = ThirdColumnOf(evaluationType, env::Startup().WithCirculate)) {
    // Any field other than Total or Written takes the finished total.
    const std::int32_t value = third->field == ReportField::Total     ? persons.DictationsCountTotal()
                               : third->field == ReportField::Written ? persons.DictationsCountWritten()
                                                                      : persons.DictationsCountFinished();
    AddValue(xml, third->field, value);
  }
  AddCountedAlike(xml, persons.Counted());
  AddXMLLine(xml, RowEnd());
}

void AddDocumentFoot(std::string& xml) { AddXMLLine(xml, "</" + std::string(kRootElement) + ">"); }

std::optional<std::string> FirstCharacterTheLinkCannotCarry(std::string_view stylesheetFileName) {
  const auto& codePage = platform::SystemCodePage();
  std::optional<std::string> refused;
  // Each code point comes with its bytes as written, so a refused character can be shown exactly
  // as the user typed it.
  platform::ForEachCodePoint(stylesheetFileName, [&](std::int32_t codePoint, std::string_view bytes) {
    // Only the first refused character is kept; the ones after it are skipped.
    if (refused) return;
    const auto c = static_cast<char32_t>(codePoint);
    unsigned char byte = 0;
    // A negative code point marks an invalid byte sequence, which is described as U+FFFD.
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
      // A character the system code page cannot encode is shown as its own bytes in quotes, for
      // example "Ł".
      refused = "\"" + std::string(bytes) + "\"";
    }
  });
  // There is no value when every character passed every test.
  return refused;
}

}  // namespace ovr::evaluation
