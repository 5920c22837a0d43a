// The charts of the insights page, as inline SVG that needs no script and no other file: the
// load over time as bars, and each person's turnaround as a range; and the arithmetic of their
// axes and labels.
#pragma once

#include "evaluation/insights.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ovr::exports {

// One bar per bucket of the period for all dictations begun in it; each bar's title gives
// its bucket and count. The axis of counts ends on a nice number with a line at each step;
// the buckets' labels stand upright, as many as fit side by side, the year under the first
// and wherever it changes.
std::string LoadChart(const evaluation::Insights& insights);

// One row per person and one for all: a bar from the median to the 90th percentile, a line
// on to the longest and a mark at the median, on an axis in hours with steps of whole minutes
// or hours. A person without a measured turnaround gets an empty row. Turnarounds far beyond
// the others run off the axis and say how long they are. A name too long for its column is
// cut with "…" and given whole as its tooltip.
std::string TurnaroundChart(const evaluation::Insights& insights);

// An axis from 0 to `maximum` in steps of `step`.
struct ChartAxis {
  std::int64_t step = 1;
  std::int64_t maximum = 1;
};

// The most steps an axis takes, so that its labels stay apart.
inline constexpr std::int64_t kMostAxisSteps = 6;

// The axis of counts up to `largest`: the smallest step of 1, 2, 2.5 or 5 times a power of ten
// that is a whole number and reaches `largest` in at most kMostAxisSteps steps, and the first
// multiple of it at or above `largest` (510 gives 100 and 600). Nothing to show (0 or less)
// gives the axis 0 to 1.
ChartAxis CountAxis(std::int64_t largest);

// The axis of durations in seconds up to `longest`: the same rule over the steps a clock
// shows, 1, 2, 5, 10, 15 and 30 minutes, 1, 2, 3, 4, 6 and 12 hours, then 1, 2, 2.5 and 5
// times a power of ten days. Anything under a minute gives the axis 0 to 1 minute.
ChartAxis DurationAxis(std::int64_t longest);

// The width a label takes in the charts' type, by its terminal columns: a little more than
// the widest digit, so that a label is never wider than it is reckoned.
double LabelWidth(std::string_view text);

// Every how many slots of `slot` width a label may stand, so that labels as wide as `widest`
// keep a gap between them: 1 when they fit under every slot.
std::size_t LabelEvery(double slot, double widest);

}  // namespace ovr::exports
