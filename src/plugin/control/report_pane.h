// The browser pane wbEvaluation: a real browser engine (Qt WebEngine, JavaScript and remote
// access off) that shows "about:blank" or a report, rendered through its stylesheet and loaded
// from a file, and offers the select-all, copy and clear-selection commands of its page.
#pragma once

#include <QTemporaryDir>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>

class QAction;
class QWebEngineProfile;
class QWebEngineView;

namespace ovr::plugin {

// The view lives inside the pane so that it goes before the private profile its page uses.
class ReportPane : public QWidget {
  Q_OBJECT

 public:
  enum class Command { SelectAll, Copy, ClearSelection };

  explicit ReportPane(QWidget* parent = nullptr);

  // The browser view itself, for its page and signals.
  QWebEngineView* View() const { return view_; }

  // "about:blank" empties the pane; a report file's path shows the report.
  void Navigate(std::string_view location);
  // What the pane was last told to show: "about:blank" or the report's path; empty at first.
  const std::string& Location() const { return location_; }

  // The engine offers the page commands only to a page with the focus: gives it the focus and
  // waits, serving the event loop, until the engine has taken it or the time is up.
  void FocusPage(int milliseconds);
  // Whether the page command can run now; no value (and the reason) when it cannot be asked.
  std::optional<bool> QueryCommandEnabled(Command command, std::string& error);
  void ExecuteCommand(Command command);
  // The engine updates a command's state after the page changed (a selection made): waits,
  // serving the event loop, until the command is enabled or the time is up.
  bool WaitUntilEnabled(Command command, int milliseconds);

  // A PDF of a page file, as the browser engine prints it: A4 landscape, the page's print
  // style in force. Waits, serving the event loop, until it is written or the time is up;
  // false with `error` saying why.
  bool PrintPageToPdf(const std::string& pagePath, const std::string& pdfPath, int milliseconds, std::string& error);

 private:
  void ShowReport(const std::string& reportPath);
  QAction* ActionOf(Command command);
  // A page of our own, as a file beside the last one; the renderer's HTML goes the same way.
  void LoadPage(const std::string& html);

  QWebEngineView* view_ = nullptr;        // created first, so deleted first
  QWebEngineProfile* profile_ = nullptr;  // private and off the record: nothing is stored
  QTemporaryDir pages_;
  int pageNumber_ = 0;
  std::string location_;
};

}  // namespace ovr::plugin
