// A main window over a fake plug-in directory in a temporary directory, with dialogs answered
// from a script and every event the host raises recorded.
#pragma once

#include "fake_plugins.h"
#include "ovhost/main_window.h"
#include "qt_printing.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QStatusBar>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace ovhost::testing {

class WindowFixture : public ::testing::Test {
 protected:
  WindowFixture();
  ~WindowFixture() override;

  // Builds the window over the settings file and loads its plug-ins; the settings name the
  // plug-in directory, a dictation tree, an output directory and the trace inside dir_.
  void OpenWindow(const std::string& plugInDirectory = DirectoryOf(FakePlugInLibrary()));
  void OpenWindowWithSettings(const QString& settingsFile);
  // Shows the window and waits for the fake plug-in's control to be placed.
  void ShowAndWaitForControl();

  QWidget* Area() const;
  QWidget* ControlWidget() const;
  void Trigger(const char* actionName) const;
  // Sends a host action as a plug-in would.
  std::string Execute(std::string_view name, ovpi::Parameters parameters = {}) const;
  QString StatusMessage() const { return window_->statusBar()->currentMessage(); }
  std::string TraceText() const;
  // The settings as the file now holds them.
  HostSettings SavedSettings() const;
  // A dictation tree (it holds "_Log") beside the one the settings name.
  std::string OtherTree() const;
  // How often a line occurs in the fake plug-in's journal.
  int JournalCount(const std::string& line) const;

  ovr::testing::TempDir dir_;
  std::string settingsFile_;
  std::unique_ptr<MainWindow> window_;
  FakePlugInJournal journal_{FakePlugInLibrary(), "FakePlugIn"};

  // The script for the dialogs and the desktop, and what they were asked.
  QString chosenDirectory_;
  std::deque<bool> answers_;  // the next questions' answers; then reloadAnswer_
  bool reloadAnswer_ = false;
  QStringList questions_;
  QStringList errors_;
  bool folderOpens_ = true;
  std::vector<QUrl> openedFolders_;
  bool pageOpens_ = true;
  std::vector<QUrl> openedPages_;
  QString saveTarget_;       // where the save dialog saves; empty: cancelled
  QStringList saveDialogs_;  // "TITLE|PROPOSED|FILTER" of each save dialog shown
  QString printTarget_;      // the PDF file the print dialog prints into; empty: cancelled

  // "app window <code>", "app action <code> <key>", "form action <code> <key>", in order.
  std::vector<std::string> events_;
  bool visibleAtLoad_ = false;

 private:
  ovpi::Subscription applicationEvents_;
  ovpi::Subscription formEvents_;
};

}  // namespace ovhost::testing
