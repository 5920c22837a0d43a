// The main window's commands for the files people take away from the report shown: the page,
// the PDF and the spreadsheet file the plug-in writes beside the report, each offered to be
// saved elsewhere, and the page printed through the print dialog.
#include "ovhost/main_window.h"

#include "ovhost/page_printer.h"
#include "ovhost/translated.h"

#include <QDir>
#include <QFileInfo>

namespace ovhost {
namespace {

bool SameFile(const QString& one, const QString& other) {
  return QFileInfo(one).absoluteFilePath() == QFileInfo(other).absoluteFilePath();
}

}  // namespace

void MainWindow::RequestReportFile(std::string_view key) {
  const ReportFileKind* kind = ReportFileKindOfKey(key);
  if (kind == nullptr) return;
  RequestCommand(Translated(kind->title), [this, kind] { SaveReportFile(*kind); });
}

void MainWindow::RequestPrint() {
  RequestCommand(tr("Print"), [this] { PrintReportPage(); });
}

std::optional<QString> MainWindow::WriteReportFile(const ReportFileKind& kind) {
  QStringList written;
  writtenDuringCommand_ = &written;
  RaiseAction(*form_->FormEvents(), ovpi::aeCommand, kind.key);
  writtenDuringCommand_ = nullptr;
  // The latest of its kind: a report that another command wrote meanwhile is not it.
  for (auto path = written.crbegin(); path != written.crend(); ++path) {
    if (ReportFileKindOfPath(*path) == &kind) return *path;
  }
  return std::nullopt;
}

void MainWindow::SaveReportFile(const ReportFileKind& kind) {
  const std::optional<QString> written = WriteReportFile(kind);
  if (!written) return;
  // Cancelled, the file stays beside the report, where the status bar already says it is.
  const QString target = dialogs_.chooseSaveFile(this, Translated(kind.title), *written, Translated(kind.saveFilter));
  if (target.isEmpty() || SameFile(target, *written)) return;
  if (const QString problem = SaveCopy(*written, target); !problem.isEmpty()) {
    ShowProblem(problem);
    return;
  }
  ShowNotice(WrittenNotice(QFileInfo(target).absoluteFilePath()));
}

void MainWindow::PrintReportPage() {
  const std::optional<QString> page = WriteReportFile(*ReportFileKindOfKey(ovpi::kKeySavePage));
  if (!page) return;
  trace_->Write("host", "print the page " + page->toStdString());
  PrintPage(this, *page, dialogs_.choosePrinter, [this, page = *page](PrintOutcome outcome, const QString& problem) {
    if (outcome == PrintOutcome::Printed) ShowNotice(tr("Page printed: %1").arg(QDir::toNativeSeparators(page)));
    if (outcome == PrintOutcome::Failed) ShowProblem(problem);
  });
}

}  // namespace ovhost
