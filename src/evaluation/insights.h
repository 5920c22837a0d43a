// Beyond the counts: how long finished dictations took, what is still open and since when,
// and how many dictations began per day, week or month, per person and for all, taken from
// the records of one log search.
#pragma once

#include "evaluation/period_summary.h"
#include "evaluation/priority_class.h"
#include "evaluation/record_filter.h"
#include "evaluation/turnaround_targets.h"
#include "evaluation/typist_output.h"
#include "logs/clsLogFiles.h"
#include "logs/dictation_enums.h"
#include "platform/ole_date.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovr::evaluation {

// The turnaround of the measured dictations of one priority class.
struct ClassTurnaround {
  std::int32_t measured = 0;
  std::int64_t medianSeconds = 0;       // only with measured dictations, as the person's
  std::int64_t percentile90Seconds = 0;
  std::int32_t withinTarget = 0;  // turnaround at most the class's target; 0 without a target
};

// Finished minus begun, over the finished dictations with both dates.
struct TurnaroundFigures {
  std::int32_t measured = 0;         // finished dictations with both dates plausible, not finished before begun
  std::int32_t missingDate = 0;      // finished dictations without a begin or a finished date
  std::int32_t implausibleDate = 0;  // finished dictations with both dates, one of them not plausible
  std::int32_t inconsistent = 0;     // finished dictations whose finished date lies before the begin date
  // Only with measured dictations. The median of an even number is the mean of the middle
  // two, in whole seconds; the 90th percentile is the nearest rank.
  std::int64_t medianSeconds = 0;
  std::int64_t percentile90Seconds = 0;
  std::int64_t maximumSeconds = 0;
  // The measured dictations per priority class, in the order of kPriorityClasses (a priority
  // in no class is measured above, but in none of these).
  std::array<ClassTurnaround, 5> byClass{};
  std::int32_t withTarget = 0;    // measured dictations whose class has a target
  std::int32_t withinTarget = 0;  // of those, finished within it (exactly on it counts as within)
};

// The unfinished dictations.
struct BacklogFigures {
  std::array<std::int32_t, 5> openByClass{};  // in the order of kPriorityClasses
  std::int32_t openOther = 0;                 // a priority in no class
  // The age of the oldest at the backlog's moment (begun, or its log's day when no plausible
  // begin date was logged); none without open dictations or without a plausible day. Never
  // negative.
  std::optional<std::int64_t> oldestAgeSeconds;

  std::int32_t Open() const;
};

// An open dictation older than its class's target at the backlog's moment.
struct OverdueDictation {
  platform::OleDate day;  // of its log's day folder; no value where the path names none
  std::string author;
  std::string typist;     // empty where none is known yet
  PriorityClass priorityClass = PriorityClass::Normal;
  std::int64_t ageSeconds = 0;  // as the backlog's oldest is measured
  std::string logFile;          // the log's file name, without its directory
};

struct PersonInsights {
  std::string key;          // as the report files the person (trimmed, upper-cased, "_")
  std::string description;  // the name as last seen, trimmed; empty for a blank name
  std::int32_t dictations = 0;
  std::int32_t finished = 0;         // finished dictations
  std::int64_t finishedSeconds = 0;  // their length
  TurnaroundFigures turnaround;
  BacklogFigures backlog;
  std::vector<std::int32_t> load;  // dictations begun in each bucket
  // Begun outside the period (its log lies in the period's directories), or on no known day.
  std::int32_t beganElsewhere = 0;
};

enum class LoadBucket { Day, Week, Month };

struct Insights {
  logs::enumEvaluationType evaluationType = logs::etByAll;
  platform::OleDate from;
  platform::OleDate to;
  // False by typist without circulation: only finished dictations are logged there.
  bool backlogApplies = true;
  platform::OleDate backlogMoment;  // the earlier of the period's end and now
  // The buckets cover a period of up to two years whole; a longer one from the first to the
  // last day on which a chosen dictation began in it (none without such a dictation), so that
  // the table follows the dictations, not the years chosen.
  LoadBucket bucket = LoadBucket::Day;
  std::vector<platform::OleDate> bucketStarts;  // the first day of each bucket, in order
  std::vector<PersonInsights> persons;          // in the report's order of person keys
  PersonInsights all;
  // The record's typist's output, whatever the evaluation type; only typists with a finished
  // dictation, in the report's order of person keys.
  std::vector<TypistOutput> typists;
  // This period's summary beside the one before; none when no comparison was asked for.
  std::optional<PeriodComparison> comparison;
  // Dictations whose begin date lies on another day than their log's directory, where day and
  // month swapped would give that very day, out of those with both dates: many of them say the
  // logs write their dates in another order than the regional settings read.
  std::int32_t swappedBeginDates = 0;
  std::int32_t datedInDirectories = 0;
  TurnaroundTargets targets;  // those the figures were taken against
  // The open dictations past their target, the oldest first (equal ages by log file name);
  // empty where the backlog does not apply.
  std::vector<OverdueDictation> overdue;

  // True when the dates seem to be read in the wrong order.
  bool DateOrderSuspect() const { return swappedBeginDates > 0 && swappedBeginDates * 2 >= datedInDirectories; }
};

// Days up to which the load is counted per day; up to two years (a leap day included) it is
// counted per week, beyond per month. A period longer than two years is counted over the days
// from its first to its last dictation only.
inline constexpr int kMostDaysCountedPerDay = 62;
inline constexpr int kMostDaysCountedPerWeek = 731;

// A date a dictation's event can have been logged on: from 1 January 1980 to one day after
// `now`, the moment of the run. Anything else is a clock or a log gone wrong, and would make a
// turnaround of centuries.
bool IsPlausibleEventDate(const platform::OleDate& date, const platform::OleDate& now);

// How the figures are taken, beyond the records and the period.
struct InsightsOptions {
  platform::OleDate now;  // the moment of the run
  int firstDayOfWeek = 1;  // 0 Sunday to 6 Saturday: where the load's weeks start
  // False by typist without circulation: only finished dictations are logged there.
  bool backlogApplies = true;
  TurnaroundTargets targets;
};

// The figures of the records the criteria choose, in one pass over them. A date that is not
// plausible counts as none for the load and the backlog's age, and apart for the turnaround.
Insights ComputeInsights(const logs::clsLogFiles& records, logs::enumEvaluationType evaluationType,
                         const platform::OleDate& from, const platform::OleDate& to, const RecordCriteria& criteria,
                         const InsightsOptions& options);

// The day of the directory a log lies in (ROOT/YYYY/MM/DD/NAME, or the directory alone with
// its separator, ROOT/YYYY/MM/DD/); none for any other path.
std::optional<platform::OleDate> DayOfLogDirectory(std::string_view logPath);

// The share of `part` in `whole` in basis points (hundredths of a percent), rounded, yet 10000
// only when all and 0 only when none; none for a whole of 0.
std::optional<std::int64_t> ShareBasisPoints(std::int32_t part, std::int32_t whole);

// Whole seconds from `a` to `b`, negative when `b` lies before `a`. Both need a value.
std::int64_t SecondsBetween(const platform::OleDate& a, const platform::OleDate& b);

}  // namespace ovr::evaluation
