// "ovrolestat evaluate".
#include "evaluate_command.h"

#include "command_output.h"
#include "env/file_helpers.h"
#include "env/language.h"
#include "env/plugin_startup.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "evaluation/report_rows.h"
#include "evaluation/report_schema.h"
#include "export/exported_report.h"
#include "export/html_page.h"
#include "export/report_csv.h"
#include "export/report_json.h"
#include "export/report_table.h"
#include "logs/path_text.h"
#include "platform/file_system.h"
#include "platform/regional_settings.h"
#include "platform/report_renderer.h"
#include "platform/text.h"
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

// NAME.html beside the report: the stylesheet's rendering in a page of ours; false after
// saying why.
bool WriteHtml(const std::string& reportPath, const std::string& htmlPath, const exports::HtmlPageContext& context) {
  std::string error;
  const auto rendering = platform::RenderReport(reportPath, error);
  const auto page = rendering ? exports::BuildHtmlPage(*rendering, context, error) : std::nullopt;
  if (!page) {
    Say(error);
    return false;
  }
  std::error_code writeError;
  if (!platform::WriteFileAtomically(htmlPath, *page, writeError)) {
    SayCannotWrite(htmlPath, writeError);
    return false;
  }
  return true;
}

// NAME.csv beside the report, for spreadsheets; false after saying why.
bool WriteCsv(const exports::ExportedReport& report, const std::string& csvPath) {
  const auto& settings = platform::CurrentRegionalSettings();
  std::error_code writeError;
  if (!platform::WriteFileAtomically(
          csvPath, exports::FormatDelimited(report, exports::CsvFileStyle(settings), settings), writeError)) {
    SayCannotWrite(csvPath, writeError);
    return false;
  }
  return true;
}

// The report as --format asks for it on stdout.
std::string StandardOutputReport(const std::string& format, const std::vector<evaluation::ReportRow>& rows,
                                 const exports::ExportedReport& report) {
  const auto& settings = platform::CurrentRegionalSettings();
  if (format == "csv") return exports::FormatDelimited(report, exports::CsvStreamStyle(settings), settings);
  if (format == "tsv") return exports::FormatDelimited(report, exports::TsvStyle(), settings);
  if (format == "json") return exports::FormatJson(report, settings);
  return exports::FormatReportTable(rows, report.evaluationType, StandardOutputWidth()) + "\n";
}

std::vector<std::string> RowTypes(const std::vector<evaluation::ReportRow>& rows) {
  std::vector<std::string> types;
  for (const auto& row : rows) {
    if (row.type != evaluation::kTitleRow) types.push_back(row.type);
  }
  return types;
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

  const std::string base = run.reportPath.substr(0, run.reportPath.size() - std::string_view(".xml").size());
  std::vector<std::string> written = {run.reportPath, base + ".xsl"};
  bool complete = true;
  std::string error;
  const auto rows = evaluation::ReadReportRows(run.reportPath, error);
  if (!rows && (output.ShowsResult() || o.csv)) {
    Say(error);
    complete = false;
  }
  const exports::ExportedReport report =
      exports::ExportedReportOf(rows ? *rows : std::vector<evaluation::ReportRow>{}, type, {period.start, period.end});
  if (o.html) {
    const exports::HtmlPageContext context{evaluation::ReportColumnsOf(type, env::Startup().WithCirculate),
                                           rows ? RowTypes(*rows) : std::vector<std::string>{},
                                           std::string(env::LanguageTag(env::Startup().languageId))};
    if (WriteHtml(run.reportPath, base + ".html", context)) written.push_back(base + ".html");
    else complete = false;
  }
  if (o.csv) {
    if (rows && WriteCsv(report, base + ".csv")) written.push_back(base + ".csv");
    else complete = false;
  }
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
