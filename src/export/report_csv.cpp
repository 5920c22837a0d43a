// The report as CSV and TSV.
#include "export/report_csv.h"

#include "export/report_numbers.h"
#include "platform/text.h"

namespace ovr::exports {
namespace {

using evaluation::ValueKind;

// Without quoting, as in TSV, tabs and line breaks become blanks because they would split the
// field. With quoting, a field is quoted only when it holds a quote, a line break or the
// separator, and its quotes are doubled: a"b becomes "a""b".
std::string QuotedField(const std::string& text, const DelimitedStyle& style) {
  if (!style.quoted) {
    std::string flat = text;
    for (char& c : flat) {
      if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    return flat;
  }
  if (text.find_first_of("\"\r\n") == std::string::npos && text.find(style.separator) == std::string::npos) {
    return text;
  }
  return "\"" + platform::ReplaceAll(text, "\"", "\"\"") + "\"";
}

// A value as the column's kind is written: counts without grouping, sizes with the style's
// decimal mark; a value that cannot be read as its kind is kept as the report has it.
std::string Cell(const std::string& value, ValueKind kind, const DelimitedStyle& style,
                 const platform::RegionalSettings& reportSettings) {
  // The value is read with the report's own decimal separator and written without grouping. Text
  // that does not parse, and row numbers and lengths, pass through unchanged.
  switch (kind) {
    case ValueKind::Count:
      if (const auto count = ReadCount(value, reportSettings.decimalSeparator)) return std::to_string(*count);
      break;
    case ValueKind::SizeMB:
      if (const auto size = ReadDecimal(value, reportSettings.decimalSeparator)) {
        // Every '.' in the value ReadDecimal gives back becomes the style's decimal mark.
        return platform::ReplaceAll(*size, ".", style.decimalMark);
      }
      break;
    case ValueKind::Name:
      return GuardedName(value, style);
    case ValueKind::RowNumber:
    case ValueKind::Length:
      break;
  }
  return value;
}

}  // namespace

// The separator goes only between fields, and every line, even an empty one, ends with the style's
// line end.
std::string DelimitedLine(const std::vector<std::string>& fields, const DelimitedStyle& style) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += style.separator;
    line += QuotedField(fields[i], style);
  }
  return line + style.lineEnd;
}

std::string GuardedName(const std::string& name, const DelimitedStyle& style) {
  // An apostrophe is put in front of a name that starts with one of "=+-@", a tab or a carriage
  // return. An empty name stays empty.
  if (style.guardFormulas && !name.empty() && std::string_view("=+-@\t\r").find(name.front()) != std::string_view::npos) {
    return "'" + name;
  }
  return name;
}

std::string ListSeparatorOf(const platform::RegionalSettings& settings) {
  // Where the decimal separator is ',', fields are split by ';', so that a size like 1,5 stays one
  // field.
  return settings.decimalSeparator == "," ? ";" : ",";
}

DelimitedStyle CsvStreamStyle(const platform::RegionalSettings& settings) {
  return {ListSeparatorOf(settings), settings.decimalSeparator, "\n", false, true, true};
}

// Differs from the stream style only in CRLF line ends and a byte order mark.
DelimitedStyle CsvFileStyle(const platform::RegionalSettings& settings) {
  DelimitedStyle style = CsvStreamStyle(settings);
  style.lineEnd = "\r\n";
  style.byteOrderMark = true;
  return style;
}

DelimitedStyle TsvStyle() { return {"\t", ".", "\n", false, false}; }

std::string FormatDelimited(const ExportedReport& report, const DelimitedStyle& style,
                            const platform::RegionalSettings& reportSettings) {
  const auto columns = evaluation::AllReportColumns();
  // The byte order mark is written once, before the heading line.
  std::string text = style.byteOrderMark ? "\xEF\xBB\xBF" : "";
  auto addLine = [&](auto cellOf) {
    std::vector<std::string> fields;
    for (const auto& column : columns) fields.push_back(cellOf(column));
    text += DelimitedLine(fields, style);
  };
  // Every line, the headings included, walks the same AllReportColumns, so each row has one field
  // per heading.
  addLine([](const evaluation::ReportColumn& column) { return evaluation::ColumnHeading(column); });
  auto addRow = [&](const evaluation::ReportRow& row) {
    addLine([&](const evaluation::ReportColumn& column) {
      const auto value = row.Find(column.element);
      // A column the row lacks gives an empty field, which keeps the fields in line with their
      // headings.
      return value ? Cell(*value, column.kind, style, reportSettings) : std::string();
    });
  };
  for (const auto& person : report.persons) addRow(person);
  // The sum row, when there is one, comes after every person.
  if (report.sum) addRow(*report.sum);
  return text;
}

}  // namespace ovr::exports
