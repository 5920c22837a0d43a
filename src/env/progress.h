// Progress reporting through the host: the plug-in has no progress display of its own and
// sends the host's progress actions instead, so that the log search, the evaluation and the
// run command can report progress with one call each. Each call fails with
// HostUnavailableError (env/host_actions.h) when there is no host to send to.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovr::env {

// "PI_ProgressInit" with the three numbers in argument order, then the text. A run starts
// with it, so warnings given before may be given again.
void ProgressInit(std::int32_t first, std::int32_t second, std::int32_t third, std::string_view text);
// "PI_ProgressText" with the text.
void ProgressText(std::string_view text);
// "PI_ProgressClear" with an empty parameter list.
void ProgressClear();

}  // namespace ovr::env
