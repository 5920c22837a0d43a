// The report as the machine formats take it.
#include "export/exported_report.h"

#include "env/text_ids.h"
#include "logs/dictation_enums.h"

namespace ovr::exports {
namespace {

ValueKind KindOf(std::string_view element) {
  if (element == "rownumber") return ValueKind::RowNumber;
  if (element == "description") return ValueKind::Name;
  if (element == "totallength") return ValueKind::Length;
  if (element == "totalsizemb") return ValueKind::SizeMB;
  return ValueKind::Count;
}

}  // namespace

std::vector<ExportColumn> ExportColumns() {
  std::vector<ExportColumn> columns;
  // The author report's columns, with the counts that the other types show in its third
  // column and the unfinished count, which no report shows, after the total.
  for (const auto& column : evaluation::ReportColumnsOf(logs::etByAuthor)) {
    columns.push_back({column, KindOf(column.element)});
    if (column.element == "total") {
      columns.push_back({{env::kTextWrittenHeading, "", "written"}, ValueKind::Count});
      columns.push_back({{env::kTextFinishedHeading, "", "finished"}, ValueKind::Count});
      columns.push_back({{env::kTextUnfinishedHeading, "", "unfinished"}, ValueKind::Count});
    }
  }
  return columns;
}

std::string ExportHeading(const ExportColumn& column) { return evaluation::ColumnHeading(column.column); }

std::optional<std::string> ValueIn(const evaluation::ReportRow& row, std::string_view element) {
  for (const auto& [name, value] : row.values) {
    if (name == element) return value;
  }
  return std::nullopt;
}

ExportedReport ExportedReportOf(const std::vector<evaluation::ReportRow>& rows, std::int32_t evaluationType,
                                ReportPeriod period) {
  ExportedReport report;
  report.evaluationType = evaluationType;
  report.period = std::move(period);
  for (const auto& row : rows) {
    if (row.type == "title") {
      for (const auto& [element, value] : row.values) {
        if (element == "title" && report.title.empty()) report.title = value;
        if (element == "subtitle" && report.subtitle.empty()) report.subtitle = value;
      }
    } else if (row.type == "data") {
      report.persons.push_back(row);
    } else if (row.type == "sum" && !report.sum) {
      report.sum = row;
    }
  }
  return report;
}

}  // namespace ovr::exports
