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
#include "plugin/run_checks.h"
#include "plugin/run_lock.h"

#include <algorithm>
#include <optional>

namespace ovr::plugin {
namespace {

using platform::message_box::kIconExclamation;
using platform::message_box::kIconInformation;
using platform::message_box::kIconQuestion;
using platform::message_box::kIdYes;
using platform::message_box::kYesNo;

int ShowRunMessage(RunView& view, const std::string& text, std::uint32_t style) {
  return env::ShowMessage(text, style, {}, view.MessageOwner());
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
  if (!env::EnsureDirectory(directories.output)) {
    ShowRunMessage(view, env::GetText(env::kTextDirectoryNotCreated, {directories.output}), kIconExclamation);
    result.outcome = RunOutcome::OutputDirectoryFailed;
    return result;
  }
  env::ProgressInit(0, 1, 0, "Initialize...");
  ProgressClearGuard progress;
  auto stop = [&](RunOutcome outcome, std::optional<std::string> message, std::uint32_t style) {
    progress.Clear();
    if (message) ShowRunMessage(view, *message, style);
    result.outcome = outcome;
    return result;
  };

  evaluation::clsEvaluation run;
  const EvaluationPeriod period = view.ChosenPeriod();
  if (period.start > period.end) {
    return stop(RunOutcome::PeriodInverted, env::GetText(env::kTextPeriodInverted), kIconExclamation);
  }
  const std::int32_t type = view.ChosenEvaluationType();
  const std::string title = BuildTitle(type, platform::OleDate::Now());
  if (platform::TrimBlanks(view.OutputFileName()).empty()) BuildDefaultOutputName(view);
  const std::string name(platform::TrimBlanks(view.OutputFileName()));
  const std::string baseName = logs::GetFileName(name, false);
  if (const auto refusal = NameRefusal(name, baseName, directories)) {
    return stop(RunOutcome::NameRefused, *refusal, kIconExclamation);
  }
  result.reportPath = directories.output + baseName + ".xml";
  const std::string logRoot = directories.dictationTree + "_Log" + "/";
  if (const auto refusal = LogRootRefusal(logRoot)) return stop(RunOutcome::LogRootMissing, *refusal, kIconExclamation);
  result.nameLock = std::make_shared<platform::FileLock>(ClaimOutputName(directories.output, baseName, result.reportPath));
  const auto before = platform::IdentityOf(result.reportPath);
  if (before && !view.ConfirmReplace(env::GetText(env::kTextReplaceFile, {result.reportPath}))) {
    return stop(RunOutcome::ReplaceDeclined, std::nullopt, 0);
  }

  run.setTitle(title);
  // Filters, where a host offers them, are named after the period.
  const evaluation::RecordCriteria criteria = view.ChosenCriteria();
  run.setSubTitle(BuildSubTitle(period) + evaluation::DescribeCriteria(criteria));
  run.setCriteria_FinishedType(criteria.finishedType);
  run.setCriteria_Author(criteria.author);
  run.setCriteria_Typist(criteria.typist);
  run.setCriteria_Priority(criteria.priority);
  run.setNetDictationPath(directories.dictationTree);
  const bool counted = run.DoEvaluation(type, period.start, period.end, logRoot, result.reportPath);
  result.counted = counted;
  result.found = run.RecordsFound() > 0;
  // A report that was there before and is unchanged was not written by this run: an old
  // report survives a failed run and must not be shown as the new one.
  const auto after = platform::IdentityOf(result.reportPath);
  const bool written = after && (!before || !(*after == *before));
  if (!counted && !written) {
    // The cause, where the run knows it, goes into the message.
    const std::string& reason = run.FailureReason();
    stop(RunOutcome::EvaluationFailed,
         reason.empty() ? env::GetText(env::kTextEvaluationFailed)
                        : env::GetText(env::kTextEvaluationFailedBecause, {reason}),
         kIconInformation);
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
