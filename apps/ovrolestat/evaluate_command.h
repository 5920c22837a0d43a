// "ovrolestat evaluate": one evaluation run from the options, as the control's run command
// does it, with the report printed as a table and the files written listed.
#pragma once

#include "command_start.h"
#include "options.h"

namespace ovr::cli {

int RunEvaluate(const RunOptions& options);

}  // namespace ovr::cli
