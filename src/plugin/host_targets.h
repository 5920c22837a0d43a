// The turnaround targets a host's user set, asked of the host through the settings route: one
// setting per priority class, "Targets/normal", "Targets/high", "Targets/deadline",
// "Targets/urgent" and "Targets/blocked" (ovhost answers them from its [Targets] section).
#pragma once

#include "evaluation/turnaround_targets.h"

#include <string>
#include <string_view>

namespace ovr::plugin {

inline constexpr std::string_view kTargetsSettingPrefix = "Targets/";

// The name of the host setting of a class's target ("Targets/urgent").
std::string TargetSettingName(evaluation::PriorityClass priorityClass);

// The defaults, with each class the host sets taken from it. A value that is not a target is
// named in a warning (the host shows it, as ovhost in its status bar), and the class keeps its
// default.
evaluation::TurnaroundTargets HostTurnaroundTargets();

}  // namespace ovr::plugin
