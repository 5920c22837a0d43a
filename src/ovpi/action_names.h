// The names of the host actions a plug-in sends, and the directory codes of "PI_GetDirectory".
#pragma once

#include <cstdint>
#include <string_view>

namespace ovpi {

inline constexpr std::string_view kGetLanguage = "PI_GetLanguage";
inline constexpr std::string_view kGetSubLanguage = "PI_GetSubLanguage";
inline constexpr std::string_view kGetNetworkOVMCFFile = "PI_GetNetworkOVMCFFile";
inline constexpr std::string_view kGetLocalINIFile = "PI_GetLocalINIFile";
inline constexpr std::string_view kGetDirectory = "PI_GetDirectory";
// A named setting of the host, for what a plug-in lets the host's user choose: the parameter is
// the setting's name as a text, the result its value; empty for a name the host does not know
// (or an empty one), and then the plug-in keeps its own default.
inline constexpr std::string_view kGetSetting = "PI_GetSetting";
inline constexpr std::string_view kProgressInit = "PI_ProgressInit";
inline constexpr std::string_view kProgressText = "PI_ProgressText";
inline constexpr std::string_view kProgressClear = "PI_ProgressClear";
inline constexpr std::string_view kProgressValue = "PI_ProgressValue";
inline constexpr std::string_view kProgressTextAlignment = "PI_ProgressTextAlignment";
// Opens a page the plug-in wrote in the host's output directory, in the user's default
// browser; the parameter is the page's path, the result "1" when it was opened.
inline constexpr std::string_view kOpenDocument = "PI_OpenDocument";
// Tells the host that the plug-in wrote a document (a report) and showed it, so that the host
// can tell the user where it lies; the parameter is the document's path, the result empty.
inline constexpr std::string_view kDocumentWritten = "PI_DocumentWritten";

// The start of a trace line that carries a warning for the user: a host may show the rest of
// the line besides tracing it.
inline constexpr std::string_view kWarningTracePrefix = "WARNING: ";

inline constexpr std::int32_t kDirectoryDictationTree = 204;
inline constexpr std::int32_t kDirectoryOutput = 32;

}  // namespace ovpi
