// How targets are written: durations with their units in order, "none", and lists of
// class=duration over the defaults, each refusal naming what is wrong.
#include "evaluation/turnaround_targets.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ovr::evaluation {
namespace {

// Targets are held in seconds, so these are the units of the expected values.
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

TEST(TurnaroundTargets, DefaultsAreFourHoursUrgentUpToThreeDaysNormalAndNoneBlocked) {
  const TurnaroundTargets targets;
  EXPECT_EQ(targets.Of(PriorityClass::UrgentMessage), 4 * kHour);
  EXPECT_EQ(targets.Of(PriorityClass::High), 24 * kHour);
  EXPECT_EQ(targets.Of(PriorityClass::DeadLine), 48 * kHour);
  EXPECT_EQ(targets.Of(PriorityClass::Normal), 72 * kHour);
  // No target is nullopt, not zero: a blocked dictation has nothing to be within.
  EXPECT_EQ(targets.Of(PriorityClass::Blocked), std::nullopt);
  EXPECT_EQ(targets.Of(PriorityClass::None), std::nullopt);
}

TEST(TurnaroundTargets, ReadsDurationsWithDaysHoursAndMinutesInThatOrder) {
  const struct {
    const char* text;
    std::optional<std::int64_t> seconds;
  } good[] = {
      {"30m", 30 * kMinute}, {"4h", 4 * kHour},   {"2d", 2 * kDay},          {"1d12h", kDay + 12 * kHour},
      {"1h30m", 90 * kMinute}, {"1d1m", kDay + kMinute}, {"2D", 2 * kDay}, {"0d4h", 4 * kHour},
      {"366d", 366 * kDay}, {"none", std::nullopt}, {"None", std::nullopt},
  };
  for (const auto& c : good) {
    // The target starts at 1 rather than nullopt, so a "none" that clears it shows up.
    std::optional<std::int64_t> target = 1;
    EXPECT_TRUE(ParseTargetDuration(c.text, target)) << c.text;
    EXPECT_EQ(target, c.seconds) << c.text;
  }
  // Units must appear in the order d, h, m, each at most once, with no spaces or signs, and a
  // number before each. "0d4h" is allowed but "0m" and "0d0h" are not, because the total must be
  // above zero. "366d" is the limit: "8785h" is refused because 366 × 24 = 8784.
  for (const char* bad : {"", "0m", "0d0h", "4", "h", "4x", "12h1d", "4h4h", "1d 12h", "-4h", "+4h", "4.5h", "367d",
                          "8785h", "99999999999999999999m", "9223372036854775807d", "noneh", "4h30"}) {
    std::optional<std::int64_t> target = 7;
    EXPECT_FALSE(ParseTargetDuration(bad, target)) << bad;
    // A refused text leaves the target as it was (7).
    EXPECT_EQ(target, 7) << "unchanged after " << bad;
  }
}

TEST(TurnaroundTargets, SetsTheNamedClassesOfAListOverTheOthers) {
  TurnaroundTargets targets;
  // Spaces around items and around "=" are ignored, and "none" clears a class's default. Blocked,
  // which has no default, can be given one. An empty return means the whole list was applied.
  EXPECT_EQ(ApplyTargetList("urgent=2h, high = 8h,blocked=1d12h,deadline=none", targets), "");
  EXPECT_EQ(targets.Of(PriorityClass::UrgentMessage), 2 * kHour);
  EXPECT_EQ(targets.Of(PriorityClass::High), 8 * kHour);
  EXPECT_EQ(targets.Of(PriorityClass::Blocked), kDay + 12 * kHour);
  EXPECT_EQ(targets.Of(PriorityClass::DeadLine), std::nullopt);
  // A class the list does not name keeps its default.
  EXPECT_EQ(targets.Of(PriorityClass::Normal), 72 * kHour) << "not named: kept";
}

TEST(TurnaroundTargets, RefusesABadListNamingWhatIsWrongAndKeepsTheTargets) {
  const struct {
    const char* list;
    const char* says;
  } cases[] = {
      {"", "no targets given"},
      {"  ", "no targets given"},
      {"urgent=2h,", "an empty item"},
      {"urgent", "\"urgent\" is not CLASS=DURATION"},
      {"urgnt=2h", "\"urgnt\" is not a priority class"},
      {"other=2h", "\"other\" is not a priority class"},
      {"urgent=2h,high=8h,urgent=3h", "urgent is given more than once"},
      {"high=8h,urgent=4x", "\"4x\" is not a target for urgent"},
      {"normal=0m", "\"0m\" is not a target for normal"},
      {"normal=", "\"\" is not a target for normal"},
  };
  for (const auto& c : cases) {
    TurnaroundTargets targets;
    // The error is text for the user, and each case checks only that it contains the phrase naming
    // the fault.
    const std::string error = ApplyTargetList(c.list, targets);
    EXPECT_NE(error.find(c.says), std::string::npos) << c.list << ": " << error;
    // Even when earlier items are valid, as with "urgent=2h,high=8h,urgent=3h", a refused list
    // leaves every target at its default.
    EXPECT_EQ(targets, TurnaroundTargets()) << "a refused list changes nothing: " << c.list;
  }
}

}  // namespace
}  // namespace ovr::evaluation
