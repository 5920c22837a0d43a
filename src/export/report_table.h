// The report as a text table for the terminal: the two title lines, the column headings of the
// stylesheet in the chosen language, one line per person and the sum line, in as many columns
// as the output has. Control characters in any text are shown as U+FFFD, so that every row
// stays one aligned line.
#pragma once

#include "evaluation/report_rows.h"
#include "logs/dictation_enums.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ovr::exports {

// The rows of a report as text in at most `width` columns (no value: as wide as it needs).
// Beside the five priorities an "other priority" column holds the rest of each row's total, so
// that a row adds up; the sum line names its count of persons. The headings are the
// stylesheet's when the table fits with them, else short ones that a legend under the table
// explains; only when even those do not fit are the names cut, with "…". A line about the
// priorities follows where the third column is not the total, and a summary line ends the text.
// Widths count the columns a terminal shows.
std::string FormatReportTable(const std::vector<evaluation::ReportRow>& rows, logs::enumEvaluationType evaluationType,
                              std::optional<std::size_t> width);

}  // namespace ovr::exports
