// The insights as one self-contained HTML page: title and subtitle, the turnaround table and
// its chart, the open backlog, and the load over time as a chart and a table. No script, no
// other file; readable on screen and on paper.
#pragma once

#include "evaluation/insights.h"

#include <string>

namespace ovr::exports {

struct InsightsHeading {
  std::string title;
  std::string subTitle;
  std::string languageTag;  // "de", "en"; empty for none
  std::string organisation = {};  // the practice's name above the title; none when blank
};

std::string BuildInsightsPage(const evaluation::Insights& insights, const InsightsHeading& heading);

}  // namespace ovr::exports
