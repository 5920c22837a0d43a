// A browser page for the pages the plug-in writes.
#include "ovhost/local_page.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace ovhost {
namespace {

// The page is a local file: anything it would fetch from elsewhere is blocked.
class LocalFilesOnly : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    const QString scheme = info.requestUrl().scheme();
    // Only file: and data: URLs pass; every other scheme is blocked, for the page and for each
    // resource it loads.
    if (scheme != QLatin1String("file") && scheme != QLatin1String("data")) info.block(true);
  }
};

}  // namespace

QWebEngineProfile* NewLocalProfile(QObject* owner) {
  // The interceptor is owned by the profile, so it lives exactly as long as the profile; without a
  // cache, nothing fetched is kept.
  auto* profile = new QWebEngineProfile(owner);
  profile->setUrlRequestInterceptor(new LocalFilesOnly(profile));
  profile->setHttpCacheType(QWebEngineProfile::NoCache);
  return profile;
}

QWebEnginePage* NewLocalPage(QWebEngineProfile* profile, QObject* parent) {
  auto* page = new QWebEnginePage(profile, parent);
  QWebEngineSettings* settings = page->settings();
  // Script, plug-ins and remote access are off; file access stays on, so a written page can still
  // load its local images and styles.
  settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  return page;
}

}  // namespace ovhost
