// "ovrolestat evaluate".
#include "evaluate_command.h"

#include "command_line_host.h"
#include "env/application_only_plugin.h"
#include "env/configuration.h"
#include "env/diagnostics.h"
#include "env/file_helpers.h"
#include "env/language.h"
#include "env/startup_values.h"
#include "evaluation/report_rows.h"
#include "logs/dictation_enums.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/regional_settings.h"
#include "platform/report_renderer.h"
#include "platform/text.h"
#include "plugin/run_command.h"
#include "report_table.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>

namespace ovr::cli {
namespace {

namespace fs = std::filesystem;

std::string AbsoluteDirectory(const std::string& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path.empty() ? fs::path(".") : fs::path(path), error);
  return env::AddBackslash(absolute.lexically_normal().string());
}

// Asks on a terminal whether to replace the report; refuses anywhere else.
bool MayReplace(const std::string& question, bool yes) {
  if (yes) return true;
  if (::isatty(STDIN_FILENO) != 1 || ::isatty(STDERR_FILENO) != 1) {
    std::cerr << platform::TerminalSafeLines(question) << "\n"
              << "ovrolestat: the report exists; nothing was changed (use --yes to replace it)\n";
    return false;
  }
  std::cerr << platform::TerminalSafeLines(question) << " [y/N] " << std::flush;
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
  if (!host->TraceError().empty()) {
    throw CLI::ValidationError("--trace", "cannot open \"" + o.trace + "\" for appending: " + host->TraceError());
  }

  auto plugIn = std::make_shared<env::ApplicationOnlyPlugIn>();
  plugIn->ApplicationStart(host);
  auto& startup = env::Startup();
  startup.plugIn = plugIn;
  startup.networkOVMCFFile = answers.networkOVMCFFile;
  env::SetLanguage(answers.language, answers.subLanguage);
  startup.WithCirculate = o.withCirculate ? *o.withCirculate : env::ReadBoolSetting("ZA2000", "WithCirculate", false);
  return host;
}

// The command line's face of the run: the period, type and name come from the options, the
// question goes to the terminal, and the report is printed once the run is over.
class TerminalRunView : public plugin::RunView {
 public:
  TerminalRunView(CommandLineHost& host, plugin::EvaluationPeriod period, std::int32_t type, std::string name, bool yes)
      : host_(host), period_(std::move(period)), type_(type), name_(std::move(name)), yes_(yes) {}

  void BlankReport() override {}
  void ShowReport(const std::string&) override {}
  void setCopyEnabled(bool) override {}
  bool ConfirmReplace(const std::string& question) override {
    host_.EndProgressLine();
    return MayReplace(question, yes_);
  }
  platform::WindowHandle MessageOwner() override { return 0; }
  plugin::EvaluationPeriod ChosenPeriod() override { return period_; }
  std::int32_t ChosenEvaluationType() override { return type_; }
  std::string OutputFileName() override { return name_; }
  void setOutputFileName(const std::string& name) override { name_ = name; }

 private:
  CommandLineHost& host_;
  plugin::EvaluationPeriod period_;
  std::int32_t type_;
  std::string name_;
  bool yes_;
};

// NAME.html beside the report; false after saying why.
bool WriteHtml(const std::string& reportPath, const std::string& htmlPath) {
  std::string error;
  const auto html = platform::RenderReport(reportPath, error);
  if (!html) {
    std::cerr << "ovrolestat: " << error << "\n";
    return false;
  }
  std::error_code writeError;
  if (!platform::WriteFileAtomically(htmlPath, *html, writeError)) {
    std::cerr << "ovrolestat: cannot write " << htmlPath << ": " << writeError.message() << "\n";
    return false;
  }
  return true;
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
  const std::int32_t type = o.by == "author" ? logs::etByAuthor : logs::etByTypist;
  TerminalRunView view(*host, PeriodOf(o), type, o.name, o.yes);

  const plugin::RunResult run = plugin::RunEvaluation(view, {tree, out, o.html ? ".html" : ".xml"});
  if (run.outcome == plugin::RunOutcome::NameRefused) return kExitUsage;
  if (run.outcome != plugin::RunOutcome::Shown) return kExitFailed;

  const std::string base = run.reportPath.substr(0, run.reportPath.size() - std::string_view(".xml").size());
  const std::string htmlPath = base + ".html";
  const bool htmlWritten = o.html && WriteHtml(run.reportPath, htmlPath);
  if (!o.quiet) {
    std::string error;
    if (const auto rows = evaluation::ReadReportRows(run.reportPath, error)) {
      std::cout << FormatReportTable(*rows, type) << "\n";
    } else {
      std::cerr << "ovrolestat: " << error << "\n";
    }
  }
  std::cout << run.reportPath << "\n" << base + ".xsl" << "\n";
  if (htmlWritten) std::cout << htmlPath << "\n";
  return o.html && !htmlWritten ? kExitFailed : kExitWritten;
}

}  // namespace ovr::cli
