// The summary figures of a period, and their list.
#include "evaluation/period_comparison.h"

#include "env/text_ids.h"

namespace ovr::evaluation {
namespace {

// A count always has a value, unlike the median or a share.
std::optional<std::int64_t> Count(std::int32_t count) { return count; }

}  // namespace

// The list of the summary figures, in the order shown. A figure added here is shown, compared
// and written in every output of the insights.
const std::array<SummaryFigure, 5> kSummaryFigures = {{
    {"begun", env::kTextSummaryBegun, SummaryUnit::Count,
     [](const PeriodSummary& s) { return Count(s.begun); }},
    {"finished", env::kTextSummaryFinished, SummaryUnit::Count,
     [](const PeriodSummary& s) { return Count(s.finished); }},
    {"medianTurnaroundSeconds", env::kTextSummaryMedianTurnaround, SummaryUnit::Duration,
     [](const PeriodSummary& s) {
       // Without a measured dictation the median is none, not 0, so no zero turnaround is shown or
       // compared.
       return s.measured > 0 ? std::optional<std::int64_t>(s.medianTurnaroundSeconds) : std::nullopt;
     }},
    {"withinTargetShare", env::kTextSummaryWithinTarget, SummaryUnit::Share,
     [](const PeriodSummary& s) { return ShareBasisPoints(s.withinTarget, s.withTarget); }},
    {"finishedSeconds", env::kTextSummaryLengthTyped, SummaryUnit::Duration,
     [](const PeriodSummary& s) { return std::optional<std::int64_t>(s.finishedSeconds); }},
}};

const char* CompareWithName(CompareWith compareWith) {
  switch (compareWith) {
    case CompareWith::None: return "none";
    case CompareWith::Previous: return "previous";
    case CompareWith::Year: return "year";
  }
  // This is reached only for a value outside the three enumerators.
  return "none";
}

std::optional<CompareWith> CompareWithNamed(const std::string& name) {
  for (const CompareWith value : {CompareWith::None, CompareWith::Previous, CompareWith::Year}) {
    // The name must match exactly as CompareWithName writes it, so "Year" gives none.
    if (name == CompareWithName(value)) return value;
  }
  return std::nullopt;
}

PeriodSummary SummaryOf(const Insights& insights) {
  PeriodSummary summary;
  // Dictations begun outside the period, or on no known day, are left out. For example, 120
  // dictations with 8 begun elsewhere give 112.
  summary.begun = insights.all.dictations - insights.all.beganElsewhere;
  summary.finished = insights.all.finished;
  summary.measured = insights.all.turnaround.measured;
  // The median is copied even when nothing was measured. The figure's valueOf turns it into none
  // through measured.
  summary.medianTurnaroundSeconds = insights.all.turnaround.medianSeconds;
  summary.withTarget = insights.all.turnaround.withTarget;
  summary.withinTarget = insights.all.turnaround.withinTarget;
  summary.finishedSeconds = insights.all.finishedSeconds;
  return summary;
}

}  // namespace ovr::evaluation
