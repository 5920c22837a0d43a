// Settings asked of the host by name: the name goes as the action's one text parameter, and
// whatever the host cannot give is "not set", never a failure of the caller.
#include "env/host_setting.h"

#include "env/startup_values.h"
#include "ovpi/action_names.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ovr::env {
namespace {

TEST(HostSetting, AsksTheHostByNameAndTakesATextAsSet) {
  testing::ScopedTestHost host;
  host->AnswerSetting("RequestsInFlight", "64");
  host->AnswerSetting("Blank", "");
  EXPECT_EQ(HostSetting("RequestsInFlight"), "64");
  ASSERT_EQ(host->actions().size(), 1u);
  EXPECT_EQ(host->actions()[0].name, ovpi::kGetSetting);
  EXPECT_EQ(host->actions()[0].parameters, ovpi::Parameters{std::string("RequestsInFlight")});
  EXPECT_EQ(host->actions()[0].sender, host.plugIn().get());
  for (const char* unset : {"NoSuchSetting", "Blank", ""}) {
    EXPECT_EQ(HostSetting(unset), std::nullopt) << unset;
  }
}

TEST(HostSetting, IsNotSetWhereNoHostCanAnswer) {
  testing::ScopedTestHost host;
  host->AnswerSetting("RequestsInFlight", "64");
  host->FailOn(std::string(ovpi::kGetSetting));
  EXPECT_EQ(HostSetting("RequestsInFlight"), std::nullopt) << "a host that fails on the action";
  Startup().plugIn = nullptr;
  EXPECT_EQ(HostSetting("RequestsInFlight"), std::nullopt) << "no plug-in reference";
  Startup().plugIn = host.plugIn();
  host.plugIn()->ApplicationStart(nullptr);
  EXPECT_EQ(HostSetting("RequestsInFlight"), std::nullopt) << "no application";
}

}  // namespace
}  // namespace ovr::env
