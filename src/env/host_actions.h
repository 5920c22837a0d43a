// Host actions as the plug-in sends them: through the dispatcher its plug-in reference's
// application hands out, fetched afresh on every call, with the plug-in reference as sender.
#pragma once

#include "ovpi/interfaces.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ovr::env {

// Raised when an action is sent without a plug-in reference (the host has not initialised the
// plug-in), when the host answers without an application or dispatcher, or when it answers a
// number that does not fit.
class HostUnavailableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Sends the action and gives the host's result text.
std::string ExecuteHostAction(const std::shared_ptr<ovpi::icPlugin>& plugIn, std::string_view actionName,
                              ovpi::Parameters parameters = {});

// Writes a line to the host's trace, with the plug-in reference as sender.
void WriteHostTrace(const std::shared_ptr<ovpi::icPlugin>& plugIn, std::string_view text);

// The numeric value of a result text as a 32-bit integer ("7" -> 7, "" -> 0, "9x" -> 9).
std::int32_t HostNumber(std::string_view resultText, std::string_view actionName);

}  // namespace ovr::env
