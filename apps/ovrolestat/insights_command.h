// "ovrolestat insights": the turnaround, the open backlog and the load over time of a period,
// as the desktop control's insights run makes them, printed as tables (or for programs) and,
// with --html, written as a page.
#pragma once

#include "command_start.h"
#include "options.h"

namespace ovr::cli {

int RunInsights(const RunOptions& options);

}  // namespace ovr::cli
