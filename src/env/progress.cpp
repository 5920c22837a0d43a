// Progress reporting through the host.
#include "env/progress.h"

#include "env/host_actions.h"
#include "env/startup_values.h"
#include "env/warnings.h"
#include "ovpi/action_names.h"

#include <string>

namespace ovr::env {

void ProgressInit(std::int32_t first, std::int32_t second, std::int32_t third, std::string_view text) {
  // A run starts: what it meets is worth a warning again.
  ForgetWarnings();
  ExecuteHostAction(Startup().plugIn, ovpi::kProgressInit, {first, second, third, std::string(text)});
}

void ProgressText(std::string_view text) {
  ExecuteHostAction(Startup().plugIn, ovpi::kProgressText, {std::string(text)});
}

void ProgressClear() { ExecuteHostAction(Startup().plugIn, ovpi::kProgressClear, {}); }

}  // namespace ovr::env
