// The summary of a period's chosen records: taken from the insights of this period, or
// counted on their own from the records of the period before, in one light pass that computes
// nothing else.
#pragma once

#include "evaluation/insights.h"
#include "evaluation/period_summary.h"
#include "evaluation/record_filter.h"
#include "logs/clsLogFiles.h"
#include "logs/dictation_enums.h"
#include "platform/ole_date.h"

namespace ovr::evaluation {

// The summary of figures already computed.
PeriodSummary SummaryOf(const Insights& insights);

// The same figures as ComputeInsights would give them for these records, criteria and
// period: begun counts the dictations whose plausible begin date (else their log's day) lies
// in the period; the median turnaround is taken over the finished dictations with both dates
// plausible and in order. The evaluation type does not change a summary of all persons.
PeriodSummary ComputePeriodSummary(const logs::clsLogFiles& records, const platform::OleDate& from,
                                   const platform::OleDate& to, const RecordCriteria& criteria,
                                   const platform::OleDate& now);

}  // namespace ovr::evaluation
