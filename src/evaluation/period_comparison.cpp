// The summary figures of a period, and their list.
#include "evaluation/period_comparison.h"

#include "env/text_ids.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ovr::evaluation {
namespace {

using platform::OleDate;

std::int64_t DayOf(const OleDate& date) { return static_cast<std::int64_t>(std::floor(date.Days())); }

std::optional<std::int64_t> Count(std::int32_t count) { return count; }

// The median as the turnaround figures give it: the mean of the middle two for an even count.
std::int64_t Median(std::vector<std::int64_t>& values) {
  const std::size_t n = values.size();
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n / 2), values.end());
  const std::int64_t upper = values[n / 2];
  if (n % 2 == 1) return upper;
  const std::int64_t lower = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n / 2));
  return (lower + upper) / 2;
}

// The log directory's day of a record (ROOT/YYYY/MM/DD/NAME).
std::optional<OleDate> DirectoryDay(const logs::clsLogFile& record) {
  const std::string_view directory = record.LogDirectory();
  if (directory.empty()) return DayOfLogDirectory(record.LogFile());
  return DayOfLogDirectory(directory);
}

}  // namespace

// The list of the summary figures, in the order shown. A figure added here is shown, compared
// and written in every output of the insights.
const std::array<SummaryFigure, 4> kSummaryFigures = {{
    {"begun", env::kTextSummaryBegun, SummaryUnit::Count,
     [](const PeriodSummary& s) { return Count(s.begun); }},
    {"finished", env::kTextSummaryFinished, SummaryUnit::Count,
     [](const PeriodSummary& s) { return Count(s.finished); }},
    {"medianTurnaroundSeconds", env::kTextSummaryMedianTurnaround, SummaryUnit::Duration,
     [](const PeriodSummary& s) {
       return s.measured > 0 ? std::optional<std::int64_t>(s.medianTurnaroundSeconds) : std::nullopt;
     }},
    {"finishedSeconds", env::kTextSummaryLengthTyped, SummaryUnit::Duration,
     [](const PeriodSummary& s) { return std::optional<std::int64_t>(s.finishedSeconds); }},
}};

const char* CompareWithName(CompareWith compareWith) {
  switch (compareWith) {
    case CompareWith::None: return "none";
    case CompareWith::Previous: return "previous";
    case CompareWith::Year: return "year";
  }
  return "none";
}

std::optional<CompareWith> CompareWithNamed(const std::string& name) {
  for (const CompareWith value : {CompareWith::None, CompareWith::Previous, CompareWith::Year}) {
    if (name == CompareWithName(value)) return value;
  }
  return std::nullopt;
}

PeriodSummary SummaryOf(const Insights& insights) {
  PeriodSummary summary;
  summary.begun = insights.all.dictations - insights.all.beganElsewhere;
  summary.finished = insights.all.finished;
  summary.measured = insights.all.turnaround.measured;
  summary.medianTurnaroundSeconds = insights.all.turnaround.medianSeconds;
  summary.finishedSeconds = insights.all.finishedSeconds;
  return summary;
}

PeriodSummary ComputePeriodSummary(const logs::clsLogFiles& records, const OleDate& from, const OleDate& to,
                                   const RecordCriteria& criteria, const OleDate& now) {
  const RecordFilter filter(criteria);
  const std::int64_t first = DayOf(from);
  const std::int64_t last = DayOf(to);
  auto plausible = [&now](const OleDate& date) { return IsPlausibleEventDate(date, now); };
  PeriodSummary summary;
  std::vector<std::int64_t> turnarounds;
  for (const auto& record : records) {
    if (!filter.Matches(*record)) continue;
    const OleDate begun = record->DictationBeginDateTime();
    std::optional<OleDate> day = plausible(begun) ? std::optional(begun) : DirectoryDay(*record);
    if (day && plausible(*day) && DayOf(*day) >= first && DayOf(*day) <= last) ++summary.begun;
    if (!record->DictationIsFinished()) continue;
    ++summary.finished;
    summary.finishedSeconds += record->DictationSeconds();
    const OleDate finished = record->DictationFinishedDateTime();
    if (plausible(begun) && plausible(finished)) {
      if (const std::int64_t seconds = SecondsBetween(begun, finished); seconds >= 0) turnarounds.push_back(seconds);
    }
  }
  summary.measured = static_cast<std::int32_t>(turnarounds.size());
  if (!turnarounds.empty()) summary.medianTurnaroundSeconds = Median(turnarounds);
  return summary;
}

}  // namespace ovr::evaluation
