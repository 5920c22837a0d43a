// "ovrolestat evaluate".
#include "evaluate_command.h"

#include "command_output.h"
#include "env/file_helpers.h"
#include "env/language.h"
#include "env/plugin_startup.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "evaluation/report_rows.h"
#include "export/exported_report.h"
#include "export/report_csv.h"
#include "export/report_files.h"
#include "export/report_json.h"
#include "export/report_table.h"
#include "platform/regional_settings.h"
#include "plugin/run_command.h"
#include "report_replacement.h"
#include "signal_cleanup.h"
#include "terminal_run_host.h"
#include "terminal_width.h"

#include <iostream>
#include <memory>
#include <optional>
#include <vector>

namespace ovr::cli {
namespace {

// The report as --format asks for it on stdout.
std::string StandardOutputReport(const std::string& format, const std::vector<evaluation::ReportRow>& rows,
                                 const exports::ExportedReport& report) {
  const auto& settings = platform::CurrentRegionalSettings();
  if (format == "csv") return exports::FormatDelimited(report, exports::CsvStreamStyle(settings), settings);
  if (format == "tsv") return exports::FormatDelimited(report, exports::TsvStyle(), settings);
  if (format == "json") return exports::FormatJson(report, settings);
  return exports::FormatReportTable(rows, report.evaluationType, StandardOutputWidth()) + "\n";
}

// NAME.html and NAME.csv beside the report, as the options ask, each on its own: one that cannot
// be written does not keep the other. False after saying why one could not; `written` gets
// those that were.
bool WriteFilesBeside(const RunOptions& o, const std::string& reportPath,
                      const std::optional<std::vector<evaluation::ReportRow>>& rows,
                      const exports::ExportedReport& report, std::vector<std::string>& written) {
  bool complete = true;
  auto writeBeside = [&](std::string_view extension, const auto& write) {
    const std::string path = exports::BesideReport(reportPath, extension);
    std::string why;
    if (write(path, why)) return written.push_back(path);
    if (!why.empty()) Say(why);
    complete = false;
  };
  if (o.html) {
    writeBeside(".html", [&](const std::string& path, std::string& why) {
      return exports::WriteReportPage(reportPath, rows ? *rows : std::vector<evaluation::ReportRow>{},
                                      report.evaluationType, env::LanguageTag(env::Startup().languageId), path, why);
    });
  }
  if (o.csv) {
    writeBeside(".csv", [&](const std::string& path, std::string& why) {
      return rows && exports::WriteReportCsv(report, path, why);
    });
  }
  return complete;
}

}  // namespace

int RunEvaluate(const RunOptions& o) {
  int exitCode = kExitFailed;
  const auto started = StartRun(o, exitCode);
  if (!started) return exitCode;
  const auto& [host, tree, out, type, period] = *started;
  TerminalRunView view(*host, period, type, o.name, o.yes, {o.html, o.csv}, CriteriaOf(o));

  const CommandOutput output(o);
  plugin::RunResult run = plugin::RunEvaluation(view, {tree, out, o.html ? ".html" : ".xml"});
  if (run.outcome == plugin::RunOutcome::NameRefused) return kExitUsage;
  if (run.outcome != plugin::RunOutcome::Shown) return kExitFailed;

  // A report without dictations is still a report; the user learns why it is empty.
  if (!run.counted) output.Note(env::GetText(run.found ? env::kTextNothingMatches : env::kTextNoLogFiles));
  if (!env::DirExists(tree + "_OVData") && o.ovmcf.empty()) {
    output.Note(env::GetText(env::kTextNoPersonLists, {tree + "_OVData"}));
  }

  std::vector<std::string> written = {run.reportPath, exports::BesideReport(run.reportPath, ".xsl")};
  bool complete = true;
  std::string error;
  const auto rows = evaluation::ReadReportRows(run.reportPath, error);
  if (!rows && (output.ShowsResult() || o.csv)) {
    Say(error);
    complete = false;
  }
  const exports::ExportedReport report =
      exports::ExportedReportOf(rows ? *rows : std::vector<evaluation::ReportRow>{}, type, {period.start, period.end});
  if (!WriteFilesBeside(o, run.reportPath, rows, report, written)) complete = false;
  // Only now that the new report is there do the files of an older one go.
  if (!RemoveStaleFiles(view.ReplacementPlan(), written, error)) {
    Say(error);
    complete = false;
  }
  StopWatchingCompanions();
  // The last file of the name is in place: another run may write them now.
  run.nameLock.reset();

  if (output.ShowsResult() && rows) std::cout << StandardOutputReport(o.format, *rows, report) << std::flush;
  output.TellWrittenFiles(written);
  if (!StandardOutputWritten()) complete = false;
  return complete ? kExitWritten : kExitFailed;
}

}  // namespace ovr::cli
