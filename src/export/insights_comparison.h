// This period against the one before as the outputs show it: a table of the summary figures
// (this period, the compared period, the change) on the terminal and the page, a block of
// the delimited files, and the JSON document's "comparison" object.
#pragma once

#include "evaluation/insights.h"
#include "evaluation/period_summary.h"
#include "export/report_csv.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ovr::exports {

// "Compared with the period before: March 2026" (or the same period a year earlier).
std::string ComparisonTitle(const evaluation::PeriodComparison& comparison);

// Figure, this period, the compared period, the change.
std::vector<std::string> ComparisonHeadings();

// One row per summary figure, as people read them: counts as numbers, durations as h:mm;
// the compared period's cells say "no data" where it lies before the logs' first day; the
// change is a signed difference, for a count with a percent of the compared figure where
// that is not zero, and "–" where a figure is missing.
std::vector<std::vector<std::string>> ComparisonRows(const evaluation::PeriodComparison& comparison);

// The terminal's table after the title; empty without a comparison.
std::string ComparisonText(const evaluation::Insights& insights, std::optional<std::size_t> width);

// The page's table near the top; empty without a comparison.
std::string ComparisonSection(const evaluation::Insights& insights);

// The delimited files' block: an empty line, then its own heading row and a row per figure
// (durations as h:mm, the change without a percent, empty cells for missing figures);
// empty without a comparison.
std::string ComparisonDelimited(const evaluation::Insights& insights, const DelimitedStyle& style);

// The JSON "comparison" object: compareWith, previousFrom, previousTo, noData and per figure
// {"current", "previous"} (null where missing, and the previous ones with noData); "null"
// without a comparison.
std::string ComparisonJson(const evaluation::Insights& insights, std::size_t indent);

}  // namespace ovr::exports
