// The desktop host's main window: the form that plug-in controls fill, the Language and File
// menus, the plug-ins' progress and the reports they wrote in the status bar, and the main
// window's events for plug-ins.
#pragma once

#include "ovhost/deferred_commands.h"
#include "ovhost/event_pump.h"
#include "ovhost/host_application.h"
#include "ovhost/host_dialogs.h"
#include "ovhost/host_form.h"
#include "ovhost/host_settings.h"
#include "ovhost/plugin_loader.h"
#include "ovhost/problem_list.h"
#include "ovhost/qt_translation.h"
#include "ovhost/report_files.h"
#include "ovhost/trace_log.h"

#include <QActionGroup>
#include <QPointer>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ovhost {

class PageWindow;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(std::shared_ptr<HostSettings> settings, std::shared_ptr<PlugInLoader> loader, HostDialogs dialogs,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // Loads the plug-in directory and starts every connector (each program identifier ending
  // in ".Connector") once. Broken plug-ins, and identifiers that several libraries claim, are
  // reported in the status bar and the trace; broken plug-ins are skipped.
  void LoadPlugIns();

  const std::shared_ptr<HostApplication>& Application() const { return application_; }
  const std::shared_ptr<HostForm>& Form() const { return form_; }
  // Every problem met since start-up, the latest last; the status bar shows the latest.
  const QStringList& Problems() const { return problems_.All(); }
  // A plug-in is inside a run or a call, or a modal loop is open: host commands must wait.
  bool RunActive() const;

  // The menu commands; each waits while a run is active.
  void RequestLanguage(std::int32_t languageId);
  void RequestRegional(const QString& choice);
  void RequestUpdate();
  // Has the plug-ins' controls show the insights of their period ("INSIGHTS").
  void RequestInsights();
  // Asks for a folder; one that holds no log folder is kept only when the user says so, and
  // the tree meant is offered when the user picked a neighbour of it.
  void RequestDictationTreeChoice();
  // Opens the output directory in the desktop's file manager (created when missing).
  void OpenReportsFolder();
  // Shows a page the plug-in wrote (the insights) in ovhost's page window; true, as the page is
  // then open.
  bool ShowPage(const QString& path);
  // Has the plug-in write, beside the report it shows, the file that `key` asks for (one of
  // ReportFileKinds), then offers to save it elsewhere.
  void RequestReportFile(std::string_view key);
  // Has the plug-in write the report's page and prints it through the print dialog.
  void RequestPrint();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenus();
  void CreateFileMenu();
  void CreateLanguageMenu();
  void CreateRegionalMenu();
  // The menus made again in the language now in force.
  void RebuildMenus();
  void CreateStatusBar();
  void ConnectHostSignals();
  void StartConnector(const std::string& programId);
  void RequestCommand(const QString& name, std::function<void()> command);
  void SwitchLanguage(std::int32_t languageId);
  // Keeps the regional settings the plug-in takes (the host setting Regional) and offers to
  // load the control again, which takes them when it starts.
  void SwitchRegional(const QString& choice);
  void ChooseDictationTree();
  // The folder to take as the dictation tree, the user asked where `chosen` is none; nothing
  // when the tree is to stay.
  std::optional<QString> ConfirmedTree(const QString& chosen);
  void PrepareClose();
  void RaiseWindowEvent(std::int32_t eventCode, const char* eventName);
  void RaiseAction(ovpi::EventSource& events, std::int32_t eventCode, std::string_view key);
  // Runs a call that reaches into plug-ins; a failure is traced and shown.
  template <typename Call>
  void CallPlugIns(const QString& what, Call&& call);
  void ShowProblem(const QString& message);
  // Into the list (already traced) and onto the status bar.
  void AddProblem(const QString& problem);
  // News for the user that is no problem (where a report went); the status bar shows it until
  // the next news or problem.
  void ShowNotice(const QString& notice);
  void ShowProblems();
  void ReportFailure(const QString& what, const QString& error);
  void SaveSettings();
  void ShowLanguageChoice();
  void ShowRegionalChoice();
  // The file of that kind the plug-in wrote when asked; nothing when it wrote none (it has
  // told the user why).
  std::optional<QString> WriteReportFile(const ReportFileKind& kind);
  void SaveReportFile(const ReportFileKind& kind);
  void PrintReportPage();

  std::shared_ptr<HostSettings> settings_;
  std::shared_ptr<PlugInLoader> loader_;
  HostDialogs dialogs_;
  QPointer<PageWindow> pageWindow_;  // the pages the plug-in asks to open, such as the insights
  std::shared_ptr<TraceLog> trace_;
  std::shared_ptr<HostActions> actions_;
  std::shared_ptr<HostApplication> application_;
  QWidget* area_ = nullptr;
  std::shared_ptr<HostForm> form_;
  std::vector<std::shared_ptr<ovpi::IPlugin>> connectors_;
  DeferredCommands* commands_ = nullptr;
  QLabel* progressText_ = nullptr;
  QProgressBar* progressIndicator_ = nullptr;
  QActionGroup* languages_ = nullptr;
  QActionGroup* regionals_ = nullptr;
  ProblemList problems_;
  QString notice_;  // the latest notice, unless a problem came after it
  QStringList* writtenDuringCommand_ = nullptr;  // while a report file is asked for
  int plugInCallDepth_ = 0;
  bool loadRaised_ = false;  // posted after the first show
  bool loadSent_ = false;    // plug-ins have heard of it
  bool closeApproved_ = false;
  EventPump eventPump_{20};
  QtTranslation qtTranslation_;
};

}  // namespace ovhost
