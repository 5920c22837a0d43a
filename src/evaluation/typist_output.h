// What each typist got through in a period: the finished dictations, their length, the days
// on which any was finished, and the length finished per week or month of a long period's
// load. Gathered in the insights' one pass over the records, whatever the evaluation type.
#pragma once

#include "logs/clsLogFile.h"
#include "platform/ole_date.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ovr::evaluation {

struct TypistOutput {
  std::string key;          // as the report files the person (trimmed, upper-cased, "_")
  std::string description;  // the name as last seen, trimmed; empty for a blank name
  std::int32_t finished = 0;
  std::int64_t finishedSeconds = 0;  // the dictations' length
  // Distinct calendar days on which a dictation of the typist was finished, by a plausible
  // finished date.
  std::int32_t workingDays = 0;
  // The length finished in each load bucket, by the finished day; only where the load is
  // counted per week or per month (else empty).
  std::vector<std::int64_t> loadSeconds;

  // The length finished per working day, in whole seconds (rounded down); none without a
  // working day.
  std::optional<std::int64_t> SecondsPerWorkingDay() const;
};

// The typists met while the records are read, in the order met; the finished dictations'
// days kept until the load's buckets are known.
class TypistOutputGathering {
 public:
  // Counts a finished dictation of the record's typist; `finishedDay` is the day number
  // (days since 1899-12-30) of its plausible finished date, none without one.
  void TakeFinished(const logs::clsLogFile& record, std::optional<std::int64_t> finishedDay);

  // The typists in the report's order of person keys. Where `bucketOf` is given (the load per
  // week or month), the length finished per bucket: it gives the bucket of a day, none for a
  // day outside the buckets.
  std::vector<TypistOutput> Finish(std::size_t buckets,
                                   const std::function<std::optional<std::size_t>(std::int64_t)>& bucketOf);

 private:
  struct Gathering {
    TypistOutput output;
    std::vector<std::int64_t> days;  // finished days, with repeats
  };
  struct FinishedDay {
    std::size_t typist;
    std::int64_t day;
    std::int64_t seconds;
  };
  std::size_t IndexOf(std::string_view name);

  std::vector<Gathering> typists_;
  std::unordered_map<std::string, std::size_t> byKey_;
  std::string lastName_;  // the name last looked up, as logged, and its typist
  std::optional<std::size_t> lastIndex_;
  std::vector<FinishedDay> finishedDays_;
};

}  // namespace ovr::evaluation
