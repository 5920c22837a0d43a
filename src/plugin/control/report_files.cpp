// The control's commands for the files people take away from the report it shows: the page,
// a PDF of the page and the spreadsheet file, each written beside the report under its name
// and named to the host, which tells the user where it lies.
#include "plugin/control/ctrlOVRoleStat.h"

#include "env/diagnostics.h"
#include "env/host_actions.h"
#include "env/language.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "export/report_files.h"
#include "ovpi/action_names.h"
#include "ovpi/event_source.h"
#include "plugin/control/report_pane.h"

namespace ovr::plugin {
namespace {

// The browser engine prints a report's page within seconds; a minute leaves room for a large one.
constexpr int kPdfWaitMilliseconds = 60000;

}  // namespace

void ctrlOVRoleStat::WriteShownReportFile(std::string_view key) {
  if (!shownReport_) {
    env::ShowMessage(env::GetText(env::kTextNoReportShown), platform::message_box::kIconInformation, {},
                     MessageOwner());
    return;
  }
  std::string error;
  std::optional<std::string> written;
  if (key == ovpi::kKeyExportSpreadsheet) {
    written = WriteShownSpreadsheet(*shownReport_, error);
  } else {
    written = WriteShownPage(*shownReport_, error);
    if (written && key == ovpi::kKeySavePdf) {
      const std::string pdfPath = exports::BesideReport(shownReport_->path, ".pdf");
      written = wbEvaluation->PrintPageToPdf(*written, pdfPath, kPdfWaitMilliseconds, error)
                    ? std::optional<std::string>(pdfPath)
                    : std::nullopt;
    }
  }
  if (!written) {
    env::ShowMessage(error, platform::message_box::kIconExclamation, {}, MessageOwner());
    return;
  }
  env::ExecuteHostAction(env::Startup().plugIn, ovpi::kDocumentWritten, {*written});
}

}  // namespace ovr::plugin
