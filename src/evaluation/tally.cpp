// What is counted of dictations.
#include "evaluation/tally.h"

#include <stdexcept>

namespace ovr::evaluation {

void AddChecked(std::int32_t& counter, std::int32_t amount) {
  // The builtin stores the wrapped sum even when it reports the overflow.
  std::int32_t sum = 0;
  if (__builtin_add_overflow(counter, amount, &sum)) throw std::overflow_error("Overflow");
  counter = sum;
}

void AddLength(Tally& tally, std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
  AddChecked(tally.hours, hours);
  AddChecked(tally.minutes, minutes);
  AddChecked(tally.seconds, seconds);
  if (tally.seconds > 59) {
    AddChecked(tally.minutes, tally.seconds / 60);
    tally.seconds %= 60;
  }
  if (tally.minutes > 59) {
    AddChecked(tally.hours, tally.minutes / 60);
    tally.minutes %= 60;
  }
}

}  // namespace ovr::evaluation
