// The run command every host shares.
#include "plugin/run_command.h"

#include "env/diagnostics.h"
#include "env/failure_causes.h"
#include "env/file_helpers.h"
#include "env/language.h"
#include "env/progress.h"
#include "env/text_ids.h"
#include "evaluation/clsEvaluation.h"
#include "evaluation/xml_report.h"
#include "logs/path_text.h"
#include "platform/file_system.h"
#include "platform/ole_date.h"
#include "platform/text.h"
#include "plugin/run_preflight.h"


namespace ovr::plugin {
namespace {

using platform::message_box::kIconExclamation;
using platform::message_box::kIconInformation;
using platform::message_box::kIconQuestion;
using platform::message_box::kIdYes;
using platform::message_box::kYesNo;

// The name as entered; a blank one takes the proposal, which the host shows from then on.
std::string ChosenName(RunView& view) {
  if (platform::TrimBlanks(view.OutputFileName()).empty()) BuildDefaultOutputName(view);
  return std::string(platform::TrimBlanks(view.OutputFileName()));
}

// The evaluation of the checked period into the checked report. Filters, where a host offers
// them, are named after the period.
evaluation::EvaluationResult Evaluate(evaluation::clsEvaluation& run, RunView& view, const RunDirectories& directories,
                                      const RunTarget& target, logs::enumEvaluationType type,
                                      const EvaluationPeriod& period) {
  run.setTitle(BuildTitle(type, platform::OleDate::Now()));
  const evaluation::RecordCriteria criteria = view.ChosenCriteria();
  run.setSubTitle(BuildSubTitle(period) + evaluation::DescribeCriteria(criteria));
  run.setCriteria_FinishedType(criteria.finishedType);
  run.setCriteria_Author(criteria.author);
  run.setCriteria_Typist(criteria.typist);
  run.setCriteria_Priority(criteria.priority);
  run.setNetDictationPath(directories.dictationTree);
  return run.Evaluate(type, period.start, period.end, target.logRoot, target.path);
}

// Why nothing can be shown: the cause, where the run knows it, goes into the message. A report
// that cannot be written is a fault of the output, not of the period: it is told as one.
RunStop EvaluationFailure(const evaluation::EvaluationResult& evaluated) {
  if (evaluated.ending == evaluation::EvaluationResult::Ending::ReportNotWritten) {
    return {RunOutcome::EvaluationFailed, evaluated.failure, kIconExclamation};
  }
  return {RunOutcome::EvaluationFailed,
          evaluated.failure.empty() ? env::GetText(env::kTextEvaluationFailed)
                                    : env::GetText(env::kTextEvaluationFailedBecause, {evaluated.failure}),
          kIconInformation};
}

}  // namespace

bool ConfirmInQuestionBox(const std::string& question, platform::WindowHandle owner) {
  return env::ShowMessage(question, kYesNo | kIconQuestion, {}, owner) == kIdYes;
}

void BuildDefaultOutputName(RunView& view) {
  const EvaluationPeriod period = view.ChosenPeriod();
  view.setOutputFileName(DefaultOutputName(view.ChosenEvaluationType(), period.start, period.end));
}

RunResult RunEvaluation(RunView& view, const RunDirectories& directories) {
  RunResult result;
  view.BlankReport();
  ProgressClearGuard progress;
  const EvaluationPeriod period = view.ChosenPeriod();
  PreflightResult checked =
      CheckBeforeRun({period, directories, ".xml", [&view] { return ChosenName(view); }}, view, progress);
  result.reportPath = checked.target.path;
  result.nameLock = checked.target.nameLock;
  if (checked.stopped) {
    result.outcome = *checked.stopped;
    return result;
  }

  evaluation::clsEvaluation run;
  const evaluation::EvaluationResult evaluated =
      Evaluate(run, view, directories, checked.target, view.ChosenEvaluationType(), period);
  result.counted = evaluated.counted;
  result.found = run.RecordsFound() > 0;
  // A report that was there before and is unchanged was not written by this run: an old
  // report survives a failed run and must not be shown as the new one.
  const auto after = platform::IdentityOf(result.reportPath);
  const auto& before = checked.target.before;
  const bool written = after && (!before || !(*after == *before));
  if (!result.counted && !written) {
    result.outcome = StopRun(EvaluationFailure(evaluated), view, progress);
    view.setCopyEnabled(false);
    return result;
  }
  env::ProgressText("Show XML-file...");
  view.ShowReport(result.reportPath);
  progress.Clear();
  view.setCopyEnabled(true);
  result.outcome = RunOutcome::Shown;
  return result;
}

}  // namespace ovr::plugin
