// "ovrolestat insights".
#include "insights_command.h"

#include "command_output.h"
#include "env/language.h"
#include "env/plugin_startup.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "export/insights_export.h"
#include "export/insights_table.h"
#include "platform/regional_settings.h"
#include "plugin/insights_run.h"
#include "terminal_run_host.h"
#include "terminal_width.h"

#include <iostream>

namespace ovr::cli {
namespace {

// Each format other than csv, tsv and json gets the table for people, sized to the width of
// standard output.
std::string StandardOutputInsights(const std::string& format, const plugin::InsightsOutcome& run) {
  const auto& settings = platform::CurrentRegionalSettings();
  if (format == "csv") return exports::FormatInsightsDelimited(*run.insights, exports::CsvStreamStyle(settings));
  if (format == "tsv") return exports::FormatInsightsDelimited(*run.insights, exports::TsvStyle());
  if (format == "json") return exports::FormatInsightsJson(*run.insights, run.title, run.subTitle);
  return exports::FormatInsightsTable(*run.insights, run.title, run.subTitle, StandardOutputWidth());
}

}  // namespace

// The exit code is kExitUsage when the run refused the name, kExitFailed for any other outcome
// than Shown or a failed flush of stdout, and kExitWritten otherwise.
int RunInsights(const RunOptions& o) {
  int exitCode = kExitFailed;
  const auto started = StartRun(o, exitCode);
  if (!started) return exitCode;
  plugin::InsightsRequest request;
  request.period = started->period;
  request.evaluationType = started->evaluationType;
  request.criteria = CriteriaOf(o);
  request.targets = TargetsOf(o);
  request.name = o.name;
  request.writePage = o.html;
  request.languageTag = std::string(env::LanguageTag(env::Startup().languageId));
  // An empty or unknown --compare value falls back to comparing with the previous period.
  request.compareWith = evaluation::CompareWithNamed(o.compare).value_or(evaluation::CompareWith::Previous);
  const plugin::RunDirectories directories{started->tree, started->out, ".html"};
  TerminalRunHost host(*started->host, o.yes);
  // Only after the outcome is Shown is run.insights dereferenced below.
  const plugin::InsightsOutcome run = plugin::RunInsights(request, directories, host);
  if (run.outcome == plugin::RunOutcome::NameRefused) return kExitUsage;
  if (run.outcome != plugin::RunOutcome::Shown) return kExitFailed;

  // This warning goes through Say rather than Note, so --quiet does not hide it.
  if (run.insights->DateOrderSuspect()) {
    Say(env::GetText(env::kTextDateOrder, {std::to_string(run.insights->swappedBeginDates),
                                           std::to_string(run.insights->datedInDirectories)}));
  }
  // Figures without dictations are still figures; the user learns why they are empty.
  const CommandOutput output(o);
  // Having no log files at all is told in preference to having files where nothing matches.
  if (run.logFiles == 0) {
    output.Note(env::GetText(env::kTextNoLogFiles));
  } else if (run.insights->all.dictations == 0) {
    output.Note(env::GetText(env::kTextNothingMatches));
  }
  if (output.ShowsResult()) std::cout << StandardOutputInsights(o.format, run) << std::flush;
  // With --quiet, TellWrittenFiles prints nothing, even for the page.
  if (o.html) output.TellWrittenFiles({run.pagePath});
  // Flushing stdout last catches a closed pipe or full disk, so lost output never exits as a
  // success.
  return StandardOutputWritten() ? kExitWritten : kExitFailed;
}

}  // namespace ovr::cli
