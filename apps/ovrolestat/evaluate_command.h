// "ovrolestat evaluate": one evaluation run from the options, as the control's run command
// does it, with the report printed as a table and the files written listed.
#pragma once

#include "options.h"

namespace ovr::cli {

inline constexpr int kExitWritten = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

int RunEvaluate(const RunOptions& options);

}  // namespace ovr::cli
