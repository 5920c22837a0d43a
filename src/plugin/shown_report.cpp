// The page and the spreadsheet file of the report a host shows.
#include "plugin/shown_report.h"

#include "env/plugin_startup.h"
#include "env/startup_values.h"
#include "evaluation/report_rows.h"
#include "export/report_files.h"

namespace ovr::plugin {

// The rows are read back from the report's XML file, not taken from the run, so the page can be
// asked for at any time after the report is in place; both steps fill `error` where they fail.
std::optional<std::string> WriteShownPage(const ShownReport& report, std::string& error) {
  const auto rows = evaluation::ReadReportRows(report.path, error);
  if (!rows) return std::nullopt;
  std::string pagePath = exports::BesideReport(report.path, ".html");
  if (!exports::WriteReportPage(report.path, *rows, report.evaluationType,
                                env::LanguageTag(env::Startup().languageId), pagePath, error)) {
    return std::nullopt;
  }
  return pagePath;
}

// The report is read again here rather than shared with WriteShownPage, so either file can be
// asked for alone.
std::optional<std::string> WriteShownSpreadsheet(const ShownReport& report, std::string& error) {
  const auto rows = evaluation::ReadReportRows(report.path, error);
  if (!rows) return std::nullopt;
  std::string csvPath = exports::BesideReport(report.path, ".csv");
  // The period of the table comes from the report's start and end as the host gave them.
  const auto exported = exports::ExportedReportOf(*rows, report.evaluationType, {report.start, report.end});
  if (!exports::WriteReportCsv(exported, csvPath, error)) return std::nullopt;
  return csvPath;
}

}  // namespace ovr::plugin
