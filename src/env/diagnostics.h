// The error log, the message box and the time stamp of log lines.
#pragma once

#include "platform/message_box.h"
#include "platform/ole_date.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ovr::env {

// An error as the error log records it: the platform's number (0 when none was pending)
// and its description (may be empty).
struct ErrorInfo {
  std::int32_t number = 0;
  std::string description;
};

inline constexpr std::string_view kBuiltInTitle = "Auswertung SB/SK";
inline constexpr std::string_view kDefaultErrorLogName = "OVRoleStat_.log";

// Appends "timestamp - text" and CR LF to the error log in the log directory (the default
// file for an empty name). `newFile` deletes an existing file first. Never throws: a failure
// is shown in a message box; a log directory that cannot be made available drops the line.
void WriteErrorLog(std::string_view text, std::string_view fileName = {}, bool newFile = false);

// Logs "ERROR (number): procedure - message" and, when asked, shows it as well.
void LogError(const ErrorInfo& error, std::string_view procedureName, bool showMessage,
              std::string_view description = {}, std::string_view fileName = {},
              bool newFile = false);

// Shows a message box and returns the button pressed. An empty title is the application
// title, else "Auswertung SB/SK"; a box without owner is made topmost.
int ShowMessage(std::string_view text, std::uint32_t style, std::string_view title = {},
                platform::WindowHandle owner = 0);

// A plain box: OK only, no icon, the default title, no owner and not topmost.
int ShowPlainMessage(std::string_view text);

// Short date, one blank, long time, by the regional settings.
std::string FormatTimestamp(const platform::OleDate& value);

}  // namespace ovr::env
