// The insights run every host shares: the checks every run makes, one log search of the
// period, the figures of the records the criteria choose, and the page beside the reports.
#pragma once

#include "evaluation/insights.h"
#include "evaluation/period_summary.h"
#include "evaluation/record_filter.h"
#include "logs/dictation_enums.h"
#include "plugin/evaluation_period.h"
#include "plugin/run_host.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ovr::plugin {

struct InsightsRequest {
  EvaluationPeriod period;
  logs::enumEvaluationType evaluationType = logs::etByAll;  // etByAuthor or etByTypist
  evaluation::RecordCriteria criteria;
  std::string name;        // of the page, without extension; empty for InsightsSB_/InsightsSK_ + dates
  bool writePage = true;   // false: the figures alone
  std::string languageTag; // the page's language, "de" or "en"
  evaluation::TurnaroundTargets targets;  // the turnaround per priority class is measured against
  // The period whose summary is set beside this one's: its logs are searched too.
  evaluation::CompareWith compareWith = evaluation::CompareWith::Previous;
};

struct InsightsOutcome {
  RunOutcome outcome = RunOutcome::EvaluationFailed;
  std::string title;
  std::string subTitle;  // the period and the criteria
  std::optional<evaluation::Insights> insights;  // with RunOutcome::Shown
  std::string pagePath;  // once it is known
  std::int32_t logFiles = 0;  // found in the period, before the criteria
};

// Every stop is told in a message box the host owns, except a declined replacement; the host
// is asked whether an existing page may be replaced. A failing host call passes to the
// caller, after the host's progress display was cleared.
InsightsOutcome RunInsights(const InsightsRequest& request, const RunDirectories& directories, RunHost& host);

}  // namespace ovr::plugin
