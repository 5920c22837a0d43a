// The insights as text for the terminal: the title lines, the turnaround of finished
// dictations, the open backlog (or why it does not apply) and the load over time with a bar
// per day, week or month, in as many columns as the output has.
#pragma once

#include "evaluation/insights.h"

#include <cstddef>
#include <optional>
#include <string>

namespace ovr::exports {

// Each table cuts its names when it would be wider than `width`; the load shows a column per
// person only when they all fit beside the bars (no value: as wide as it needs).
std::string FormatInsightsTable(const evaluation::Insights& insights, const std::string& title,
                                const std::string& subTitle, std::optional<std::size_t> width);

}  // namespace ovr::exports
