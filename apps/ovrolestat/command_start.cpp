// What both commands do first and say alike.
#include "command_start.h"

#include "command_output.h"
#include "env/application_only_plugin.h"
#include "env/diagnostics.h"
#include "env/failure_causes.h"
#include "env/file_helpers.h"
#include "env/language.h"
#include "env/plugin_startup.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "export/organisation.h"
#include "logs/requests_in_flight.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "plugin/run_checks.h"
#include "signal_cleanup.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <filesystem>
#include <iostream>

namespace ovr::cli {
namespace {

namespace fs = std::filesystem;

std::string AbsoluteDirectory(const std::string& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path.empty() ? fs::path(".") : fs::path(path), error);
  return env::AddBackslash(absolute.lexically_normal().string());
}

// What the host answers the plug-in: the language, the files and directories the options name.
HostAnswers AnswersOf(const RunOptions& o, const std::string& tree, const std::string& out) {
  HostAnswers answers;
  if (!o.language.empty()) {
    const auto language = ParseLanguage(o.language);
    if (!language) throw CLI::ValidationError("--lang", "\"" + o.language + "\" is not ID or ID.SUB");
    answers.language = language->first;
    answers.subLanguage = language->second;
  } else {
    answers.language = env::LanguageOfProcessLocale();
  }
  // A file named without a directory is the one in the current directory, as for every path
  // on this command line.
  answers.networkOVMCFFile = o.ovmcf.empty() ? std::string() : fs::absolute(o.ovmcf).lexically_normal().string();
  answers.dictationTree = tree;
  answers.outputDirectory = out;
  if (const auto requests = logs::ParseRequestsInFlight(o.requests)) {
    answers.settings[std::string(logs::kRequestsInFlightSetting)] = std::to_string(*requests);
  }
  if (const auto organisation = exports::CleanOrganisation(o.organisation); organisation && !organisation->empty()) {
    answers.settings[std::string(exports::kOrganisationSetting)] = *organisation;
  }
  return answers;
}

// The host that answers from the options, and the plug-in's start values it gives.
std::shared_ptr<CommandLineHost> ConnectHost(const RunOptions& o, const HostAnswers& answers) {
  auto host = std::make_shared<CommandLineHost>(answers, CommandOutput(o).ShowsProgress(), o.trace);
  if (!host->TraceError().empty()) {
    throw CLI::ValidationError("--trace", "cannot open \"" + o.trace + "\" for appending: " + host->TraceError());
  }
  auto plugIn = std::make_shared<env::ApplicationOnlyPlugIn>();
  plugIn->ApplicationStart(host);
  auto& startup = env::Startup();
  startup.plugIn = plugIn;
  startup.languageId = answers.language;
  startup.subLanguageId = answers.subLanguage;
  startup.networkOVMCFFile = answers.networkOVMCFFile;
  return host;
}

}  // namespace

bool StandardOutputWritten() {
  errno = 0;
  std::cout.flush();
  if (std::cout) return true;
  EndIfStdoutPipeClosed();
  const int cause = errno != 0 ? errno : EIO;
  Say(env::GetText(env::kTextCannotBeWritten,
                   {"stdout", env::DescribeCause(std::error_code(cause, std::generic_category()))}));
  return false;
}

std::optional<StartedRun> StartRun(const RunOptions& o, int& exitCode) {
  platform::SetMessageBoxService(std::make_shared<platform::StreamMessageBox>(std::cerr));
  StartedRun run;
  run.tree = AbsoluteDirectory(o.tree);
  run.out = AbsoluteDirectory(o.out);
  run.host = ConnectHost(o, AnswersOf(o, run.tree, run.out));
  const std::optional<std::string> regional = o.regional.empty() ? std::nullopt : std::optional(o.regional);
  if (!env::StartUp({o.withCirculate, regional})) {
    exitCode = kExitFailed;
    return std::nullopt;
  }
  run.evaluationType = o.by;
  run.period = PeriodOf(o);
  // A period that ends before it starts is a mistake in the options, told before any work.
  if (const auto refusal = plugin::PeriodRefusal(run.period)) {
    Say(*refusal);
    exitCode = kExitUsage;
    return std::nullopt;
  }
  return run;
}

}  // namespace ovr::cli
