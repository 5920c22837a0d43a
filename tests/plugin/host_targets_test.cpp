// The turnaround targets a host sets, asked one class at a time through the settings route:
// a class the host sets is taken, one it does not keeps its default, and a value that is not
// a target is named in a warning and leaves the default.
#include "plugin/host_targets.h"

#include "env/language.h"
#include "env/warnings.h"
#include "ovpi/action_names.h"
#include "support/scoped_startup_values.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <string>

namespace ovr::plugin {
namespace {

constexpr std::int64_t kHour = 3600;

TEST(HostTargets, AsksForEachClassByNameAndKeepsTheDefaultsOfThoseNotSet) {
  ovr::testing::ScopedStartupValues startup;
  ovr::testing::ScopedTestHost host;
  host->AnswerSetting("Targets/urgent", "2h");
  host->AnswerSetting("Targets/blocked", "1d12h");
  host->AnswerSetting("Targets/normal", "none");
  const evaluation::TurnaroundTargets targets = HostTurnaroundTargets();
  EXPECT_EQ(targets.Of(evaluation::PriorityClass::UrgentMessage), 2 * kHour);
  EXPECT_EQ(targets.Of(evaluation::PriorityClass::Blocked), 36 * kHour);
  EXPECT_EQ(targets.Of(evaluation::PriorityClass::Normal), std::nullopt);
  EXPECT_EQ(targets.Of(evaluation::PriorityClass::High), 24 * kHour);
  std::vector<std::string> asked;
  for (const auto& action : host->actions()) {
    if (action.name == ovpi::kGetSetting) asked.push_back(std::get<std::string>(action.parameters.at(0)));
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"Targets/normal", "Targets/high", "Targets/deadline", "Targets/urgent",
                                             "Targets/blocked"}));
  EXPECT_TRUE(host->traces().empty()) << host->traces().front().text;
}

TEST(HostTargets, WarnsOfAValueThatIsNoTargetAndKeepsTheDefault) {
  ovr::testing::ScopedStartupValues startup;
  ovr::testing::ScopedTestHost host;
  env::SetLanguage(9, 0);
  env::ForgetWarnings();
  host->AnswerSetting("Targets/urgent", "soon");
  host->AnswerSetting("Targets/high", "8h");
  const evaluation::TurnaroundTargets targets = HostTurnaroundTargets();
  EXPECT_EQ(targets.Of(evaluation::PriorityClass::UrgentMessage), 4 * kHour);
  EXPECT_EQ(targets.Of(evaluation::PriorityClass::High), 8 * kHour);
  ASSERT_EQ(host->traces().size(), 1u);
  EXPECT_EQ(host->traces()[0].text,
            "WARNING: The setting Targets/urgent has the value \"soon\", which is neither a duration such as 30m, 4h, "
            "2d or 1d12h nor none; the default 4:00 is used.");
}

}  // namespace
}  // namespace ovr::plugin
