// The practice's name at the top of every page we write: a setting the hosts give through the
// settings route (ovhost's [PlugIn] key "Organisation", ovrolestat's --organisation), checked
// once here so that the report's page, the insights' page and the pane show it alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ovr::exports {

// The host setting that names the practice.
inline constexpr std::string_view kOrganisationSetting = "Organisation";

// The name as the pages show it: without leading and trailing blanks; empty for a blank name.
// No value for a name that holds a control character (a tab, a line break, C0, DEL or C1) or
// is not UTF-8 text: such a name is refused, never shown in part.
std::optional<std::string> CleanOrganisation(std::string_view text);

// The name the host's user set, cleaned; empty when none is set. A name that is refused is
// named in a warning, and the pages show none.
std::string HostOrganisation();

}  // namespace ovr::exports
