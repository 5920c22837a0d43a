// Progress reporting through the host: the plug-in has no progress display of its own and
// sends the host's progress actions instead. Qt-free and built as a library of its own, so
// that the log search and the evaluation can report progress with one call each.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace ovr::plugin {

// Raised when progress is sent before the host gave the plug-in its reference, or when the
// host answers without an application or dispatcher.
class HostUnavailableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "PI_ProgressInit" with the three numbers in argument order, then the text.
void ProgressInit(std::int32_t first, std::int32_t second, std::int32_t third, std::string_view text);
// "PI_ProgressText" with the text.
void ProgressText(std::string_view text);
// "PI_ProgressClear" with an empty parameter list.
void ProgressClear();

}  // namespace ovr::plugin
