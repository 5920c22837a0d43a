// The report as the machine formats take it.
#include "export/exported_report.h"

namespace ovr::exports {

// Title and subtitle each take the first non-empty value found in the title rows. The data rows
// keep their order, and only the first sum row is kept.
ExportedReport ExportedReportOf(const std::vector<evaluation::ReportRow>& rows, logs::enumEvaluationType evaluationType,
                                ReportPeriod period) {
  ExportedReport report;
  report.evaluationType = evaluationType;
  // The period is taken by value, so it is moved in.
  report.period = std::move(period);
  for (const auto& row : rows) {
    // Rows of any other type are dropped.
    if (row.type == evaluation::kTitleRow) {
      for (const auto& [element, value] : row.values) {
        if (element == evaluation::kTitleElement && report.title.empty()) report.title = value;
        if (element == evaluation::kSubtitleElement && report.subtitle.empty()) report.subtitle = value;
      }
    } else if (row.type == evaluation::kDataRow) {
      report.persons.push_back(row);
    } else if (row.type == evaluation::kSumRow && !report.sum) {
      report.sum = row;
    }
  }
  return report;
}

}  // namespace ovr::exports
