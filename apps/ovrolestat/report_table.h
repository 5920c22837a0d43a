// The report as an aligned text table: the two title lines, the column headings of the
// stylesheet in the chosen language, one line per person and the sum line. Control
// characters in any text are shown as U+FFFD, so that every row stays one aligned line.
#pragma once

#include "evaluation/report_rows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ovr::cli {

std::string FormatReportTable(const std::vector<evaluation::ReportRow>& rows, std::int32_t evaluationType);

}  // namespace ovr::cli
