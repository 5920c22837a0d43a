// The insights run every host shares.
#include "plugin/insights_run.h"

#include "env/diagnostics.h"
#include "env/failure_causes.h"
#include "env/file_helpers.h"
#include "env/language.h"
#include "env/progress.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "evaluation/period_comparison.h"
#include "export/insights_page.h"
#include "export/organisation.h"
#include "logs/clsLogFiles.h"
#include "logs/dictation_enums.h"
#include "logs/first_log_day.h"
#include "logs/path_text.h"
#include "platform/date_time_text.h"
#include "platform/file_system.h"
#include "platform/regional_settings.h"
#include "platform/text.h"
#include "plugin/compared_period.h"
#include "plugin/run_preflight.h"

#include <new>

namespace ovr::plugin {
namespace {

std::string InsightsTitle(logs::enumEvaluationType evaluationType, const platform::OleDate& now) {
  return env::GetText(env::kTextInsightsTitle, {KindText(evaluationType), platform::FormatShortDateTime(now)});
}

// The figures of the period's records, the records let go as soon as they are counted; the
// number of log files found before the criteria. Why not, when the search could not search
// the tree.
struct Collected {
  std::optional<evaluation::Insights> insights;
  std::int32_t logFiles = 0;
  std::string failure;
};

// The summary of the period compared with this one, beside this period's: from a second log
// search with the same criteria, or "no data" when that period lies wholly before the tree's
// first day. Why not, when a search could not search the tree: then the run fails, as it does
// when the search of the period itself fails.
std::optional<std::string> AddComparison(const InsightsRequest& request, const std::string& logRoot,
                                         const evaluation::InsightsOptions& options, evaluation::Insights& insights) {
  const std::optional<EvaluationPeriod> compared = ComparedPeriod(request.period, request.compareWith);
  if (!compared) return std::nullopt;
  evaluation::PeriodComparison comparison;
  comparison.compareWith = request.compareWith;
  comparison.previousFrom = compared->start;
  comparison.previousTo = compared->end;
  comparison.previousLabel = PeriodLabel(*compared);
  comparison.current = evaluation::SummaryOf(insights);
  const logs::FirstLogDayFound first = logs::FindFirstLogDay(logRoot);
  if (first.failure) return logs::DescribeSearchFailure(*first.failure);
  comparison.noData = !first.day || compared->end < *first.day;
  if (!comparison.noData) {
    logs::clsLogFiles records;
    records.FindLogFiles(request.evaluationType, compared->start, compared->end, logRoot);
    if (const auto& lost = records.Failure()) return logs::DescribeSearchFailure(*lost);
    // Figured as this period is, so that both summaries follow the same rules; its backlog and
    // overdue list are not shown.
    evaluation::InsightsOptions previousOptions = options;
    previousOptions.backlogApplies = false;
    comparison.previous = evaluation::SummaryOf(evaluation::ComputeInsights(
        records, request.evaluationType, compared->start, compared->end, request.criteria, previousOptions));
  }
  insights.comparison = std::move(comparison);
  return std::nullopt;
}

Collected Collect(const InsightsRequest& request, const std::string& logRoot, const platform::OleDate& now) {
  Collected collected;
  logs::clsLogFiles records;
  records.FindLogFiles(request.evaluationType, request.period.start, request.period.end, logRoot);
  if (const auto& lost = records.Failure()) {
    collected.failure = logs::DescribeSearchFailure(*lost);
    return collected;
  }
  collected.logFiles = records.Count();
  env::ProgressText("Create Output Data...");
  // By typist without circulation only finished dictations leave a log to search.
  const bool backlogApplies = request.evaluationType == logs::etByAuthor || env::Startup().WithCirculate;
  const evaluation::InsightsOptions options{now, platform::CurrentRegionalSettings().firstDayOfWeek, backlogApplies,
                                            request.targets};
  collected.insights = evaluation::ComputeInsights(records, request.evaluationType, request.period.start,
                                                   request.period.end, request.criteria, options);
  records.RemoveAll();  // the period before is searched with this period's records let go
  if (auto failure = AddComparison(request, logRoot, options, *collected.insights)) {
    collected.insights.reset();
    collected.failure = std::move(*failure);
  }
  return collected;
}

// The page beside the reports; why not, when it cannot be written.
std::optional<RunStop> WritePage(const InsightsRequest& request, const InsightsOutcome& result) {
  env::ProgressText("Write HTML-File...");
  const std::string page =
      exports::BuildInsightsPage(*result.insights, {result.title, result.subTitle, request.languageTag,
                                                    exports::HostOrganisation()});
  std::error_code error;
  if (platform::WriteFileAtomically(result.pagePath, page, error)) return std::nullopt;
  return RunStop{RunOutcome::EvaluationFailed,
                 env::GetText(env::kTextCannotBeWritten, {result.pagePath, env::DescribeCause(error)})};
}

// The figures, and the page where one is asked for; why not, when the run fails.
std::optional<RunStop> Compute(const InsightsRequest& request, const std::string& logRoot, InsightsOutcome& result) {
  const platform::OleDate now = platform::OleDate::Now();
  result.title = InsightsTitle(request.evaluationType, now);
  result.subTitle =
      BuildSubTitle(request.period) + evaluation::DescribeCriteria(request.criteria, evaluation::NameForm::Plain);
  try {
    Collected collected = Collect(request, logRoot, now);
    result.logFiles = collected.logFiles;
    if (!collected.insights) {
      return RunStop{RunOutcome::EvaluationFailed, env::GetText(env::kTextEvaluationFailedBecause, {collected.failure})};
    }
    result.insights = std::move(collected.insights);
    return request.writePage ? WritePage(request, result) : std::nullopt;
  } catch (const std::bad_alloc&) {
    return RunStop{RunOutcome::EvaluationFailed,
                   env::GetText(env::kTextEvaluationFailedBecause,
                                {env::DescribeCause(std::make_error_code(std::errc::not_enough_memory))})};
  }
}

// The page's name as given, or the proposal for a blank one.
std::string PageName(const InsightsRequest& request) {
  const std::string trimmed(platform::TrimBlanks(request.name));
  return trimmed.empty() ? DefaultInsightsName(request.evaluationType, request.period.start, request.period.end)
                         : trimmed;
}

}  // namespace

InsightsOutcome RunInsights(const InsightsRequest& request, const RunDirectories& directories, RunHost& host) {
  InsightsOutcome result;
  ProgressClearGuard progress;
  RunDirectories pageDirectories = directories;
  pageDirectories.longestExtension = ".html";
  PreflightRequest checks{request.period, pageDirectories, ".html", nullptr};
  if (request.writePage) checks.name = [&request] { return PageName(request); };
  const PreflightResult checked = CheckBeforeRun(checks, host, progress);
  result.pagePath = checked.target.path;
  if (checked.stopped) {
    result.outcome = *checked.stopped;
    return result;
  }
  if (const auto stop = Compute(request, checked.target.logRoot, result)) {
    result.insights.reset();
    result.outcome = StopRun(*stop, host, progress);
    return result;
  }
  progress.Clear();
  result.outcome = RunOutcome::Shown;
  return result;
}

}  // namespace ovr::plugin
