// The command line host: answers the plug-in's actions from its options, draws progress on
// stderr (one updating line on a terminal, each phase once and at most a line a second
// otherwise), writes traces to a file and the warnings among them to stderr too.
#pragma once

#include "ovpi/interfaces.h"
#include "ovpi/language_ids.h"
#include "progress_line.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ovr::cli {

struct HostAnswers {
  std::int32_t language = ovpi::kEnglishLanguageId;
  std::int32_t subLanguage = 0;
  std::string networkOVMCFFile;
  std::string localIniFile;
  std::string dictationTree;    // with trailing separator
  std::string outputDirectory;  // with trailing separator
  // The plug-in's settings that the options give, by name ("PI_GetSetting"); a name not here
  // is answered with nothing, so that the plug-in's default holds.
  std::map<std::string, std::string, std::less<>> settings;
};

class CommandLineHost : public ovpi::cApplication,
                        public ovpi::IPlugInActions,
                        public std::enable_shared_from_this<CommandLineHost> {
 public:
  // Progress goes to `progress` unless showProgress is false; warnings go to its stream always.
  CommandLineHost(HostAnswers answers, bool showProgress, const std::string& traceFile,
                  ProgressDevice progress = ProgressDevice::StandardError());

  void ExecuteAction(const std::shared_ptr<ovpi::icPlugin>& sender, std::string_view actionName,
                     ovpi::Parameters& parameters, std::string& result) override;
  void WriteTrace(std::string_view text, const std::shared_ptr<ovpi::icPlugin>& sender) override;

  std::shared_ptr<ovpi::IPlugInActions> PlugInActions() override { return shared_from_this(); }
  std::shared_ptr<ovpi::EventSource> ApplicationEvents() override { return events_; }
  void PlugInControlFailed(std::string_view plugInName) override;

  // Why the trace file asked for could not be opened; empty when it could, or none was asked.
  const std::string& TraceError() const { return traceError_; }
  // Ends an updating progress line so that what follows starts on a line of its own.
  void EndProgressLine();

 private:
  void OpenTrace(const std::string& traceFile);

  HostAnswers answers_;
  std::ostream* messages_;
  std::optional<ProgressDrawing> progress_;  // none with --quiet
  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, CloseFile> trace_;
  std::string traceError_;
  std::shared_ptr<ovpi::EventSource> events_ = std::make_shared<ovpi::EventSource>();
};

}  // namespace ovr::cli
