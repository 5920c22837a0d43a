// The output of each typist, gathered record by record.
#include "evaluation/typist_output.h"

#include "evaluation/person_key.h"
#include "platform/text.h"

#include <algorithm>
#include <utility>

namespace ovr::evaluation {

// Integer division truncates, so for the non-negative totals this is rounding down: for example,
// 7,300 seconds over 3 working days gives 2,433.
std::optional<std::int64_t> TypistOutput::SecondsPerWorkingDay() const {
  // Zero working days means there is no value, which also keeps the division below from dividing
  // by zero.
  if (workingDays <= 0) return std::nullopt;
  return finishedSeconds / workingDays;
}

std::size_t TypistOutputGathering::IndexOf(std::string_view name) {
  // The records of one typist often follow each other: the key is made once for them.
  if (lastIndex_ && name == lastName_) return *lastIndex_;
  // Names that differ only in ways PersonKey removes get the same key, so they share one typist.
  std::string key = PersonKey(name);
  // A new key is mapped to the next free index, and the emplace_back just below makes that index
  // valid.
  auto [where, added] = byKey_.try_emplace(key, typists_.size());
  if (added) {
    typists_.emplace_back();
    typists_.back().output.key = std::move(key);
  }
  // This runs on every lookup that misses the cache, so the description follows the name as last
  // seen.
  typists_[where->second].output.description = platform::TrimBlanks(name);
  // The name is copied because the view may not outlive the call.
  lastName_.assign(name);
  lastIndex_ = where->second;
  return where->second;
}

void TypistOutputGathering::TakeFinished(const logs::clsLogFile& record, std::optional<std::int64_t> finishedDay) {
  const std::size_t index = IndexOf(record.DictationTypist());
  Gathering& typist = typists_[index];
  const std::int64_t seconds = record.DictationSeconds();
  ++typist.output.finished;
  typist.output.finishedSeconds += seconds;
  // Without a finished day the dictation still counts, but it adds no working day and no load.
  if (!finishedDay) return;
  typist.days.push_back(*finishedDay);
  // The stored index points into typists_ in the order the typists were met, so Finish has to use
  // it before it sorts typists_.
  finishedDays_.push_back({index, *finishedDay, seconds});
}

std::vector<TypistOutput> TypistOutputGathering::Finish(
    std::size_t buckets, const std::function<std::optional<std::size_t>(std::int64_t)>& bucketOf) {
  for (auto& typist : typists_) {
    // Sorting and then unique counts the distinct days: {3, 1, 3} becomes {1, 3}, which is 2
    // working days.
    std::sort(typist.days.begin(), typist.days.end());
    typist.output.workingDays =
        static_cast<std::int32_t>(std::unique(typist.days.begin(), typist.days.end()) - typist.days.begin());
    // The load is sized only when bucketOf is given; otherwise loadSeconds stays empty.
    if (bucketOf) typist.output.loadSeconds.assign(buckets, 0);
  }
  if (bucketOf) {
    for (const FinishedDay& finished : finishedDays_) {
      // A day that bucketOf maps to no bucket is left out; a returned bucket has to be below
      // `buckets`.
      if (const auto bucket = bucketOf(finished.day)) typists_[finished.typist].output.loadSeconds[*bucket] += finished.seconds;
    }
  }
  // Sorting comes after the load pass, because finishedDays_ refers to positions from before the
  // sort.
  std::sort(typists_.begin(), typists_.end(), [](const Gathering& a, const Gathering& b) {
    return PersonKeySortsBefore(a.output.key, b.output.key);
  });
  std::vector<TypistOutput> outputs;
  outputs.reserve(typists_.size());
  // Each output is moved out of its gathering.
  for (auto& typist : typists_) outputs.push_back(std::move(typist.output));
  return outputs;
}

}  // namespace ovr::evaluation
