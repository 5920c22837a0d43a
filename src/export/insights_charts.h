// The charts of the insights page, as inline SVG that needs no script and no other file: the
// load over time as bars, and each person's turnaround as a range.
#pragma once

#include "evaluation/insights.h"

#include <string>

namespace ovr::exports {

// One bar per bucket of the period for all dictations begun in it; each bar's title gives
// its bucket and count.
std::string LoadChart(const evaluation::Insights& insights);

// One row per person and one for all: a bar from the median to the 90th percentile, a line
// on to the longest and a mark at the median, on an axis in hours. A person without a
// measured turnaround gets an empty row. Turnarounds far beyond the others run off the axis
// and say how long they are.
std::string TurnaroundChart(const evaluation::Insights& insights);

}  // namespace ovr::exports
