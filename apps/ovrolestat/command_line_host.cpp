// The command line host.
#include "command_line_host.h"

#include "env/diagnostics.h"
#include "ovpi/action_names.h"
#include "platform/ole_date.h"
#include "platform/text.h"

#include <unistd.h>

#include <iostream>

namespace ovr::cli {

CommandLineHost::CommandLineHost(HostAnswers answers, bool showProgress, const std::string& traceFile)
    : answers_(std::move(answers)), showProgress_(showProgress), terminal_(::isatty(STDERR_FILENO) == 1) {
  if (!traceFile.empty()) {
    trace_.open(traceFile, std::ios::app | std::ios::binary);
    traceFailed_ = !trace_;
  }
}

void CommandLineHost::ExecuteAction(const std::shared_ptr<ovpi::icPlugin>&, std::string_view actionName,
                                    ovpi::Parameters& parameters, std::string& result) {
  result.clear();
  auto text = [&](std::size_t index) {
    return index < parameters.size() && std::holds_alternative<std::string>(parameters[index])
               ? std::get<std::string>(parameters[index])
               : std::string();
  };
  if (actionName == ovpi::kGetLanguage) {
    result = std::to_string(answers_.language);
  } else if (actionName == ovpi::kGetSubLanguage) {
    result = std::to_string(answers_.subLanguage);
  } else if (actionName == ovpi::kGetNetworkOVMCFFile) {
    result = answers_.networkOVMCFFile;
  } else if (actionName == ovpi::kGetLocalINIFile) {
    result = answers_.localIniFile;
  } else if (actionName == ovpi::kGetDirectory) {
    const std::int32_t code = !parameters.empty() && std::holds_alternative<std::int32_t>(parameters[0])
                                  ? std::get<std::int32_t>(parameters[0])
                                  : 0;
    if (code == ovpi::kDirectoryDictationTree) result = answers_.dictationTree;
    if (code == ovpi::kDirectoryOutput) result = answers_.outputDirectory;
  } else if (actionName == ovpi::kProgressInit) {
    ShowProgress(text(3));
  } else if (actionName == ovpi::kProgressText) {
    ShowProgress(text(0));
  } else if (actionName == ovpi::kProgressClear) {
    if (showProgress_ && terminal_ && lineOpen_) std::cerr << "\r\033[K" << std::flush;
    lineOpen_ = false;
  }
  if (trace_) WriteTrace(std::string("action ") + std::string(actionName), nullptr);
}

void CommandLineHost::ShowProgress(const std::string& text) {
  if (!showProgress_) return;
  // The text names directories of the tree: a CR or LF in one must not break the line.
  const std::string line = platform::TerminalSafe(text);
  if (terminal_) {
    std::cerr << "\r\033[K" << line << std::flush;
    lineOpen_ = true;
  } else {
    std::cerr << line << '\n';
  }
}

void CommandLineHost::EndProgressLine() {
  if (showProgress_ && terminal_ && lineOpen_) std::cerr << "\r\033[K" << std::flush;
  lineOpen_ = false;
}

void CommandLineHost::WriteTrace(std::string_view text, const std::shared_ptr<ovpi::icPlugin>&) {
  if (!trace_) return;
  trace_ << env::FormatTimestamp(platform::OleDate::Now()) << " " << text << '\n' << std::flush;
}

void CommandLineHost::PlugInControlFailed(std::string_view plugInName) {
  WriteTrace("control of " + std::string(plugInName) + " failed", nullptr);
}

}  // namespace ovr::cli
