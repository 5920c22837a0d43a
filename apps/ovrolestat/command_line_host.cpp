// The command line host.
#include "command_line_host.h"

#include "env/diagnostics.h"
#include "ovpi/action_names.h"
#include "platform/ole_date.h"
#include "platform/text.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace ovr::cli {

// messages_ takes progress.stream before the body moves progress into progress_, so warnings keep
// a stream even when showProgress is false.
CommandLineHost::CommandLineHost(HostAnswers answers, bool showProgress, const std::string& traceFile,
                                 ProgressDevice progress)
    : answers_(std::move(answers)), messages_(progress.stream) {
  if (showProgress) progress_.emplace(std::move(progress));
  if (!traceFile.empty()) OpenTrace(traceFile);
}

// Opened without waiting, so that a FIFO nobody reads fails at once instead of hanging; then
// written to as any file, so that /dev/stderr and a FIFO with a reader still take every line.
void CommandLineHost::OpenTrace(const std::string& traceFile) {
  // A FIFO without a reader makes a nonblocking write-only open fail at once, and the failure
  // lands in traceError_ for the caller to report.
  const int descriptor = ::open(traceFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    traceError_ = std::strerror(errno);
    return;
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  // If fdopen fails, the descriptor is not owned by any FILE, so it is closed by hand.
  trace_.reset(::fdopen(descriptor, "a"));
  if (!trace_) {
    traceError_ = std::strerror(errno);
    ::close(descriptor);
  }
}

// Each action name the host does not know is answered with an empty result, because result is
// cleared first. The text lambda yields the parameter at an index when it is a string, otherwise
// an empty string, so missing or mistyped parameters never throw.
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
    // A missing or non-integer first parameter counts as code 0, which matches neither directory
    // and leaves the result empty.
    const std::int32_t code = !parameters.empty() && std::holds_alternative<std::int32_t>(parameters[0])
                                  ? std::get<std::int32_t>(parameters[0])
                                  : 0;
    if (code == ovpi::kDirectoryDictationTree) result = answers_.dictationTree;
    if (code == ovpi::kDirectoryOutput) result = answers_.outputDirectory;
  } else if (actionName == ovpi::kGetSetting) {
    if (const auto found = answers_.settings.find(text(0)); found != answers_.settings.end()) result = found->second;
  } else if (actionName == ovpi::kProgressInit) {
    if (progress_) {
      progress_->StartRun();
      // The fourth parameter of the init action is its first text; StartRun comes first so the run
      // starts fresh.
      progress_->Show(text(3));
    }
  } else if (actionName == ovpi::kProgressText) {
    if (progress_) progress_->Show(text(0));
  } else if (actionName == ovpi::kProgressClear) {
    EndProgressLine();
  }
  // Only the action's name is traced, after it has been answered, for every action including
  // unknown ones.
  if (trace_) WriteTrace(std::string("action ") + std::string(actionName), nullptr);
}

void CommandLineHost::EndProgressLine() {
  if (progress_) progress_->EndLine();
}

void CommandLineHost::WriteTrace(std::string_view text, const std::shared_ptr<ovpi::icPlugin>&) {
  // The progress line is ended first so the warning does not land in the middle of an updating
  // line.
  if (text.starts_with(ovpi::kWarningTracePrefix)) {
    // A warning is for the user, with or without a trace file.
    EndProgressLine();
    *messages_ << "ovrolestat: warning: " << platform::TerminalSafe(text.substr(ovpi::kWarningTracePrefix.size()))
               << '\n' << std::flush;
  }
  if (!trace_) return;
  // Each line is flushed at once so the file holds everything written up to an abrupt end.
  const std::string line = env::FormatTimestamp(platform::OleDate::Now()) + " " + std::string(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), trace_.get());
  std::fflush(trace_.get());
}

void CommandLineHost::PlugInControlFailed(std::string_view plugInName) {
  WriteTrace("control of " + std::string(plugInName) + " failed", nullptr);
}

}  // namespace ovr::cli
