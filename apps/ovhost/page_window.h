// A window of ovhost that shows a page the plug-in wrote (the insights): the page itself in a
// browser view without script, with Print, Save as PDF and Open in browser. The user has the
// page even where no browser can start, and the status bar says where it lies.
#pragma once

#include "ovhost/host_dialogs.h"

#include <QMainWindow>
#include <QString>

class QWebEngineProfile;
class QWebEngineView;

namespace ovhost {

class PageWindow : public QMainWindow {
  Q_OBJECT

 public:
  PageWindow(HostDialogs dialogs, QWidget* parent = nullptr);
  ~PageWindow() override;
  PageWindow(const PageWindow&) = delete;
  PageWindow& operator=(const PageWindow&) = delete;

  // Shows the page at `path`, which replaces the one shown before.
  void ShowPage(const QString& path);
  const QString& PagePath() const { return pagePath_; }

 private:
  void Print();
  void SaveAsPdf();
  void OpenInBrowser();

  HostDialogs dialogs_;
  QWebEngineProfile* profile_;
  QWebEngineView* view_;
  QString pagePath_;
};

}  // namespace ovhost
