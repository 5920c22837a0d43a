// The insights as text for the terminal: the title lines, the turnaround of finished
// dictations, the open backlog (or why it does not apply) and the load over time with a bar
// per day, week or month, in as many columns as the output has.
#pragma once

#include "evaluation/insights.h"
#include "export/text_table.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ovr::exports {

// Each table cuts its names when it would be wider than `width`; the load shows a column per
// person only when they all fit beside the bars (no value: as wide as it needs).
std::string FormatInsightsTable(const evaluation::Insights& insights, const std::string& title,
                                const std::string& subTitle, std::optional<std::size_t> width);

// A table of one row per person, the name and the cells `cells` gives, and a summary row for
// all: the frame of every per-person table of the insights.
TextTable PersonTextTable(const evaluation::Insights& insights, const std::vector<std::string>& numberHeadings,
                          const std::function<std::vector<std::string>(const evaluation::PersonInsights&)>& cells);

}  // namespace ovr::exports
