// Turnaround targets per priority class and how they are read.
#include "evaluation/turnaround_targets.h"

#include "platform/text.h"

#include <charconv>
#include <iterator>
#include <vector>

namespace ovr::evaluation {
namespace {

// Only ASCII letters are lowered. Other bytes, including those of multibyte UTF-8 characters, are
// left as they are.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The pieces of a list between its commas, blanks around them removed.
std::vector<std::string_view> Items(std::string_view list) {
  // The list is split at every comma, and empty pieces are kept. "a,,b" gives "a", "", "b"; a
  // trailing comma gives a trailing empty item; an empty list gives one empty item.
  std::vector<std::string_view> items;
  while (true) {
    const std::size_t comma = list.find(',');
    items.push_back(platform::TrimBlanks(list.substr(0, comma)));
    if (comma == std::string_view::npos) return items;
    list.remove_prefix(comma + 1);
  }
}

constexpr const char* kClassNames = "normal, high, deadline, urgent or blocked";
constexpr const char* kDurationForm = "use e.g. 30m, 4h, 2d, 1d12h (days, hours, minutes in that order) or none";

}  // namespace

// PriorityClass::None has index 5, past the array, so it gets no target.
std::optional<std::int64_t> TurnaroundTargets::Of(PriorityClass priorityClass) const {
  const std::size_t index = PriorityClassIndex(priorityClass);
  return index < seconds.size() ? seconds[index] : std::nullopt;
}

// A linear search over the five classes. Any class not in the table, that is None, gets 5.
std::size_t PriorityClassIndex(PriorityClass priorityClass) {
  for (std::size_t i = 0; i < std::size(kPriorityClasses); ++i) {
    if (kPriorityClasses[i] == priorityClass) return i;
  }
  return std::size(kPriorityClasses);
}

bool ParseTargetDuration(std::string_view text, std::optional<std::int64_t>& target) {
  const std::string lower = Lower(text);
  // "none" is recognised in any case and clears the target.
  if (lower == "none") {
    target.reset();
    return true;
  }
  struct Unit {
    char letter;
    std::int64_t seconds;
  };
  static constexpr Unit kUnits[] = {{'d', 86400}, {'h', 3600}, {'m', 60}};
  std::int64_t total = 0;
  // nextUnit only moves forward. In "2h1d", h leaves the cursor at m, so the later d is not found
  // and the text is refused. "1h1h" fails the same way.
  std::size_t nextUnit = 0;  // units come in their order, each at most once
  const char* at = lower.data();
  const char* const end = lower.data() + lower.size();
  // Empty text is refused before the loop, which would otherwise accept it with a total of 0.
  if (at == end) return false;
  while (at != end) {
    // The leading digit is checked first because std::from_chars would accept a minus sign, which
    // would let "-5h" through.
    if (*at < '0' || *at > '9') return false;
    std::int64_t number = 0;
    const auto [after, error] = std::from_chars(at, end, number);
    // A number at the very end with no unit letter after it, such as "30", is refused.
    if (error != std::errc() || after == end) return false;
    while (nextUnit < std::size(kUnits) && kUnits[nextUnit].letter != *after) ++nextUnit;
    if (nextUnit == std::size(kUnits)) return false;
    // Checked before it is multiplied, so that no number overflows.
    if (number > kLongestTargetSeconds / kUnits[nextUnit].seconds) return false;
    total += number * kUnits[nextUnit].seconds;
    // Parts that are each in range can still sum past the limit. In "366d1h", 31622400 + 3600 is
    // refused.
    if (total > kLongestTargetSeconds) return false;
    ++nextUnit;
    at = after + 1;
  }
  // A total of zero, such as "0m" or "0d0h", is refused.
  if (total <= 0) return false;
  target = total;
  return true;
}

std::string ApplyTargetList(std::string_view list, TurnaroundTargets& targets) {
  if (platform::TrimBlanks(list).empty()) return "no targets given: write CLASS=DURATION, e.g. urgent=2h,high=8h";
  // The work is done on a copy, so an error anywhere in the list leaves `targets` untouched.
  TurnaroundTargets result = targets;
  // One flag per index of kPriorityClasses catches a class named twice.
  std::array<bool, 5> given{};
  for (const std::string_view item : Items(list)) {
    if (item.empty()) return "an empty item in \"" + std::string(list) + "\": write CLASS=DURATION, separated by commas";
    const std::size_t equals = item.find('=');
    if (equals == std::string_view::npos) return "\"" + std::string(item) + "\" is not CLASS=DURATION";
    // Blanks around the name are dropped and the name is lowered, so " Urgent = 2H " is taken.
    // ParseTargetDuration lowers the duration.
    const std::string name = Lower(platform::TrimBlanks(item.substr(0, equals)));
    const std::string_view duration = platform::TrimBlanks(item.substr(equals + 1));
    const auto priorityClass = PriorityClassNamed(name);
    if (!priorityClass) return "\"" + name + "\" is not a priority class: use " + kClassNames;
    const std::size_t index = PriorityClassIndex(*priorityClass);
    if (given[index]) return name + " is given more than once";
    given[index] = true;
    // The duration is parsed straight into the copy's slot. On failure the copy is discarded
    // anyway.
    if (!ParseTargetDuration(duration, result.seconds[index])) {
      return "\"" + std::string(duration) + "\" is not a target for " + name + ": " + kDurationForm +
             "; at most 366d";
    }
  }
  // The copy is committed only after every item has been taken.
  targets = result;
  return {};
}

}  // namespace ovr::evaluation
