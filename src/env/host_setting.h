// A named setting the host's user chose, asked of the host with "PI_GetSetting": the way the
// plug-in reads what its hosts let their users set (ovhost from its settings file, the command
// line host from its options), without knowing how either keeps it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ovr::env {

// The host's text for the setting; no value when it is not set: an empty name or answer, a
// host that does not know the setting or the action, no host at all (the plug-in not
// initialised, a search run without one), or a host that fails to answer. Never throws for
// want of a host: a setting the host cannot give leaves the caller's default in force.
std::optional<std::string> HostSetting(std::string_view name);

}  // namespace ovr::env
