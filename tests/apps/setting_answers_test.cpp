// The command line host answers the plug-in's settings from its options, by name: a setting
// the options do not give, or a request without a name, gets nothing, so that the plug-in's
// default holds.
#include "command_line_host.h"

#include "ovpi/action_names.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace ovr::cli {
namespace {

// The host's result for "PI_GetSetting", which starts out holding an old text.
std::string Asked(const HostAnswers& answers, ovpi::Parameters parameters) {
  std::ostringstream messages;
  ProgressDevice device;
  device.stream = &messages;
  const auto host = std::make_shared<CommandLineHost>(answers, false, "", device);
  std::string result = "stale";
  host->ExecuteAction(nullptr, ovpi::kGetSetting, parameters, result);
  return result;
}

TEST(SettingAnswers, AnswerTheSettingsTheOptionsGiveAndNothingElse) {
  HostAnswers given;
  given.settings["RequestsInFlight"] = "8";
  const struct {
    const char* what;
    HostAnswers answers;
    ovpi::Parameters parameters;
    const char* expected;
  } cases[] = {
      {"set", given, {std::string("RequestsInFlight")}, "8"},
      {"not among the options", given, {std::string("NoSuchSetting")}, ""},
      {"not given", HostAnswers{}, {std::string("RequestsInFlight")}, ""},
      {"empty name", given, {std::string()}, ""},
      {"no name", given, {}, ""},
      {"a number for a name", given, {8}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Asked(c.answers, c.parameters), c.expected) << c.what;
}

}  // namespace
}  // namespace ovr::cli
