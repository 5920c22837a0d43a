// Printing a page that the plug-in wrote.
#include "ovhost/page_printer.h"

#include "ovhost/translated.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <memory>

namespace ovhost {
namespace {

// The page is a local file: anything it would fetch from elsewhere is blocked.
class LocalFilesOnly : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    const QString scheme = info.requestUrl().scheme();
    if (scheme != QLatin1String("file") && scheme != QLatin1String("data")) info.block(true);
  }
};

// One page on its way to one printer; deletes itself once it is done.
class PrintJob : public QObject {
 public:
  PrintJob(QWidget* parent, const QString& pagePath, std::unique_ptr<QPrinter> printer, PrintDone done)
      : QObject(parent),
        pagePath_(pagePath),
        printer_(std::move(printer)),
        done_(std::move(done)),
        profile_(new QWebEngineProfile(this)),  // without a name: off the record
        view_(std::make_unique<QWebEngineView>()) {
    profile_->setUrlRequestInterceptor(new LocalFilesOnly(profile_));
    profile_->setHttpCacheType(QWebEngineProfile::NoCache);
    auto* page = new QWebEnginePage(profile_, view_.get());
    QWebEngineSettings* settings = page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    view_->setPage(page);
    connect(view_.get(), &QWebEngineView::loadFinished, this, [this](bool loaded) { Loaded(loaded); });
    connect(view_.get(), &QWebEngineView::printFinished, this, [this](bool printed) {
      Finish(printed ? PrintOutcome::Printed : PrintOutcome::Failed,
             printed ? QString() : Problem(QT_TRANSLATE_NOOP("ovhost", "The page %1 could not be printed")));
    });
  }
  // The view, and with it the page, goes before the profile the page uses.
  ~PrintJob() override { view_.reset(); }
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  void Start() { view_->load(QUrl::fromLocalFile(pagePath_)); }

 private:
  void Loaded(bool loaded) {
    if (!loading_) return;
    loading_ = false;
    if (!loaded) {
      Finish(PrintOutcome::Failed, Problem(QT_TRANSLATE_NOOP("ovhost", "The page %1 could not be loaded for printing")));
      return;
    }
    view_->print(printer_.get());
  }

  QString Problem(const char* text) const { return Translated(text).arg(QDir::toNativeSeparators(pagePath_)); }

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
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                     QPageLayout::Millimeter));
  printer->setDocName(QFileInfo(pagePath).completeBaseName());
  if (!choosePrinter(parent, *printer)) {
    done(PrintOutcome::Cancelled, {});
    return;
  }
  // Owned by the parent until it is done.
  auto* job = new PrintJob(parent, pagePath, std::move(printer), std::move(done));
  job->Start();
}

}  // namespace ovhost
