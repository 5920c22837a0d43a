// The turnaround targets asked of the host.
#include "plugin/host_targets.h"

#include "env/host_setting.h"
#include "env/language.h"
#include "env/text_ids.h"
#include "env/warnings.h"
#include "export/insights_targets.h"

namespace ovr::plugin {

std::string TargetSettingName(evaluation::PriorityClass priorityClass) {
  // Prefix plus the class's name, the key the host is asked for.
  return std::string(kTargetsSettingPrefix) + std::string(evaluation::PriorityClassName(priorityClass));
}

evaluation::TurnaroundTargets HostTurnaroundTargets() {
  evaluation::TurnaroundTargets targets;
  // The index pairs kPriorityClasses[i] with seconds[i], so both must list the classes in the same
  // order.
  for (std::size_t i = 0; i < targets.seconds.size(); ++i) {
    const std::string name = TargetSettingName(evaluation::kPriorityClasses[i]);
    const auto text = env::HostSetting(name);
    // An unset setting, or one that parses into seconds[i], needs nothing more. A bad one is
    // warned about, with the value the class keeps.
    if (!text || evaluation::ParseTargetDuration(*text, targets.seconds[i])) continue;
    env::Warn(env::GetText(env::kTextBadTargetSetting, {name, *text, exports::FormatTarget(targets.seconds[i])}));
  }
  return targets;
}

}  // namespace ovr::plugin
