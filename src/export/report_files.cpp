// The page and the spreadsheet file beside a report.
#include "export/report_files.h"

#include "env/failure_causes.h"
#include "env/language.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "evaluation/report_schema.h"
#include "export/html_page.h"
#include "export/organisation.h"
#include "export/report_csv.h"
#include "platform/file_system.h"
#include "platform/regional_settings.h"
#include "platform/report_renderer.h"

namespace ovr::exports {
namespace {

// The types of the rows the stylesheet renders as table rows: all but the titles.
std::vector<std::string> RenderedRowTypes(const std::vector<evaluation::ReportRow>& rows) {
  std::vector<std::string> types;
  for (const auto& row : rows) {
    // Title rows are left out but the order is kept, so the nth type belongs to the nth row the
    // stylesheet renders as a table row.
    if (row.type != evaluation::kTitleRow) types.push_back(row.type);
  }
  return types;
}

// On success `error` is left as it was. On failure it gets one sentence naming the path and the
// described cause, and the caller only passes that sentence on.
bool WriteFile(const std::string& path, const std::string& text, std::string& error) {
  std::error_code cause;
  if (platform::WriteFileAtomically(path, text, cause)) return true;
  error = env::GetText(env::kTextCannotBeWritten, {path, env::DescribeCause(cause)});
  return false;
}

}  // namespace

bool WriteReportPage(const std::string& reportPath, const std::vector<evaluation::ReportRow>& rows,
                     logs::enumEvaluationType evaluationType, std::string_view languageTag,
                     const std::string& pagePath, std::string& error) {
  // The columns depend on the evaluation type and on the startup WithCirculate setting, so the
  // page shows the same columns as the other exports of the same run.
  const HtmlPageContext context{evaluation::ReportColumnsOf(evaluationType, env::Startup().WithCirculate),
                                RenderedRowTypes(rows), std::string(languageTag), HostOrganisation()};
  const auto rendering = platform::RenderReport(reportPath, error);
  // Each step runs only if the one before it succeeded. `error` therefore holds the reason from
  // the first step that failed: rendering, building the page, or writing it.
  const auto page = rendering ? BuildHtmlPage(*rendering, context, error) : std::nullopt;
  return page && WriteFile(pagePath, *page, error);
}

bool WriteReportCsv(const ExportedReport& report, const std::string& csvPath, std::string& error) {
  // The same settings serve both to pick the separators and to read the report's sizes back,
  // because the file is taken as written under the settings now in force.
  const auto& settings = platform::CurrentRegionalSettings();
  return WriteFile(csvPath, FormatDelimited(report, CsvFileStyle(settings), settings), error);
}

std::string BesideReport(const std::string& reportPath, std::string_view extension) {
  const std::size_t dot = reportPath.rfind('.');
  const std::size_t slash = reportPath.rfind('/');
  // A dot counts as an extension only after the last '/'. So "/out.d/report" becomes
  // "/out.d/report.csv", not "/out.csv", and "r.xml" becomes "r.csv".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? reportPath.substr(0, dot) : reportPath) + std::string(extension);
}

}  // namespace ovr::exports
