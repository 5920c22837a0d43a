// A named setting asked of the host.
#include "env/host_setting.h"

#include "env/host_actions.h"
#include "env/startup_values.h"
#include "ovpi/action_names.h"

#include <exception>

namespace ovr::env {

std::optional<std::string> HostSetting(std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::string answer;
  try {
    answer = ExecuteHostAction(Startup().plugIn, ovpi::kGetSetting, {std::string(name)});
  } catch (const std::exception&) {
    // A host without the plug-in reference or the action, or one that breaks on it, has not
    // set anything: the caller's default holds, and the run that asks goes on.
    return std::nullopt;
  }
  if (answer.empty()) return std::nullopt;
  return answer;
}

}  // namespace ovr::env
