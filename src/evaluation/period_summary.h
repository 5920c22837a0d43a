// The summary figures of a period, and this period's set beside the one before: what the
// comparison shows, figure by figure, in every output of the insights.
#pragma once

#include "platform/ole_date.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace ovr::evaluation {

// Which period the insights set beside theirs.
enum class CompareWith { None, Previous, Year };

// What the summary of one period's chosen records holds.
struct PeriodSummary {
  std::int32_t begun = 0;     // dictations begun in the period
  std::int32_t finished = 0;  // finished dictations
  std::int32_t measured = 0;  // finished dictations with a turnaround
  std::int64_t medianTurnaroundSeconds = 0;  // only with measured dictations
  std::int64_t finishedSeconds = 0;          // the length of the finished dictations
  std::int32_t withTarget = 0;    // measured dictations of a priority with a target
  std::int32_t withinTarget = 0;  // of those, the ones finished within it
};

// How a summary figure reads: a count (its change also as a percent), a duration, or a share
// in basis points (hundredths of a percent; its change in percentage points).
enum class SummaryUnit { Count, Duration, Share };

// One summary figure: its name in the JSON document (camelCase), its label's text id, its
// unit, and its value in a summary (none where the period has no such figure, e.g. no median
// without a measured turnaround).
struct SummaryFigure {
  const char* jsonName;
  std::int32_t textId;
  SummaryUnit unit;
  std::optional<std::int64_t> (*valueOf)(const PeriodSummary&);
};

// The summary figures in the order they are shown.
extern const std::array<SummaryFigure, 5> kSummaryFigures;

// This period's summary beside the one before.
struct PeriodComparison {
  CompareWith compareWith = CompareWith::Previous;
  platform::OleDate previousFrom;
  platform::OleDate previousTo;
  std::string previousLabel;  // the period before as the subtitle names a period
  // The period before lies wholly before the tree's first day: it has no figures, and no
  // change is shown against it.
  bool noData = false;
  PeriodSummary current;
  PeriodSummary previous;
};

// "previous", "year" or "none".
const char* CompareWithName(CompareWith compareWith);
// The value of a name CompareWithName gives; none for any other text.
std::optional<CompareWith> CompareWithNamed(const std::string& name);

}  // namespace ovr::evaluation
