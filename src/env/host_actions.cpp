// Host actions as the plug-in sends them.
#include "env/host_actions.h"

#include "platform/text.h"

namespace ovr::env {
namespace {

// The application and its dispatcher are fetched afresh on every call: the host may replace
// them at any time.
std::shared_ptr<ovpi::IPlugInActions> DispatcherOf(const std::shared_ptr<ovpi::icPlugin>& plugIn) {
  if (!plugIn) throw HostUnavailableError("no plug-in reference: the host has not initialised the plug-in");
  const auto application = plugIn->Application();
  if (!application) throw HostUnavailableError("the host gave no application object");
  auto actions = application->PlugInActions();
  if (!actions) throw HostUnavailableError("the host gave no action dispatcher");
  return actions;
}

}  // namespace

std::string ExecuteHostAction(const std::shared_ptr<ovpi::icPlugin>& plugIn, std::string_view actionName,
                              ovpi::Parameters parameters) {
  const auto actions = DispatcherOf(plugIn);
  std::string result;
  actions->ExecuteAction(plugIn, actionName, parameters, result);
  return result;
}

void WriteHostTrace(const std::shared_ptr<ovpi::icPlugin>& plugIn, std::string_view text) {
  DispatcherOf(plugIn)->WriteTrace(text, plugIn);
}

std::int32_t HostNumber(std::string_view resultText, std::string_view actionName) {
  if (const auto number = platform::RoundToInt32(platform::LeadingNumber(resultText))) return *number;
  throw HostUnavailableError("the host answered \"" + std::string(actionName) + "\" with \"" + std::string(resultText) +
                             "\", which is not a 32-bit number");
}

}  // namespace ovr::env
