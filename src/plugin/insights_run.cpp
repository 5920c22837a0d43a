// The insights run every host shares.
#include "plugin/insights_run.h"

#include "env/diagnostics.h"
#include "env/failure_causes.h"
#include "env/file_helpers.h"
#include "env/language.h"
#include "env/progress.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "export/insights_page.h"
#include "logs/clsLogFiles.h"
#include "logs/dictation_enums.h"
#include "logs/path_text.h"
#include "platform/date_time_text.h"
#include "platform/file_system.h"
#include "platform/regional_settings.h"
#include "platform/text.h"
#include "plugin/run_checks.h"
#include "plugin/run_lock.h"

#include <new>

namespace ovr::plugin {
namespace {

using platform::message_box::kIconExclamation;

std::string InsightsTitle(std::int32_t evaluationType, const platform::OleDate& now) {
  return env::GetText(env::kTextInsightsTitle, {KindText(evaluationType), platform::FormatShortDateTime(now)});
}

// The figures of the period's records, the records let go as soon as they are counted. No
// value when the search could not search the tree; `failure` then says why.
std::optional<evaluation::Insights> Collect(const InsightsRequest& request, const std::string& logRoot,
                                            const platform::OleDate& now, std::int32_t& logFiles,
                                            std::string& failure) {
  logs::clsLogFiles records;
  records.FindLogFiles(request.evaluationType, request.period.start, request.period.end, logRoot);
  if (const auto& lost = records.Failure()) {
    failure = logs::DescribeSearchFailure(*lost);
    return std::nullopt;
  }
  logFiles = records.Count();
  env::ProgressText("Create Output Data...");
  // By typist without circulation only finished dictations leave a log to search.
  const bool backlogApplies = request.evaluationType == logs::etByAuthor || env::Startup().WithCirculate;
  return evaluation::ComputeInsights(records, request.evaluationType, request.period.start, request.period.end,
                                     request.criteria, now, platform::CurrentRegionalSettings().firstDayOfWeek,
                                     backlogApplies);
}

}  // namespace

InsightsOutcome RunInsights(const InsightsRequest& request, const RunDirectories& directories,
                            platform::WindowHandle owner,
                            const std::function<bool(const std::string& question)>& confirmReplace) {
  InsightsOutcome result;
  auto tell = [owner](const std::string& text) { env::ShowMessage(text, kIconExclamation, {}, owner); };
  if (request.writePage && !env::EnsureDirectory(directories.output)) {
    tell(env::GetText(env::kTextDirectoryNotCreated, {directories.output}));
    result.outcome = RunOutcome::OutputDirectoryFailed;
    return result;
  }
  env::ProgressInit(0, 1, 0, "Initialize...");
  ProgressClearGuard progress;
  auto stop = [&](RunOutcome outcome, const std::optional<std::string>& message) {
    progress.Clear();
    if (message) tell(*message);
    result.outcome = outcome;
    return result;
  };

  const EvaluationPeriod& period = request.period;
  if (period.start > period.end) return stop(RunOutcome::PeriodInverted, env::GetText(env::kTextPeriodInverted));
  if (request.writePage) {
    const std::string trimmed(platform::TrimBlanks(request.name));
    const std::string name =
        trimmed.empty() ? DefaultInsightsName(request.evaluationType, period.start, period.end) : trimmed;
    const std::string baseName = logs::GetFileName(name, false);
    RunDirectories pageDirectories = directories;
    pageDirectories.longestExtension = ".html";
    if (const auto refusal = NameRefusal(name, baseName, pageDirectories)) {
      return stop(RunOutcome::NameRefused, *refusal);
    }
    result.pagePath = directories.output + baseName + ".html";
  }
  const std::string logRoot = directories.dictationTree + "_Log" + "/";
  if (const auto refusal = LogRootRefusal(logRoot)) return stop(RunOutcome::LogRootMissing, *refusal);
  platform::FileLock pageLock;
  if (request.writePage) {
    pageLock = ClaimOutputName(directories.output, logs::GetFileName(result.pagePath, false), result.pagePath);
  }
  if (request.writePage && platform::IdentityOf(result.pagePath) &&
      !confirmReplace(env::GetText(env::kTextReplaceFile, {result.pagePath}))) {
    return stop(RunOutcome::ReplaceDeclined, std::nullopt);
  }

  const platform::OleDate now = platform::OleDate::Now();
  result.title = InsightsTitle(request.evaluationType, now);
  result.subTitle = BuildSubTitle(period) + evaluation::DescribeCriteria(request.criteria, evaluation::NameForm::Plain);
  try {
    std::string failure;
    result.insights = Collect(request, logRoot, now, result.logFiles, failure);
    if (!result.insights) {
      return stop(RunOutcome::EvaluationFailed, env::GetText(env::kTextEvaluationFailedBecause, {failure}));
    }
    if (request.writePage) {
      env::ProgressText("Write HTML-File...");
      const std::string page =
          exports::BuildInsightsPage(*result.insights, {result.title, result.subTitle, request.languageTag});
      std::error_code error;
      if (!platform::WriteFileAtomically(result.pagePath, page, error)) {
        return stop(RunOutcome::EvaluationFailed,
                    env::GetText(env::kTextCannotBeWritten, {result.pagePath, env::DescribeCause(error)}));
      }
    }
  } catch (const std::bad_alloc&) {
    result.insights.reset();
    return stop(RunOutcome::EvaluationFailed,
                env::GetText(env::kTextEvaluationFailedBecause,
                             {env::DescribeCause(std::make_error_code(std::errc::not_enough_memory))}));
  }
  progress.Clear();
  result.outcome = RunOutcome::Shown;
  return result;
}

}  // namespace ovr::plugin
