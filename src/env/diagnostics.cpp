// The error log, the message box and the time stamp of log lines.
#include "env/diagnostics.h"

#include "env/directories.h"
#include "env/file_helpers.h"
#include "env/startup_values.h"
#include "platform/code_page.h"
#include "platform/date_time_text.h"
#include "platform/file_system.h"

#include <exception>

namespace ovr::env {

void WriteErrorLog(std::string_view text, std::string_view fileName, bool newFile) {
  const std::string logDirectory = GetDirectory(kLogDirectory);
  // When the log directory is empty, EnsureDirectory("") fails and the line is dropped silently.
  if (!EnsureDirectory(logDirectory)) return;
  const std::string target = logDirectory + std::string(fileName.empty() ? kDefaultErrorLogName : fileName);
  std::string line = FormatTimestamp(platform::OleDate::Now());
  line.append(" - ").append(text);
  // Failures are reported with the error's number and message and the target path, so the user can
  // find the file that could not be written.
  const auto reportFailure = [&target](const std::error_code& error) {
    ShowMessage("ERROR (" + std::to_string(error.value()) + "): WriteErrorLog - " + error.message() +
                    "\r\n\r\n(Log file: " + target + ")",
                platform::message_box::kIconInformation);
  };
  std::error_code error;
  // A new log that cannot replace the old one is a failed write: appending to the old lines
  // would pass them off as the new log.
  if (newFile && FileExists(target) && !platform::RemoveFile(target, error)) {
    reportFailure(error);
    return;
  }
  // Only the line is encoded to the system code page. CR LF is appended after encoding.
  if (!platform::AppendToFile(target, platform::SystemCodePage().Encode(line) + "\r\n", error)) reportFailure(error);
}

void LogError(const ErrorInfo& error, std::string_view procedureName, bool showMessage,
              std::string_view description, std::string_view fileName, bool newFile) {
  try {
    // The message text is chosen in order: the description argument, then the error's own
    // description, then "<Unknown>". Number 53, procedure "Load" and description "File not found"
    // give "ERROR (53): Load - File not found".
    std::string message(description);
    if (message.empty()) message = error.description;
    if (message.empty()) message = "<Unknown>";
    if (!procedureName.empty()) message = std::string(procedureName) + " - " + message;
    const std::string text = "ERROR (" + std::to_string(error.number) + "): " + message;
    WriteErrorLog(text, fileName, newFile);
    if (showMessage) ShowMessage(text, platform::message_box::kIconExclamation);
  } catch (const std::exception& failure) {
    ShowMessage(std::string("ERROR (0): WriteErrorLog - ") + failure.what(),
                platform::message_box::kIconInformation);
  }
}

namespace {
// The title is chosen in order: the explicit title, then the start-up caption, then the built-in
// title.
std::string TitleOrDefault(std::string_view title) {
  if (!title.empty()) return std::string(title);
  if (!Startup().caption.empty()) return Startup().caption;
  return std::string(kBuiltInTitle);
}
}  // namespace

int ShowMessage(std::string_view text, std::uint32_t style, std::string_view title,
                platform::WindowHandle owner) {
  // Topmost is added only when there is no owner window, so an unowned box is not hidden behind
  // other windows.
  if (owner == 0) style |= platform::message_box::kTopmost;
  return platform::CurrentMessageBoxService().show(text, TitleOrDefault(title), style, owner);
}

int ShowPlainMessage(std::string_view text) {
  // ShowPlainMessage skips ShowMessage, so no topmost flag is added even though it has no owner.
  return platform::CurrentMessageBoxService().show(text, TitleOrDefault({}), platform::message_box::kOk, 0);
}

std::string FormatTimestamp(const platform::OleDate& value) {
  return platform::FormatShortDate(value) + " " + platform::FormatLongTime(value);
}

}  // namespace ovr::env
