// Printing a page that the plug-in wrote.
#include "ovhost/page_printer.h"

#include "ovhost/local_page.h"
#include "ovhost/translated.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <memory>

namespace ovhost {
namespace {

// One page on its way to one printer; deletes itself once it is done.
class PrintJob : public QObject {
 public:
  // The view has no Qt parent and is owned by view_. The profile is parented to the job, so it
  // lives as long as the job does.
  PrintJob(QWidget* parent, const QString& pagePath, std::unique_ptr<QPrinter> printer, PrintDone done)
      : QObject(parent),
        pagePath_(pagePath),
        printer_(std::move(printer)),
        done_(std::move(done)),
        profile_(NewLocalProfile(this)),
        view_(std::make_unique<QWebEngineView>()) {
    auto* page = NewLocalPage(profile_, view_.get());
    view_->setPage(page);
    // The page may report loadFinished more than once; Loaded acts only on the first report.
    connect(view_.get(), &QWebEngineView::loadFinished, this, [this](bool loaded) { Loaded(loaded); });
    // print() reports its result through this signal, and every outcome ends the job.
    connect(view_.get(), &QWebEngineView::printFinished, this, [this](bool printed) {
      Finish(printed ? PrintOutcome::Printed : PrintOutcome::Failed,
             printed ? QString() : Problem(QT_TRANSLATE_NOOP("ovhost", "The page %1 could not be printed")));
    });
  }
  // The view, and with it the page, goes before the profile the page uses.
  ~PrintJob() override { view_.reset(); }
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Called only after the connections are made, so no load result is missed.
  void Start() { view_->load(QUrl::fromLocalFile(pagePath_)); }

 private:
  void Loaded(bool loaded) {
    // loading_ lets only the first load result print or fail; any later one is ignored.
    if (!loading_) return;
    loading_ = false;
    if (!loaded) {
      Finish(PrintOutcome::Failed, Problem(QT_TRANSLATE_NOOP("ovhost", "The page %1 could not be loaded for printing")));
      return;
    }
    view_->print(printer_.get());
  }

  QString Problem(const char* text) const { return Translated(text).arg(QDir::toNativeSeparators(pagePath_)); }

  // finished_ makes sure done_ runs once. deleteLater then deletes the job, and its destructor
  // frees the view before the profile.
  void Finish(PrintOutcome outcome, const QString& problem) {
    if (finished_) return;
    finished_ = true;
    done_(outcome, problem);
    deleteLater();
  }

  QString pagePath_;
  std::unique_ptr<QPrinter> printer_;
  PrintDone done_;
  QWebEngineProfile* profile_;
  std::unique_ptr<QWebEngineView> view_;
  bool loading_ = true;
  bool finished_ = false;
};

}  // namespace

void PrintPage(QWidget* parent, const QString& pagePath, const PrinterChoice& choosePrinter, PrintDone done) {
  // The page is set to A4 landscape with 12 mm margins. The document name is the file's complete
  // base name, so "report.v2.html" becomes "report.v2".
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                     QPageLayout::Millimeter));
  printer->setDocName(QFileInfo(pagePath).completeBaseName());
  // When the user cancels the choice, done hears Cancelled at once with an empty problem, and no
  // job is made.
  if (!choosePrinter(parent, *printer)) {
    done(PrintOutcome::Cancelled, {});
    return;
  }
  // Owned by the parent until it is done.
  auto* job = new PrintJob(parent, pagePath, std::move(printer), std::move(done));
  // The job runs asynchronously: this returns before the page is loaded, and done is called later
  // from the job.
  job->Start();
}

}  // namespace ovhost
