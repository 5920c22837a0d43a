// The summary of a period's chosen records, taken from its insights: the period before is
// computed as this one is, so that both summaries follow the same rules.
#pragma once

#include "evaluation/insights.h"
#include "evaluation/period_summary.h"

namespace ovr::evaluation {

// The summary of figures already computed.
PeriodSummary SummaryOf(const Insights& insights);

}  // namespace ovr::evaluation
