// A report as the machine formats (CSV, TSV, JSON) take it: the title lines, the evaluation's
// type and period, the persons' rows and the sum row. The formats carry every column of the
// report's table (AllReportColumns), whatever the type of evaluation.
#pragma once

#include "evaluation/report_rows.h"
#include "logs/dictation_enums.h"
#include "platform/ole_date.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovr::exports {

// The period the report covers.
struct ReportPeriod {
  platform::OleDate start;
  platform::OleDate end;
};

struct ExportedReport {
  std::string title;
  std::string subtitle;
  logs::enumEvaluationType evaluationType = logs::etByAll;
  ReportPeriod period;
  std::vector<evaluation::ReportRow> persons;
  std::optional<evaluation::ReportRow> sum;  // none in a report without one
};

// The report rows read from a written report, with the type and period of the run.
ExportedReport ExportedReportOf(const std::vector<evaluation::ReportRow>& rows, logs::enumEvaluationType evaluationType,
                                ReportPeriod period);

}  // namespace ovr::exports
