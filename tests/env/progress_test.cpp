// Progress reporting: the exact actions and parameter lists the host receives.
#include "env/progress.h"

#include "env/host_actions.h"
#include "env/startup_values.h"
#include "ovpi/action_names.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace ovr::env {
namespace {

using ovpi::Parameters;

// The host records four actions in call order, and each is checked for its action name and exact
// parameter list. A text of only spaces is still sent unchanged, the clear action carries no
// parameters, and every action names the test host's plug-in as its sender.
TEST(Progress, SendsEachActionWithItsExactParameters) {
  testing::ScopedTestHost host;
  ProgressInit(0, 1, 0, "Initialize...");
  ProgressText("   ");
  ProgressText("Search Log-Files: /x/");
  ProgressClear();
  const auto& actions = host->actions();
  ASSERT_EQ(actions.size(), 4u);
  EXPECT_EQ(actions[0].name, "PI_ProgressInit");
  EXPECT_EQ(actions[0].parameters, (Parameters{0, 1, 0, std::string("Initialize...")}));
  EXPECT_EQ(actions[1].name, "PI_ProgressText");
  EXPECT_EQ(actions[1].parameters, Parameters{std::string("   ")});
  EXPECT_EQ(actions[2].parameters, Parameters{std::string("Search Log-Files: /x/")});
  EXPECT_EQ(actions[3].name, "PI_ProgressClear");
  EXPECT_TRUE(actions[3].parameters.empty());
  for (const auto& action : actions) EXPECT_EQ(action.sender, host.plugIn().get());
}

// After ApplicationStart hands the plug-in a second host, the next text reaches only that host, so
// the progress calls look up the host again on each call and do not keep the first one.
TEST(Progress, AsksThePlugInForTheApplicationOnEveryCall) {
  testing::ScopedTestHost host;
  auto other = std::make_shared<testing::TestHost>();
  ProgressText("first");
  host.plugIn()->ApplicationStart(other);
  ProgressText("second");
  EXPECT_EQ(host->ProgressTexts(), std::vector<std::string>{"first"});
  EXPECT_EQ(other->ProgressTexts(), std::vector<std::string>{"second"});
}

// With no plug-in in the start-up values, and again with a plug-in whose application is null, each
// progress call throws HostUnavailableError instead of being dropped.
TEST(Progress, FailsToTheCallerWithoutAHost) {
  testing::ScopedTestHost host;
  env::Startup().plugIn = nullptr;
  EXPECT_THROW(ProgressInit(0, 1, 0, "x"), HostUnavailableError);
  EXPECT_THROW(ProgressText("x"), HostUnavailableError);
  EXPECT_THROW(ProgressClear(), HostUnavailableError);
  env::Startup().plugIn = host.plugIn();
  host.plugIn()->ApplicationStart(nullptr);
  EXPECT_THROW(ProgressText("x"), HostUnavailableError);
}

}  // namespace
}  // namespace ovr::env
