// A main window over a fake plug-in directory, for the host's window tests.
#include "window_fixture.h"

#include <QPrinter>
#include <QTest>

namespace ovhost::testing {

// Each test starts with an empty journal and with the journal's fail-on-update switch off,
// whatever an earlier test left in them.
WindowFixture::WindowFixture() {
  journal_.Clear();
  journal_.SetFailOnUpdate(false);
}

// The window goes first because its dialog lambdas and event handlers write into fields declared
// after window_. Those fields would otherwise be destroyed before the window. The switch is then
// turned off again for the next test.
WindowFixture::~WindowFixture() {
  window_.reset();
  journal_.SetFailOnUpdate(false);
}

// Rewrites ovhost.ini on every call and keeps its path in settingsFile_, so SavedSettings can read
// back what the window stored. The tree, output and trace names are relative.
void WindowFixture::OpenWindow(const std::string& plugInDirectory) {
  settingsFile_ = dir_.WriteFile("ovhost.ini", "[Language]\nId=9\n\n[Directories]\nDictationTree=tree\nOutput=out\n"
                                               "PlugIns=" + plugInDirectory + "\n\n[Files]\nLocalINI=OV.ini\n"
                                               "Trace=trace.log\n");
  OpenWindowWithSettings(QString::fromStdString(settingsFile_));
}

// Every dialog is a lambda that reads the fixture's fields only when it is called. A test can
// therefore change the script, such as chosenDirectory_, answers_ or saveTarget_, after the window
// is open.
void WindowFixture::OpenWindowWithSettings(const QString& settingsFile) {
  HostDialogs dialogs;
  dialogs.chooseDirectory = [this](QWidget*, const QString&) { return chosenDirectory_; };
  // Every question is recorded. Answers come from the front of answers_ until it runs out, and
  // then reloadAnswer_ answers every later question. For example, answers_ {true, false} gives
  // true, then false, then reloadAnswer_ from then on.
  dialogs.askYesNo = [this](QWidget*, const QString&, const QString& question) {
    questions_.append(question);
    if (answers_.empty()) return reloadAnswer_;
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
  };
  dialogs.showError = [this](QWidget*, const QString&, const QString& message) { errors_.append(message); };
  dialogs.openPage = [this](const QUrl& page) {
    openedPages_.push_back(page);
    return pageOpens_;
  };
  dialogs.openFolder = [this](const QUrl& folder) {
    openedFolders_.push_back(folder);
    return folderOpens_;
  };
  dialogs.chooseSaveFile = [this](QWidget*, const QString& title, const QString& proposed, const QString& filter) {
    saveDialogs_.append(QStringList{title, proposed, filter}.join(u'|'));
    return saveTarget_;
  };
  // An empty printTarget_ means the print dialog was cancelled. Otherwise the printer is switched
  // to PDF output into that file, so a test can read what was printed.
  dialogs.choosePrinter = [this](QWidget*, QPrinter& printer) {
    if (printTarget_.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTarget_);
    return true;
  };
  // SavedSettings builds HostSettings from the same file path and the same "/opt/ovhost" value, so
  // both read the settings in the same way.
  window_ = std::make_unique<MainWindow>(std::make_shared<HostSettings>(settingsFile, QStringLiteral("/opt/ovhost")),
                                         std::make_shared<PlugInLoader>(), std::move(dialogs));
  window_->LoadPlugIns();

  // Turns an action event into "<source> action <code> <key>". For example, code 1 with key UPDATE
  // from the application gives "app action 1 UPDATE".
  const auto describe = [](const char* source, const ovpi::ActionEvent& event) {
    return std::string(source) + " action " + std::to_string(event.eEventCode) + ' ' + event.sKey;
  };
  // The subscriptions are made only after LoadPlugIns has returned, so events_ holds just the
  // events raised after loading.
  applicationEvents_ = window_->Application()->ApplicationEvents()->Subscribe(
      {[this, describe](const ovpi::ActionEvent& event) { events_.push_back(describe("app", event)); },
       [this](const ovpi::WindowEvent& event) {
         // Each window event must name the main window and this window's form. At weLoad the
         // handler also notes whether the window was already showing.
         EXPECT_EQ(event.eWindowType, ovpi::wiMain);
         EXPECT_EQ(event.extendableForm, window_->Form());
         if (event.eEventCode == ovpi::weLoad) visibleAtLoad_ = window_->isVisible();
         events_.push_back("app window " + std::to_string(event.eEventCode));
       }});
  // The empty second handler leaves window events out, so the form source adds only action lines
  // to events_.
  formEvents_ = window_->Form()->FormEvents()->Subscribe(
      {[this, describe](const ovpi::ActionEvent& event) { events_.push_back(describe("form", event)); }, {}});
}

void WindowFixture::ShowAndWaitForControl() {
  window_->show();
  // A failing ASSERT here ends only this helper, so the calling test goes on unless it checks for
  // failures itself.
  ASSERT_TRUE(QTest::qWaitFor([this] { return ControlWidget() != nullptr; }));
}

QWidget* WindowFixture::Area() const { return window_->findChild<QWidget*>(QStringLiteral("plugInArea")); }

QWidget* WindowFixture::ControlWidget() const {
  // The control is looked up by object name, and only inside the plug-in area.
  return Area()->findChild<QWidget*>(QStringLiteral("FakePlugIn.ControlWidget"));
}

void WindowFixture::Trigger(const char* actionName) const {
  // A missing action fails the test and returns before trigger, so a null pointer is never used.
  QAction* action = window_->findChild<QAction*>(QString::fromLatin1(actionName));
  ASSERT_NE(action, nullptr) << actionName;
  action->trigger();
}

std::string WindowFixture::Execute(std::string_view name, ovpi::Parameters parameters) const {
  std::string result;
  // The result comes back through the reference argument. An empty string means the action wrote
  // nothing into it.
  window_->Application()->PlugInActions()->ExecuteAction(nullptr, name, parameters, result);
  return result;
}

std::string WindowFixture::TraceText() const { return ovr::testing::ReadFile(dir_ / "trace.log"); }

HostSettings WindowFixture::SavedSettings() const {
  return HostSettings(QString::fromStdString(settingsFile_), QStringLiteral("/opt/ovhost"));
}

std::string WindowFixture::OtherTree() const {
  // Creating "_Log" inside the folder is what makes it count as a dictation tree. It lies under
  // dir_, next to the "tree" that the settings name.
  dir_.MakeDirectories("other tree/_Log");
  return dir_ / "other tree";
}

int WindowFixture::JournalCount(const std::string& line) const {
  const std::string journal = journal_.Text();
  int count = 0;
  // Only whole lines count. A match of line plus newline counts only at the start of the journal
  // or right after a newline, and the search resumes one character past each match. For example,
  // "xUPDATE\nUPDATE\n" with line "UPDATE" gives 1.
  for (std::size_t at = journal.find(line + '\n'); at != std::string::npos; at = journal.find(line + '\n', at + 1)) {
    if (at == 0 || journal[at - 1] == '\n') ++count;
  }
  return count;
}

}  // namespace ovhost::testing
