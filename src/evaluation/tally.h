// What is counted of dictations, for one person or for all of them: how many were written,
// finished and unfinished, how many of each priority, their length and their size. The
// person and the grand totals hold the same tally, so that a counter is declared once.
#pragma once

#include <array>
#include <cstdint>

namespace ovr::evaluation {

struct Tally {
  std::int32_t written = 0;
  std::int32_t finished = 0;
  std::int32_t unfinished = 0;
  std::int32_t normal = 0;
  std::int32_t high = 0;
  std::int32_t deadline = 0;
  std::int32_t urgent = 0;
  std::int32_t blocked = 0;
  // The length as hours, minutes below 60 and seconds below 60.
  std::int32_t hours = 0;
  std::int32_t minutes = 0;
  std::int32_t seconds = 0;
  // Exact bytes, so that sums never round.
  std::int64_t sizeBytes = 0;

  // The counters of dictations, in the order a dictation is counted.
  static constexpr std::array kCounters = {&Tally::written, &Tally::finished, &Tally::unfinished,
                                           &Tally::normal,  &Tally::high,     &Tally::deadline,
                                           &Tally::urgent,  &Tally::blocked};
};

// Adds to a 32-bit counter; a result beyond 32 bits throws std::overflow_error and leaves the
// counter as it was.
void AddChecked(std::int32_t& counter, std::int32_t amount);

// Adds a length to the tally's, then carries seconds and minutes above 59 into the next unit.
// A length that passes 32 bits of hours throws std::overflow_error; what was added before
// that stays.
void AddLength(Tally& tally, std::int32_t hours, std::int32_t minutes, std::int32_t seconds);

}  // namespace ovr::evaluation
