// "ovrolestat evaluate".
#include "evaluate_command.h"

#include "command_line_host.h"
#include "env/configuration.h"
#include "env/diagnostics.h"
#include "env/file_helpers.h"
#include "env/language.h"
#include "env/startup_values.h"
#include "evaluation/clsEvaluation.h"
#include "logs/dictation_enums.h"
#include "logs/path_text.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/regional_settings.h"
#include "platform/report_renderer.h"
#include "platform/report_rows.h"
#include "platform/text.h"
#include "plugin/application_only_plugin.h"
#include "plugin/progress.h"
#include "report_table.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>

namespace ovr::cli {
namespace {

namespace fs = std::filesystem;
using platform::message_box::kIconExclamation;
using platform::message_box::kIconInformation;

std::string AbsoluteDirectory(const std::string& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path.empty() ? fs::path(".") : fs::path(path), error);
  return env::AddBackslash(absolute.lexically_normal().string());
}

// Asks on a terminal whether to replace the report; refuses anywhere else.
bool MayReplace(const std::string& reportPath, bool yes) {
  if (yes) return true;
  const std::string question = env::GetText(20030, {reportPath});
  if (::isatty(STDIN_FILENO) != 1 || ::isatty(STDERR_FILENO) != 1) {
    std::cerr << question << "\n"
              << "ovrolestat: the report exists; nothing was changed (use --yes to replace it)\n";
    return false;
  }
  std::cerr << question << " [y/N] " << std::flush;
  std::string answer;
  std::getline(std::cin, answer);
  answer = platform::ToUpper(platform::TrimBlanks(answer));
  return answer == "Y" || answer == "YES" || answer == "J" || answer == "JA";
}

// Sets up the process as the control's start-up would: language, regional settings, the
// host's answers, the workflow setting.
std::shared_ptr<CommandLineHost> StartUp(const EvaluateOptions& o, const std::string& tree, const std::string& out) {
  if (!o.regional.empty()) platform::SetCurrentRegionalSettings(*platform::RegionalSettings::Named(o.regional));
  HostAnswers answers;
  if (!o.language.empty()) {
    const auto language = ParseLanguage(o.language);
    if (!language) throw CLI::ValidationError("--lang", "\"" + o.language + "\" is not ID or ID.SUB");
    answers.language = language->first;
    answers.subLanguage = language->second;
  } else {
    answers.language = LanguageOfProcessLocale();
  }
  answers.networkOVMCFFile = o.ovmcf;
  answers.dictationTree = tree;
  answers.outputDirectory = out;
  auto host = std::make_shared<CommandLineHost>(answers, !o.quiet, o.trace);
  if (host->TraceFailed()) throw CLI::ValidationError("--trace", "cannot open \"" + o.trace + "\" for appending");

  auto plugIn = std::make_shared<plugin::ApplicationOnlyPlugIn>();
  plugIn->ApplicationStart(host);
  auto& startup = env::Startup();
  startup.plugIn = plugIn;
  startup.networkOVMCFFile = answers.networkOVMCFFile;
  env::SetLanguage(answers.language, answers.subLanguage);
  startup.WithCirculate = o.withCirculate ? *o.withCirculate : env::ReadBoolSetting("ZA2000", "WithCirculate", false);
  return host;
}

}  // namespace

int RunEvaluate(const EvaluateOptions& o) {
  platform::SetMessageBoxService(std::make_shared<platform::StreamMessageBox>(std::cerr));
  const std::string tree = AbsoluteDirectory(o.tree);
  const std::string out = AbsoluteDirectory(o.out);
  const auto host = StartUp(o, tree, out);
  if (!env::CheckLanguageFile()) {
    env::ReportLanguageFileError();
    return kExitFailed;
  }
  env::Startup().caption = env::GetText(1000);
  const plugin::EvaluationPeriod period = PeriodOf(o);
  const std::int32_t type = o.by == "author" ? logs::etByAuthor : logs::etByTypist;

  if (!env::EnsureDirectory(out)) {
    env::ShowMessage(env::GetText(20004, {out}), kIconExclamation);
    return kExitFailed;
  }
  plugin::ProgressInit(0, 1, 0, "Initialize...");
  if (period.end < period.start) {
    plugin::ProgressClear();
    env::ShowMessage(env::GetText(19002), kIconExclamation);
    return kExitFailed;
  }
  const std::string title = plugin::BuildTitle(type, platform::OleDate::Now());
  const std::string name = o.name.empty() ? plugin::DefaultOutputName(type, period.start, period.end)
                                          : std::string(platform::TrimBlanks(o.name));
  const std::string baseName = logs::GetFileName(name, false);
  if (baseName.empty()) {
    plugin::ProgressClear();
    std::cerr << "ovrolestat: --name \"" << o.name << "\" leaves no file name\n";
    return kExitUsage;
  }
  const std::string reportPath = out + baseName + ".xml";
  const std::string logRoot = tree + "_Log" + "/";
  if (!env::DirExists(logRoot)) {
    plugin::ProgressClear();
    env::ShowMessage(env::GetText(20002, {logRoot}), kIconExclamation);
    return kExitFailed;
  }
  const auto before = platform::IdentityOf(reportPath);
  if (before) {
    host->EndProgressLine();
    if (!MayReplace(reportPath, o.yes)) {
      plugin::ProgressClear();
      return kExitFailed;
    }
  }

  evaluation::clsEvaluation run;
  run.setTitle(title);
  run.setSubTitle(plugin::BuildSubTitle(period));
  run.setNetDictationPath(tree);
  bool counted = false;
  try {
    counted = run.DoEvaluation(type, period.start, period.end, logRoot, reportPath);
  } catch (const std::exception& error) {
    plugin::ProgressClear();
    std::cerr << "ovrolestat: " << error.what() << "\n";
    return kExitFailed;
  }
  // A report that was there before and is unchanged was not written by this run.
  const auto after = platform::IdentityOf(reportPath);
  const bool written = after && (!before || !(*after == *before));
  if (!counted && !written) {
    plugin::ProgressClear();
    env::ShowMessage(env::GetText(19001), kIconInformation);
    return kExitFailed;
  }
  plugin::ProgressText("Show XML-file...");

  std::string htmlPath;
  int status = kExitWritten;
  if (o.html) {
    std::string error;
    const auto html = platform::RenderReport(reportPath, error);
    std::error_code writeError;
    htmlPath = out + baseName + ".html";
    if (!html) {
      std::cerr << "ovrolestat: " << error << "\n";
      htmlPath.clear();
      status = kExitFailed;
    } else if (!platform::WriteFileAtomically(htmlPath, *html, writeError)) {
      std::cerr << "ovrolestat: cannot write " << htmlPath << ": " << writeError.message() << "\n";
      htmlPath.clear();
      status = kExitFailed;
    }
  }
  plugin::ProgressClear();

  if (!o.quiet) {
    std::string error;
    if (const auto rows = platform::ReadReportRows(reportPath, error)) {
      std::cout << FormatReportTable(*rows, type) << "\n";
    } else {
      std::cerr << "ovrolestat: " << error << "\n";
    }
  }
  std::cout << reportPath << "\n" << out + baseName + ".xsl" << "\n";
  if (!htmlPath.empty()) std::cout << htmlPath << "\n";
  return status;
}

}  // namespace ovr::cli
