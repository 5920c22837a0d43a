// The browser pane.
#include "plugin/control/report_pane.h"

#include "export/organisation.h"
#include "export/web_page.h"
#include "env/failure_causes.h"
#include "env/language.h"
#include "env/text_ids.h"
#include "platform/file_system.h"
#include "platform/report_renderer.h"

#include <QAction>
#include <QEventLoop>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace ovr::plugin {
namespace {

constexpr std::string_view kBlank = "about:blank";

// Only the pane's own pages: local files and empty pages. A report that names anything on
// the network gets nothing.
class LocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    const QString scheme = info.requestUrl().scheme();
    if (scheme != "file" && scheme != "about" && scheme != "data") info.block(true);
  }
};

std::string HtmlEscaped(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped().toStdString();
}

// A page of the pane's private profile: no script, no plug-in, nothing from the network.
QWebEnginePage* NewPage(QWebEngineProfile* profile, QObject* parent) {
  auto* page = new QWebEnginePage(profile, parent);
  QWebEngineSettings* settings = page->settings();
  settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  return page;
}

}  // namespace

ReportPane::ReportPane(QWidget* parent)
    : QWidget(parent), view_(new QWebEngineView(this)), profile_(new QWebEngineProfile(this)) {
  setObjectName("wbEvaluation");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  profile_->setUrlRequestInterceptor(new LocalOnlyInterceptor(profile_));
  profile_->setHttpCacheType(QWebEngineProfile::NoCache);
  view_->setPage(NewPage(profile_, view_));
}

void ReportPane::Navigate(std::string_view location) {
  location_ = location;
  if (location == kBlank) {
    view_->load(QUrl(QString::fromUtf8(kBlank.data(), static_cast<qsizetype>(kBlank.size()))));
    return;
  }
  ShowReport(location_);
}

void ReportPane::ShowReport(const std::string& reportPath) {
  std::string error;
  if (const auto html = platform::RenderReport(reportPath, error)) {
    LoadPage(exports::WithPageStyle(*html, exports::HostOrganisation()));
    return;
  }
  LoadPage("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body><p>" + HtmlEscaped(error) +
           "</p></body></html>");
}

void ReportPane::LoadPage(const std::string& html) {
  // Loaded from a file, never handed over as text: that way stops at 2 MB. A new name each
  // time, so that the engine never shows a page it kept.
  const QString path = pages_.filePath(QString("report-%1.html").arg(++pageNumber_));
  QFile file(path);
  std::string page = html;
  // The renderer writes UTF-8 and says so in the page's head; a page without a head gets the
  // word, since the engine would otherwise guess.
  constexpr std::size_t kHeadLength = 1024;
  if (page.substr(0, kHeadLength).find("charset") == std::string::npos) page = "<meta charset=\"utf-8\">\n" + page;
  if (!pages_.isValid() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(page.data(), static_cast<qint64>(page.size())) != static_cast<qint64>(page.size())) {
    // A message of a few words; a report is never handed over this way.
    view_->setHtml(QString("<p>%1</p>").arg(QString("Cannot show the report: %1").arg(file.errorString()).toHtmlEscaped()));
    return;
  }
  file.close();
  view_->load(QUrl::fromLocalFile(path));
}

QAction* ReportPane::ActionOf(Command command) {
  switch (command) {
    case Command::SelectAll:
      return view_->pageAction(QWebEnginePage::SelectAll);
    case Command::Copy:
      return view_->pageAction(QWebEnginePage::Copy);
    case Command::ClearSelection:
      return view_->pageAction(QWebEnginePage::Unselect);
  }
  return nullptr;
}

void ReportPane::FocusPage(int milliseconds) {
  view_->setFocus(Qt::OtherFocusReason);
  WaitUntilEnabled(Command::SelectAll, milliseconds);
}

std::optional<bool> ReportPane::QueryCommandEnabled(Command command, std::string& error) {
  QAction* action = ActionOf(command);
  if (action == nullptr || view_->page() == nullptr) {
    error = "the page offers no such command";
    return std::nullopt;
  }
  return action->isEnabled();
}

void ReportPane::ExecuteCommand(Command command) {
  if (QAction* action = ActionOf(command)) action->trigger();
}

bool ReportPane::WaitUntilEnabled(Command command, int milliseconds) {
  QAction* action = ActionOf(command);
  if (action == nullptr) return false;
  if (action->isEnabled()) return true;
  QEventLoop loop;
  QTimer timeout;
  timeout.setSingleShot(true);
  connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
  connect(action, &QAction::changed, &loop, [&] {
    if (action->isEnabled()) loop.quit();
  });
  timeout.start(milliseconds);
  loop.exec();
  return action->isEnabled();
}

bool ReportPane::PrintPageToPdf(const std::string& pagePath, const std::string& pdfPath, int milliseconds,
                                std::string& error) {
  QWebEnginePage* page = NewPage(profile_, this);
  const std::unique_ptr<QWebEnginePage, void (*)(QWebEnginePage*)> owned(page, [](QWebEnginePage* p) { p->deleteLater(); });
  QEventLoop loop;
  QTimer timeout;
  timeout.setSingleShot(true);
  connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
  enum class Step { Loading, Printing, Failed } step = Step::Loading;
  // The engine may answer after the time is up, when this call has returned: its answer goes
  // to what outlives the call.
  const auto printed = std::make_shared<std::optional<QByteArray>>();
  const QPointer<QEventLoop> waiting(&loop);
  connect(page, &QWebEnginePage::loadFinished, &loop, [&](bool loaded) {
    if (step != Step::Loading) return;
    if (!loaded) {
      step = Step::Failed;
      error = "the page " + pagePath + " could not be loaded";
      loop.quit();
      return;
    }
    step = Step::Printing;
    // Printed into memory and written as a whole, so that no half-written PDF is ever there.
    page->printToPdf(
        [printed, waiting](const QByteArray& bytes) {
          *printed = bytes;
          if (waiting) waiting->quit();
        },
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                    QPageLayout::Millimeter));
  });
  timeout.start(milliseconds);
  page->load(QUrl::fromLocalFile(QString::fromStdString(pagePath)));
  if (step != Step::Failed) loop.exec();
  if (step == Step::Failed) return false;
  if (!*printed) {
    error = "the browser engine did not print " + pagePath + " in time";
    return false;
  }
  const QByteArray& pdf = **printed;
  if (pdf.isEmpty()) {
    error = "the browser engine could not print " + pagePath;
    return false;
  }
  std::error_code cause;
  if (platform::WriteFileAtomically(pdfPath, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                                    cause)) {
    return true;
  }
  error = env::GetText(env::kTextCannotBeWritten, {pdfPath, env::DescribeCause(cause)});
  return false;
}

}  // namespace ovr::plugin
