// A report as the machine formats (CSV, TSV, JSON) take it: the title lines, the evaluation's
// type and period, the persons' rows and the sum row, and every value a row carries in one
// fixed order of columns, whatever the type of evaluation.
#pragma once

#include "evaluation/report_columns.h"
#include "evaluation/report_rows.h"
#include "platform/ole_date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovr::exports {

enum class ValueKind {
  RowNumber,  // a person's number, "-" in the sum row
  Name,       // a person's name, the count of persons in the sum row
  Count,
  Length,     // "HH:MM:SS"
  SizeMB,     // in the regional number format
};

struct ExportColumn {
  evaluation::ReportColumn column;
  ValueKind kind;
};

// Number, name, total, written, finished, unfinished, the five priorities, length and size.
std::vector<ExportColumn> ExportColumns();

// The heading of an export column in the current language.
std::string ExportHeading(const ExportColumn& column);

// The period the report covers.
struct ReportPeriod {
  platform::OleDate start;
  platform::OleDate end;
};

struct ExportedReport {
  std::string title;
  std::string subtitle;
  std::int32_t evaluationType = 0;
  ReportPeriod period;
  std::vector<evaluation::ReportRow> persons;
  std::optional<evaluation::ReportRow> sum;  // none in a report without one
};

// The text of the row's first element of that name; no value when the row has none (the sum
// row has no written, finished or unfinished count).
std::optional<std::string> ValueIn(const evaluation::ReportRow& row, std::string_view element);

// The report rows read from a written report, with the type and period of the run.
ExportedReport ExportedReportOf(const std::vector<evaluation::ReportRow>& rows, std::int32_t evaluationType,
                                ReportPeriod period);

}  // namespace ovr::exports
