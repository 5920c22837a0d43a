// The insights for programs and spreadsheets: one delimited table (a row per person and one
// for all, a column per figure and per day, week or month of the load) and a JSON document with
// every figure, durations in seconds.
#pragma once

#include "evaluation/insights.h"
#include "export/report_csv.h"

#include <string>

namespace ovr::exports {

// Durations as hours:minutes; the backlog's columns are empty where it does not apply.
std::string FormatInsightsDelimited(const evaluation::Insights& insights, const DelimitedStyle& style);

std::string FormatInsightsJson(const evaluation::Insights& insights, const std::string& title,
                               const std::string& subTitle);

}  // namespace ovr::exports
