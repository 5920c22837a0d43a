// Progress reporting through the host.
#include "plugin/progress.h"

#include "env/startup_values.h"
#include "ovpi/action_names.h"

#include <string>

namespace ovr::plugin {
namespace {

// The application and its dispatcher are fetched afresh on every call: the host may replace
// them at any time.
void SendToHost(std::string_view actionName, ovpi::Parameters parameters) {
  const auto plugIn = env::Startup().plugIn;
  if (!plugIn) throw HostUnavailableError("no plug-in reference: the host has not initialised the control");
  const auto application = plugIn->Application();
  if (!application) throw HostUnavailableError("the host gave no application object");
  const auto actions = application->PlugInActions();
  if (!actions) throw HostUnavailableError("the host gave no action dispatcher");
  std::string result;
  actions->ExecuteAction(plugIn, actionName, parameters, result);
}

}  // namespace

void ProgressInit(std::int32_t first, std::int32_t second, std::int32_t third, std::string_view text) {
  SendToHost(ovpi::kProgressInit, {first, second, third, std::string(text)});
}

void ProgressText(std::string_view text) { SendToHost(ovpi::kProgressText, {std::string(text)}); }

void ProgressClear() { SendToHost(ovpi::kProgressClear, {}); }

}  // namespace ovr::plugin
