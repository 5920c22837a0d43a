// The files people take away beside a report, written from the report file itself: NAME.html,
// the stylesheet's rendering in a page of ours, and NAME.csv for spreadsheets. The command line
// and the desktop's control write them with these, so that both give the same files.
#pragma once

#include "evaluation/report_rows.h"
#include "export/exported_report.h"
#include "logs/dictation_enums.h"

#include <string>
#include <string_view>
#include <vector>

namespace ovr::exports {

// The report's page: its rendering through its stylesheet, with the columns of the type and
// the rows read from the report, in the language of `languageTag` ("de", "en"), with the
// practice's name the host sets (HostOrganisation) above the title. False, with
// `error` saying why in a sentence naming the file, when it cannot be built or written.
bool WriteReportPage(const std::string& reportPath, const std::vector<evaluation::ReportRow>& rows,
                     logs::enumEvaluationType evaluationType, std::string_view languageTag,
                     const std::string& pagePath, std::string& error);

// The report for spreadsheets: CSV in the regional settings in force, with a byte-order mark
// and CR LF. False, with `error` saying why, when it cannot be written.
bool WriteReportCsv(const ExportedReport& report, const std::string& csvPath, std::string& error);

// The file of the report's name with another extension: "/out/r.xml", ".csv" -> "/out/r.csv".
std::string BesideReport(const std::string& reportPath, std::string_view extension);

}  // namespace ovr::exports
