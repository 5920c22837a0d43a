// The turnaround a dictation of each priority class should be finished within ("urgent within
// 4 hours"), and how a user writes it: durations such as "30m", "4h", "2d", "1d12h", or "none".
#pragma once

#include "evaluation/priority_class.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ovr::evaluation {

struct TurnaroundTargets {
  // In the order of kPriorityClasses; no value: no target, never late. The defaults: normal
  // 72 h, high 24 h, deadline 48 h, urgent 4 h, blocked none.
  std::array<std::optional<std::int64_t>, 5> seconds{72 * 3600, 24 * 3600, 48 * 3600, 4 * 3600, std::nullopt};

  // The target of a class; none for a class without one and for PriorityClass::None.
  std::optional<std::int64_t> Of(PriorityClass priorityClass) const;
  bool operator==(const TurnaroundTargets&) const = default;
};

// The longest target taken: a year. Anything longer is a typing error, not a target.
inline constexpr std::int64_t kLongestTargetSeconds = 366LL * 24 * 3600;

// A target as written: whole numbers with the units d, h and m, each at most once and in that
// order ("30m", "4h", "2d", "1d12h"), adding up to more than nothing and at most
// kLongestTargetSeconds; or "none". Letters in either case. False for anything else, `target`
// then unchanged.
bool ParseTargetDuration(std::string_view text, std::optional<std::int64_t>& target);

// A list "urgent=2h,high=8h" (class names as PriorityClassName gives them, blanks around the
// items allowed) set over `targets`; the classes it does not name keep theirs. Empty when
// taken; else why not, in English for the command line ("\"urgnt\" is not a priority class:
// ..."), `targets` then unchanged.
std::string ApplyTargetList(std::string_view list, TurnaroundTargets& targets);

// The index of a class in kPriorityClasses; std::size(kPriorityClasses) for PriorityClass::None.
std::size_t PriorityClassIndex(PriorityClass priorityClass);

}  // namespace ovr::evaluation
