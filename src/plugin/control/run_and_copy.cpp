// The control's commands: the run (through the run command every host shares) with the
// browser pane and buttons it drives, and the copy of the shown report to the clipboard.
#include "plugin/control/ctrlOVRoleStat.h"

#include "env/diagnostics.h"
#include "env/host_actions.h"
#include "env/language.h"
#include "env/plugin_startup.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "ovpi/action_names.h"
#include "plugin/control/report_pane.h"
#include "plugin/host_targets.h"
#include "plugin/insights_run.h"

#include <QPushButton>

namespace ovr::plugin {
namespace {

// How long the copy waits for the browser engine to make a command available after the page
// changed; it answers within milliseconds when it can.
constexpr int kCommandStateWaitMilliseconds = 3000;

// Enables the buttons again however the command ends.
class ReenableOnExit {
 public:
  explicit ReenableOnExit(std::initializer_list<QPushButton*> buttons) : buttons_(buttons) {
    for (auto* button : buttons_) button->setEnabled(false);
  }
  ~ReenableOnExit() {
    for (auto* button : buttons_) button->setEnabled(true);
  }
  ReenableOnExit(const ReenableOnExit&) = delete;
  ReenableOnExit& operator=(const ReenableOnExit&) = delete;

 private:
  std::vector<QPushButton*> buttons_;
};

}  // namespace

void ctrlOVRoleStat::cmdEvaluationOptions_Click(int index) {
  if (index == 0) {
    const ReenableOnExit buttons{cmdEvaluationOptions[0], cmdEvaluationOptions[1]};
    RunEvaluation();
  } else if (index == 1) {
    // The copy waits for the browser engine, serving the event loop meanwhile: no run may
    // start in the middle of it.
    const ReenableOnExit buttons{cmdEvaluationOptions[0], cmdEvaluationOptions[1]};
    CopyReport();
  }
}

void ctrlOVRoleStat::RunEvaluation() {
  const EvaluationPeriod period = ChosenPeriod();
  const logs::enumEvaluationType type = ChosenEvaluationType();
  const RunResult run = plugin::RunEvaluation(*this, {dictationTree_, outputDirectory_});
  if (run.outcome != RunOutcome::Shown) return;
  shownReport_ = ShownReport{run.reportPath, type, period.start, period.end};
  // The pane shows the report but not where it lies: the host tells the user.
  env::ExecuteHostAction(env::Startup().plugIn, ovpi::kDocumentWritten, {run.reportPath});
}

void ctrlOVRoleStat::ShowInsights() {
  const ReenableOnExit buttons{cmdEvaluationOptions[0], cmdEvaluationOptions[1]};
  InsightsRequest request;
  request.period = ChosenPeriod();
  request.evaluationType = ChosenEvaluationType();
  request.languageTag = env::LanguageTag(env::Startup().languageId);
  request.targets = HostTurnaroundTargets();
  const InsightsOutcome run = RunInsights(request, {dictationTree_, outputDirectory_, ".html"}, *this);
  if (run.outcome != RunOutcome::Shown) return;
  // The host opens the page; one that cannot is told where the page lies.
  if (env::ExecuteHostAction(env::Startup().plugIn, ovpi::kOpenDocument, {run.pagePath}) != "1") {
    env::ShowMessage(env::GetText(env::kTextPageNotOpened, {run.pagePath}), platform::message_box::kIconInformation, {},
                     MessageOwner());
  }
}

void ctrlOVRoleStat::BlankReport() {
  shownReport_.reset();
  wbEvaluation->Navigate("about:blank");
}

void ctrlOVRoleStat::ShowReport(const std::string& reportPath) { wbEvaluation->Navigate(reportPath); }

void ctrlOVRoleStat::setCopyEnabled(bool enabled) { cmdEvaluationOptions[1]->setEnabled(enabled); }

bool ctrlOVRoleStat::ConfirmReplace(const std::string&, const std::string& question) {
  return ConfirmInQuestionBox(question, MessageOwner());
}

platform::WindowHandle ctrlOVRoleStat::MessageOwner() { return reinterpret_cast<platform::WindowHandle>(this); }

void ctrlOVRoleStat::CopyReport() {
  using Command = ReportPane::Command;
  // Whether the command can run; when not, the user is told why and the copy stops.
  const auto ready = [this](Command command, std::string_view disabledMessage) {
    std::string error;
    const auto enabled = wbEvaluation->QueryCommandEnabled(command, error);
    if (!enabled) env::ShowPlainMessage("Copy command Error: " + error);
    else if (!*enabled) env::ShowPlainMessage(disabledMessage);
    return enabled.value_or(false);
  };
  // The copy button has the focus now; the page needs it back to select anything.
  wbEvaluation->FocusPage(kCommandStateWaitMilliseconds);
  if (!ready(Command::SelectAll, "Das Selektieren ist im Moment deaktiviert.")) return;
  wbEvaluation->ExecuteCommand(Command::SelectAll);
  wbEvaluation->WaitUntilEnabled(Command::Copy, kCommandStateWaitMilliseconds);
  if (!ready(Command::Copy, "Das Kopieren ist im Moment deaktiviert.")) return;
  wbEvaluation->ExecuteCommand(Command::Copy);
  std::string error;
  const auto clear = wbEvaluation->QueryCommandEnabled(Command::ClearSelection, error);
  if (clear && *clear) wbEvaluation->ExecuteCommand(Command::ClearSelection);
}

}  // namespace ovr::plugin
