// The window that shows a page the plug-in wrote.
#include "ovhost/page_window.h"

#include "ovhost/local_page.h"
#include "ovhost/page_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace ovhost {

// The profile gets this window as its parent, while the view starts without one and is adopted by
// setCentralWidget. The destructor deletes the view explicitly so that the page goes before the
// profile it was made from.
PageWindow::PageWindow(HostDialogs dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(std::move(dialogs)), profile_(NewLocalProfile(this)), view_(new QWebEngineView) {
  setObjectName(QStringLiteral("pageWindow"));
  resize(1000, 750);
  view_->setPage(NewLocalPage(profile_, view_));
  setCentralWidget(view_);
  QToolBar* tools = addToolBar(tr("Page"));
  tools->setObjectName(QStringLiteral("pageTools"));
  tools->setMovable(false);
  tools->addAction(tr("&Print..."), this, [this] { Print(); })->setObjectName(QStringLiteral("actionPagePrint"));
  tools->addAction(tr("Save as PD&F..."), this, [this] { SaveAsPdf(); })
      ->setObjectName(QStringLiteral("actionPageSavePdf"));
  tools->addAction(tr("Open in &browser"), this, [this] { OpenInBrowser(); })
      ->setObjectName(QStringLiteral("actionPageOpenInBrowser"));
  // QMainWindow::statusBar() creates the bar when there is none, so it is present before the first
  // message is shown.
  statusBar();
  // This reports the outcome of the printToPdf started in SaveAsPdf. `path` is the target the user
  // chose, and `written` tells whether the file came into being.
  connect(view_->page(), &QWebEnginePage::pdfPrintingFinished, this, [this](const QString& path, bool written) {
    const QString shown = QDir::toNativeSeparators(path);
    statusBar()->showMessage(written ? tr("PDF written: %1").arg(shown) : tr("%1 could not be written").arg(shown));
  });
}

// The view, and with it its page, goes before the profile the page uses.
PageWindow::~PageWindow() { delete view_; }

void PageWindow::ShowPage(const QString& path) {
  // The path is kept so that Print, SaveAsPdf and OpenInBrowser act on the page shown last.
  pagePath_ = path;
  setWindowTitle(QFileInfo(path).completeBaseName() + QStringLiteral(" - ovhost"));
  // The load runs asynchronously, so the status line below appears while the page may still be
  // loading.
  view_->load(QUrl::fromLocalFile(path));
  statusBar()->showMessage(tr("The page is %1").arg(QDir::toNativeSeparators(path)));
}

void PageWindow::Print() {
  // The callback uses `this`. PrintPage ends its work unheard once this window, its parent, is
  // gone. A cancelled print leaves the status bar as it was.
  PrintPage(this, pagePath_, dialogs_.choosePrinter, [this](PrintOutcome outcome, const QString& problem) {
    if (outcome == PrintOutcome::Printed) statusBar()->showMessage(tr("Page printed: %1").arg(QDir::toNativeSeparators(pagePath_)));
    if (outcome == PrintOutcome::Failed) statusBar()->showMessage(problem);
  });
}

void PageWindow::SaveAsPdf() {
  const QFileInfo page(pagePath_);
  // The proposal is the page's own folder and name with ".pdf": "/tmp/r/insights.v2.html" gives
  // "/tmp/r/insights.v2.pdf", since completeBaseName drops only the last suffix.
  const QString proposed = page.absolutePath() + u'/' + page.completeBaseName() + QStringLiteral(".pdf");
  const QString target = dialogs_.chooseSaveFile(this, tr("Save as PDF"), proposed, tr("PDF files (*.pdf)"));
  // An empty answer means no file was chosen, so nothing is written.
  if (target.isEmpty()) return;
  // The PDF is written asynchronously and reported through pdfPrintingFinished. A4 landscape with
  // 12 mm margins matches what PrintPage proposes for the printer.
  view_->page()->printToPdf(target, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                                QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
}

void PageWindow::OpenInBrowser() {
  // openPage answers true when a browser started. Otherwise the path is shown so the user can
  // still find the file.
  if (dialogs_.openPage(QUrl::fromLocalFile(pagePath_))) return;
  statusBar()->showMessage(
      tr("No browser could be started; the page is %1").arg(QDir::toNativeSeparators(pagePath_)));
}

}  // namespace ovhost
