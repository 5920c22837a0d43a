// Renders a report as HTML through the stylesheet the report names, the way the browser pane
// and the command line host show it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ovr::platform {

// The HTML (UTF-8) that the report's stylesheet makes of it. The report names the stylesheet
// in an "xml:stylesheet" (old browser dialect, namespace "uri:xsl", read as XSLT 1.0) or
// "xml-stylesheet" instruction by a bare file name in the report's own directory. The
// stylesheet may not write files, create directories or reach the network. No value when
// the report or the stylesheet cannot be read or used; `error` then says why in one line
// naming the file.
std::optional<std::string> RenderReport(std::string_view xmlPath, std::string& error);

}  // namespace ovr::platform
