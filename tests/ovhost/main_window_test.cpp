// The main window: the events it raises for plug-ins, the control it places and gives back,
// its menus, its progress display and how it reports broken plug-ins and failures.
#include "window_fixture.h"

#include "literal_bytes.h"
#include "support/file_fixtures.h"

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>

namespace ovhost::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using OvhostWindow = WindowFixture;

// Loading starts the plug-in once before the window is shown, but no window event comes until it
// is shown. Then the control is placed in the area once, told language 9, and the status bar stays
// empty.
TEST_F(OvhostWindow, StartsConnectorsAndPlacesTheControlOnceShown) {
  OpenWindow();
  EXPECT_EQ(JournalCount("ApplicationStart"), 1);
  EXPECT_THAT(events_, IsEmpty());

  ShowAndWaitForControl();

  EXPECT_THAT(events_, ElementsAre("app window 1"));
  EXPECT_TRUE(visibleAtLoad_);
  EXPECT_EQ(ControlWidget()->parentWidget(), Area());
  EXPECT_TRUE(ControlWidget()->isVisible());
  EXPECT_EQ(JournalCount("Init language 9"), 1);
  EXPECT_EQ(window_->Form()->ControlCount(), 1u);
  EXPECT_EQ(StatusMessage(), QString());
}

// The window grows by 120 by 80. The event arrives through the event loop, so the test waits for
// it, and the control then covers the whole area.
TEST_F(OvhostWindow, ResizeRaisesResizeAndTheControlFillsTheArea) {
  OpenWindow();
  ShowAndWaitForControl();
  const QSize before = Area()->size();
  events_.clear();

  window_->resize(window_->width() + 120, window_->height() + 80);

  // qWaitFor runs the event loop until the condition holds or its timeout ends, so a missing event
  // fails here instead of hanging.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !events_.empty(); }));
  EXPECT_EQ(events_.front(), "app window 6");
  EXPECT_NE(Area()->size(), before);
  EXPECT_EQ(ControlWidget()->geometry(), Area()->rect());
}

// Closing is accepted and raises one event. The control leaves the form, and the QPointer turns
// null, showing the plug-in deleted the widget.
TEST_F(OvhostWindow, CloseRaisesQueryUnloadAndGivesTheControlBack) {
  OpenWindow();
  ShowAndWaitForControl();
  const QPointer<QWidget> control = ControlWidget();
  events_.clear();

  EXPECT_TRUE(window_->close());

  EXPECT_THAT(events_, ElementsAre("app window 4"));
  EXPECT_EQ(window_->Form()->ControlCount(), 0u);
  EXPECT_TRUE(control.isNull()) << "the plug-in should have destroyed its control once the host let go";
  // The journal counts the destruction only after the window itself is gone.
  window_.reset();
  EXPECT_EQ(JournalCount("control destroyed"), 1);
}

// A window destroyed with a control in place must give the control back before Qt deletes
// its children, or the widget is deleted twice and the control never.
TEST_F(OvhostWindow, DestroyedWithAControlReleasesItOnce) {
  // Resetting the owning pointer destroys a window whose control is still placed. The QPointer
  // must go null and the journal must count one destruction, not two.
  OpenWindow();
  ShowAndWaitForControl();
  const QPointer<QWidget> control = ControlWidget();

  window_.reset();

  EXPECT_TRUE(control.isNull());
  EXPECT_EQ(JournalCount("control destroyed"), 1);
}

// The directory holds only the orphan library, whose control is asked for under an id nobody
// created. The status bar names it, the form stays empty, and the trace has both the creation and
// the placing failure.
TEST_F(OvhostWindow, ControlOfAnUnknownIdIsReported) {
  OpenWindow(DirectoryOf(FakeOrphanLibrary()));
  window_->show();

  ASSERT_TRUE(QTest::qWaitFor([this] { return StatusMessage().contains(QStringLiteral("FakeOrphan")); }));
  EXPECT_EQ(window_->Form()->ControlCount(), 0u);
  EXPECT_THAT(TraceText(), HasSubstr("cannot create FakeOrphan.NoSuchControl"));
  EXPECT_THAT(TraceText(), HasSubstr("the control of FakeOrphan could not be placed"));
}

TEST_F(OvhostWindow, BrokenPlugInsAreReportedAndTheGoodOneStillRuns) {
  // Besides a working copy of the fake plug-in, the directory holds a library without entry
  // points, one that refuses to create its connector, and a text file named like a library.
  const std::string plugIns = dir_.MakeDirectories("plugins");
  const std::string good = plugIns + "/libFakePlugIn.so";
  std::filesystem::copy_file(FakePlugInLibrary(), good);
  std::filesystem::copy_file(NoEntryPointsLibrary(), plugIns + "/libNoEntryPoints.so");
  std::filesystem::copy_file(FakeRefusingLibrary(), plugIns + "/libFakeRefusing.so");
  dir_.WriteFile("plugins/libBroken.so", "not a library\n");

  OpenWindow(plugIns);

  // Each of the three failures must appear in both the window's problems and the trace.
  for (const char* cause : {"libBroken.so", "NoEntryPoints_Create", "could not create \"FakeRefusing.Connector\""}) {
    const QString problems = window_->Problems().join(u'\n');
    EXPECT_TRUE(problems.contains(QString::fromLatin1(cause))) << cause << " in " << problems.toStdString();
    EXPECT_THAT(TraceText(), HasSubstr(cause));
  }
  // The journal of the copied good library shows its start, so the failures did not stop loading.
  const FakePlugInJournal copy(good, "FakePlugIn");
  EXPECT_THAT(copy.Text(), HasSubstr("ApplicationStart"));
}

// Anyone could put a library into a world-writable plug-in directory and have it run as the
// user: the directory is not used, and the status bar and the trace say why.
TEST_F(OvhostWindow, WorldWritablePlugInDirectoryIsRefusedWithTheReason) {
  const std::string plugIns = dir_.MakeDirectories("plugins");
  std::filesystem::copy_file(FakePlugInLibrary(), plugIns + "/libFakePlugIn.so");
  // chmod sets exactly 0777 regardless of the umask that applied when the directory was made.
  ASSERT_EQ(::chmod(plugIns.c_str(), 0777), 0);

  OpenWindow(plugIns);

  // The message names the directory with a trailing '/' and the mode in octal. An empty journal
  // for the copied library shows it was never loaded.
  const std::string why = "the plug-in directory " + plugIns + "/ is not used: anyone may write to it (mode 0777)";
  EXPECT_EQ(StatusMessage().toStdString(), why);
  EXPECT_THAT(TraceText(), HasSubstr(why));
  EXPECT_EQ(FakePlugInJournal(plugIns + "/libFakePlugIn.so", "FakePlugIn").Text(), "");
}

// A library that claims the plug-in's identifiers and creates nothing sorts first: the real
// plug-in still starts, once, and the window says that the identifiers are claimed twice.
TEST_F(OvhostWindow, PlugInWhoseIdsAnotherLibraryClaimsStillStarts) {
  const std::string plugIns = dir_.MakeDirectories("plugins");
  const std::string good = plugIns + "/libFakePlugIn.so";
  std::filesystem::copy_file(FakePlugInLibrary(), good);
  // libClaimantRefusing.so sorts before libFakePlugIn.so, C before F, so the claimant is met first
  // and named first in the message.
  std::filesystem::copy_file(ClaimantRefusingLibrary(), plugIns + "/libClaimantRefusing.so");

  OpenWindow(plugIns);
  ShowAndWaitForControl();

  const std::string claim = "FakePlugIn.Connector is claimed by " + plugIns + "/libClaimantRefusing.so and " + good;
  EXPECT_TRUE(window_->Problems().join(u'\n').contains(QString::fromStdString(claim)))
      << window_->Problems().join(u'\n').toStdString();
  EXPECT_THAT(TraceText(), HasSubstr(claim));
  EXPECT_THAT(TraceText(), ::testing::Not(HasSubstr("No plug-in found")));
  const std::string journal = FakePlugInJournal(good, "FakePlugIn").Text();
  ASSERT_NE(journal.find("ApplicationStart"), std::string::npos) << journal;
  // The first and the last match being the same position means the plug-in started exactly once.
  EXPECT_EQ(journal.find("ApplicationStart"), journal.rfind("ApplicationStart")) << journal;
}

TEST_F(OvhostWindow, UnreadableSettingsLeaveAUsableWindow) {
  // A directory stands where the settings file belongs. The window still opens and reports the
  // path. The plug-in reads the default language 9, and a switch to German takes effect in memory
  // while the status bar says it was not saved.
  const std::string settings = dir_.MakeDirectories("ovhost.ini");
  OpenWindowWithSettings(QString::fromStdString(settings));
  window_->show();

  const QString problems = window_->Problems().join(u'\n');
  EXPECT_TRUE(problems.contains(QString::fromStdString(settings))) << problems.toStdString();
  EXPECT_EQ(Execute("PI_GetLanguage"), "9");
  Trigger("actionLanguageGerman");
  EXPECT_EQ(Execute("PI_GetLanguage"), "7");
  EXPECT_TRUE(StatusMessage().contains(QStringLiteral("not saved"))) << StatusMessage().toStdString();
  EXPECT_TRUE(window_->close());
}

// One line cannot hold every problem: the status bar shows the latest and says how many more
// the trace holds, and comes back to that after waiting for a plug-in.
TEST_F(OvhostWindow, StatusBarShowsTheLatestProblemAndCountsTheOthers) {
  // Three text files named like libraries make three problems, and with no usable plug-in a fourth
  // says none was found. That is the latest, shown with the count 4 - 1 = 3 and the trace path.
  const std::string plugIns = dir_.MakeDirectories("plugins");
  for (const char* name : {"libBroken1.so", "libBroken2.so", "libBroken3.so"}) {
    dir_.WriteFile(std::string("plugins/") + name, "not a library\n");
  }
  OpenWindow(plugIns);
  window_->show();

  ASSERT_EQ(window_->Problems().size(), 4) << window_->Problems().join(u'\n').toStdString();
  const QString summary = QStringLiteral("No plug-in found in %1/ (and 3 more problems; see the trace %2)")
                              .arg(QString::fromStdString(plugIns), QString::fromStdString(dir_ / "trace.log"));
  EXPECT_EQ(StatusMessage(), summary);
  // Every problem is both in the trace and in the status bar's tooltip, though the bar itself
  // shows one.
  for (const QString& problem : window_->Problems()) {
    EXPECT_THAT(TraceText(), HasSubstr(problem.toStdString()));
    EXPECT_TRUE(window_->statusBar()->toolTip().contains(problem)) << problem.toStdString();
  }

  Execute("PI_ProgressInit", {0, 1, 0, "Initialize..."});
  // While progress is running, an action shows a waiting message. After the progress is cleared
  // the test waits for that message to leave, and the summary must come back unchanged.
  Trigger("actionUpdate");
  EXPECT_EQ(StatusMessage(), QStringLiteral("Waiting for the plug-in to finish: Update"));
  Execute("PI_ProgressClear");
  ASSERT_TRUE(QTest::qWaitFor([this] { return !StatusMessage().startsWith(QStringLiteral("Waiting")); }));
  EXPECT_EQ(StatusMessage(), summary);
}

TEST_F(OvhostWindow, MissingSettingsFileIsNotedAndCreatedOnTheFirstChange) {
  // Nothing exists at this path. The note appears once among the problems and in the default trace
  // beside the settings file, and no file is made until a setting changes.
  const std::string settings = dir_ / "typo.ini";
  OpenWindowWithSettings(QString::fromStdString(settings));
  window_->show();

  const QStringList notes = window_->Problems().filter(QStringLiteral("does not exist"));
  ASSERT_EQ(notes.size(), 1) << window_->Problems().join(u'\n').toStdString();
  EXPECT_TRUE(notes.front().contains(QString::fromStdString(settings))) << notes.front().toStdString();
  EXPECT_THAT(ovr::testing::ReadFile(dir_ / "ovhost-trace.log"), HasSubstr(notes.front().toStdString()));
  EXPECT_FALSE(ovr::testing::PathExists(settings));

  Trigger("actionLanguageGerman");

  // The German choice created the file, and a fresh load reads 7 from it; the note is not
  // repeated.
  EXPECT_EQ(HostSettings(QString::fromStdString(settings), QStringLiteral("/opt/ovhost")).LanguageId(), 7);
  EXPECT_EQ(window_->Problems().filter(QStringLiteral("does not exist")).size(), 1);
}

struct FifoCase {
  const char* title;
  // true puts a FIFO named like a library among the plug-ins; false names a FIFO as the trace
  // file.
  bool plugInFifo;  // a FIFO among the plug-ins, else the trace is one
};

void PrintTo(const FifoCase& example, std::ostream* out) { *out << example.title; }

class OvhostWindowFifo : public WindowFixture, public ::testing::WithParamInterface<FifoCase> {};

// A FIFO where a file belongs has no writer or reader: opening it would hold ovhost before its
// window ever comes up.
TEST_P(OvhostWindowFifo, IsReportedAndTheWindowComesUpWithThePlugIn) {
  const ovr::testing::BlockingWatchdog watchdog;
  const std::string plugIns = dir_.MakeDirectories("plugins");
  // The plug-in directory holds a link to the fake library, so the good plug-in is found next to
  // the FIFO.
  std::filesystem::create_symlink(FakePlugInLibrary(), plugIns + "/libFakePlugIn.so");
  const std::string fifo =
      ovr::testing::MakeFifo(GetParam().plugInFifo ? plugIns + "/libAFifo.so" : dir_ / "trace.fifo");
  // PlugIns is absolute while Trace is relative to the settings file's directory, which is dir_.
  settingsFile_ = dir_.WriteFile("ovhost.ini", "[Directories]\nPlugIns=" + plugIns + "\n[Files]\nTrace=" +
                                                   (GetParam().plugInFifo ? "trace.log" : "trace.fifo") + "\n");

  OpenWindowWithSettings(QString::fromStdString(settingsFile_));
  // The control being placed proves the window came up past the FIFO. The status bar names it, and
  // it is still a FIFO afterwards.
  ShowAndWaitForControl();

  EXPECT_TRUE(StatusMessage().contains(QString::fromStdString(fifo))) << StatusMessage().toStdString();
  EXPECT_TRUE(StatusMessage().contains(QStringLiteral("a FIFO"))) << StatusMessage().toStdString();
  struct stat status {};
  ASSERT_EQ(::stat(fifo.c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

INSTANTIATE_TEST_SUITE_P(Files, OvhostWindowFifo,
                         ::testing::Values(FifoCase{"plug_in", true}, FifoCase{"trace", false}),
                         [](const auto& info) { return std::string(info.param.title); });

TEST_F(OvhostWindow, SettingsFifoLeavesAUsableWindow) {
  const ovr::testing::BlockingWatchdog watchdog;
  // The settings file itself is a FIFO. The window reports it as one, takes the language change in
  // memory only, says it was not saved, and leaves the FIFO as it was.
  const std::string settings = ovr::testing::MakeFifo(dir_ / "ovhost.ini");
  OpenWindowWithSettings(QString::fromStdString(settings));
  window_->show();

  EXPECT_TRUE(window_->Problems().join(u'\n').contains(QString::fromStdString(settings) + " is a FIFO"))
      << window_->Problems().join(u'\n').toStdString();
  Trigger("actionLanguageGerman");
  EXPECT_EQ(Execute("PI_GetLanguage"), "7");
  EXPECT_TRUE(StatusMessage().contains(QStringLiteral("not saved"))) << StatusMessage().toStdString();
  struct stat status {};
  ASSERT_EQ(::stat(settings.c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

struct NotTextCase {
  const char* title;
  std::string bytes;  // {plugins} is the fake plug-in's directory
};

void PrintTo(const NotTextCase& example, std::ostream* out) { *out << example.title; }

class OvhostWindowNotText : public WindowFixture, public ::testing::WithParamInterface<NotTextCase> {};

// The changes of a session must not cost the user the bytes of a file that is no UTF-8 text.
TEST_P(OvhostWindowNotText, SettingsFileStaysByteForByteThroughChanges) {
  // "{plugins}" has nine characters and is replaced by the fake library's directory so the plug-in
  // loads. A row without the placeholder gets npos from find and stays as written.
  std::string bytes = GetParam().bytes;
  if (const auto at = bytes.find("{plugins}"); at != std::string::npos) {
    bytes.replace(at, 9, DirectoryOf(FakePlugInLibrary()));
  }
  settingsFile_ = dir_.WriteFile("ovhost.ini", bytes);
  OpenWindowWithSettings(QString::fromStdString(settingsFile_));
  window_->show();
  // The folder the dictation-tree action is to receive.
  chosenDirectory_ = QString::fromStdString(OtherTree());

  Trigger("actionLanguageGerman");
  Trigger("actionDictationTree");

  // After two changes the file still has every original byte, while the plug-in already sees both
  // new values.
  EXPECT_EQ(ovr::testing::ReadFile(settingsFile_), bytes);
  EXPECT_EQ(Execute("PI_GetLanguage"), "7");
  EXPECT_EQ(Execute("PI_GetDirectory", {204}), (chosenDirectory_ + u'/').toStdString());
  // Among the problems naming the settings file, the first must say the changes hold for this
  // session only.
  const QStringList told = window_->Problems().filter(QString::fromStdString(settingsFile_));
  ASSERT_FALSE(told.isEmpty()) << window_->Problems().join(u'\n').toStdString();
  EXPECT_TRUE(told.front().contains(QStringLiteral("this session only"))) << told.front().toStdString();
  EXPECT_TRUE(StatusMessage().contains(QStringLiteral("not saved"))) << StatusMessage().toStdString();
}

// The Latin1 row is otherwise valid settings with the plug-in directory filled in; the Binary row
// holds no settings at all.
INSTANTIATE_TEST_SUITE_P(
    Files, OvhostWindowNotText,
    ::testing::Values(NotTextCase{"Latin1",
                                  "; Einstellungen f\xFCr Herrn M\xFCller\n[Language]\nId=9\n\n[Directories]\n"
                                  "DictationTree=/srv/Diktate/M\xFCller\nPlugIns={plugins}\n\n[Files]\n"
                                  "Trace=trace.log\n"},
                      NotTextCase{"Binary", LiteralBytes("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01\xFF\xD8\xFF\xE0\n")}),
    [](const auto& info) { return std::string(info.param.title); });

// A warning a plug-in traces goes into the trace once and shows in the status bar; other
// traces only go into the trace.
TEST_F(OvhostWindow, ShowsTheWarningsAPlugInTraces) {
  // An ordinary trace line leaves the status bar empty. A line starting "WARNING: " shows in the
  // bar without that prefix.
  OpenWindow();
  window_->show();
  const auto actions = window_->Application()->PlugInActions();
  actions->WriteTrace("an ordinary line", nullptr);
  EXPECT_EQ(StatusMessage(), QString());
  actions->WriteTrace("WARNING: The directory /tree/_Log/2026/05/10/ cannot be read (access is denied); "
                      "its log files are not counted.",
                      nullptr);
  EXPECT_EQ(StatusMessage(), QStringLiteral("The directory /tree/_Log/2026/05/10/ cannot be read (access is denied); "
                                            "its log files are not counted."));
  const std::string trace = TraceText();
  EXPECT_THAT(trace, HasSubstr("an ordinary line"));
  // A second search starting one past the first hit must find nothing, so the warning is traced
  // once. The same check on "cannot be read" shows the status bar's copy did not reach the trace a
  // second time.
  const std::string warning = "WARNING: The directory /tree/_Log/2026/05/10/";
  ASSERT_NE(trace.find(warning), std::string::npos) << trace;
  EXPECT_EQ(trace.find(warning, trace.find(warning) + 1), std::string::npos) << trace;
  EXPECT_EQ(trace.find("cannot be read", trace.find("cannot be read") + 1), std::string::npos) << trace;
}

TEST_F(OvhostWindow, ShowsProgressBetweenInitAndClear) {
  OpenWindow();
  window_->show();
  // The progress widgets are found by object name and stay hidden until progress starts.
  auto* text = window_->findChild<QLabel*>(QStringLiteral("progressText"));
  auto* indicator = window_->findChild<QProgressBar*>(QStringLiteral("progressIndicator"));
  ASSERT_NE(text, nullptr);
  ASSERT_NE(indicator, nullptr);
  EXPECT_FALSE(text->isVisible());
  EXPECT_FALSE(indicator->isVisible());

  Execute("PI_ProgressInit", {0, 1, 0, "Initialize..."});
  EXPECT_TRUE(text->isVisible());
  EXPECT_TRUE(indicator->isVisible());
  EXPECT_EQ(text->text(), QStringLiteral("Initialize..."));
  // A QProgressBar whose minimum and maximum are both 0 shows a busy animation instead of a
  // position.
  EXPECT_EQ(indicator->maximum(), 0) << "a busy indicator, not a position";

  Execute("PI_ProgressText", {"Show XML-file..."});
  EXPECT_EQ(text->text(), QStringLiteral("Show XML-file..."));

  Execute("PI_ProgressClear");
  EXPECT_FALSE(text->isVisible());
  EXPECT_FALSE(indicator->isVisible());
}

// A plug-in that runs long without yielding still reaches the host with its progress: each
// text serves the window's events.
TEST_F(OvhostWindow, ServesItsEventsWhileAPlugInSendsProgress) {
  // The zero-delay timer can only fire through the event loop. Since the test never runs the loop
  // itself, served being true after the progress call shows that sending progress text handles
  // pending events.
  OpenWindow();
  window_->show();
  Execute("PI_ProgressInit", {0, 1, 0, "Initialize..."});
  bool served = false;
  QTimer::singleShot(0, window_.get(), [&] { served = true; });
  Execute("PI_ProgressText", {"Search Log-Files: /tree/_Log/2026/11/01/"});
  EXPECT_TRUE(served);
  Execute("PI_ProgressClear");
}

// Qt's own texts, such as the buttons of the plug-in's message boxes, follow the language.
TEST_F(OvhostWindow, QtsOwnTextsFollowTheLanguage) {
  OpenWindow();
  // A new message box on each call, so its button text reflects whatever translation is installed
  // at that moment.
  const auto yes = [] {
    QMessageBox box;
    return box.addButton(QMessageBox::Yes)->text();
  };
  EXPECT_EQ(yes(), QStringLiteral("&Yes"));
  Trigger("actionLanguageGerman");
  EXPECT_EQ(yes(), QStringLiteral("&Ja"));
  Trigger("actionLanguageEnglish");
  EXPECT_EQ(yes(), QStringLiteral("&Yes"));
}

// ovhost's own menus speak the host's language, from the start and after a change.
TEST_F(OvhostWindow, ItsMenusSpeakTheLanguageChosen) {
  OpenWindow();
  // Titles of the top-level menus in menu bar order; caption returns an empty string for an action
  // that is not found, so a missing action fails the comparison instead of crashing.
  const auto menuTitles = [this] {
    QStringList titles;
    for (QAction* action : window_->menuBar()->actions()) titles << action->text();
    return titles;
  };
  const auto caption = [this](const char* actionName) {
    const auto* action = window_->findChild<QAction*>(QString::fromLatin1(actionName));
    return action == nullptr ? QString() : action->text();
  };
  EXPECT_EQ(menuTitles(), (QStringList{"&File", "&Language", "&Regional settings"}));
  Trigger("actionLanguageGerman");
  EXPECT_EQ(menuTitles(), (QStringList{"&Datei", "&Sprache", "&Regionaleinstellungen"}));
  EXPECT_EQ(caption("actionSavePdf"), QStringLiteral("Als PD&F speichern..."));
  EXPECT_TRUE(window_->findChild<QAction*>(QStringLiteral("actionLanguageGerman"))->isChecked());
  // A window opened in German speaks German from the start.
  window_.reset();
  // The German choice was saved to settingsFile_, so a new window opened on it must start in
  // German.
  OpenWindowWithSettings(QString::fromStdString(settingsFile_));
  EXPECT_EQ(menuTitles(), (QStringList{"&Datei", "&Sprache", "&Regionaleinstellungen"}));
  Trigger("actionLanguageEnglish");
  EXPECT_EQ(menuTitles(), (QStringList{"&File", "&Language", "&Regional settings"}));
}

// The regional settings chosen go to the host setting the plug-in reads them from, and the
// menu shows the choice; the control is loaded again when the user agrees.
TEST_F(OvhostWindow, RegionalSettingsChosenAreKeptForThePlugIn) {
  OpenWindow();
  ShowAndWaitForControl();
  // Name of the first checked regional action, or empty if none is checked.
  const auto checked = [this] {
    for (const char* name : {"actionRegionalSystem", "actionRegionalGerman", "actionRegionalEnglish"}) {
      if (window_->findChild<QAction*>(QString::fromLatin1(name))->isChecked()) return std::string(name);
    }
    return std::string();
  };
  EXPECT_EQ(checked(), "actionRegionalSystem");
  // With the system choice the plug-in's Regional setting starts empty.
  EXPECT_EQ(Execute("PI_GetSetting", {std::string("Regional")}), "");
  reloadAnswer_ = true;
  events_.clear();
  // With the reload accepted, German stores de-DE where the plug-in reads it, asks one question
  // and unloads and reloads the control.
  Trigger("actionRegionalGerman");
  EXPECT_EQ(checked(), "actionRegionalGerman");
  EXPECT_EQ(SavedSettings().PlugInSetting(QStringLiteral("Regional")), QStringLiteral("de-DE"));
  EXPECT_EQ(Execute("PI_GetSetting", {std::string("Regional")}), "de-DE");
  EXPECT_THAT(events_, ElementsAre("app window 4", "app window 1"));
  EXPECT_EQ(questions_.size(), 1);
  reloadAnswer_ = false;
  events_.clear();
  // Declining the reload leaves the events empty, while the system choice is still stored, as the
  // word "system" rather than an empty value.
  Trigger("actionRegionalSystem");
  EXPECT_EQ(SavedSettings().PlugInSetting(QStringLiteral("Regional")), QStringLiteral("system"));
  EXPECT_TRUE(events_.empty());
}

// Each action becomes its own form event, and the plug-in's journal records each once.
TEST_F(OvhostWindow, UpdateAndInsightsGoToTheFormEvents) {
  OpenWindow();
  ShowAndWaitForControl();
  events_.clear();

  Trigger("actionUpdate");
  Trigger("actionInsights");

  EXPECT_THAT(events_, ElementsAre("form action 1 UPDATE", "form action 3 INSIGHTS"));
  EXPECT_EQ(JournalCount("form action 1 1 UPDATE"), 1);
  EXPECT_EQ(JournalCount("form action 3 1 INSIGHTS"), 1);
}

TEST_F(OvhostWindow, DictationTreeChoiceIsStoredAndAnnounced) {
  OpenWindow();
  ShowAndWaitForControl();
  events_.clear();
  // The stored and the announced tree both get a trailing '/' added to the folder chosen.
  chosenDirectory_ = QString::fromStdString(OtherTree());

  Trigger("actionDictationTree");

  EXPECT_THAT(events_, ElementsAre("form action 2 DIR_NETDICTATIONTREE"));
  EXPECT_EQ(SavedSettings().DictationTreeDirectory(), chosenDirectory_ + u'/');
  EXPECT_EQ(Execute("PI_GetDirectory", {204}), (chosenDirectory_ + u'/').toStdString());
}

// With no folder given the choice counts as cancelled: no event is raised and the settings file
// keeps its bytes.
TEST_F(OvhostWindow, CancelledDictationTreeChoiceChangesNothing) {
  OpenWindow();
  ShowAndWaitForControl();
  events_.clear();
  const std::string before = ovr::testing::ReadFile(settingsFile_);

  Trigger("actionDictationTree");

  EXPECT_THAT(events_, IsEmpty());
  EXPECT_EQ(ovr::testing::ReadFile(settingsFile_), before);
}

// A folder name with a line break would end its line in the settings file: on the next start
// the rest would be read as keys of their own. It is refused and said, and nothing changes.
TEST_F(OvhostWindow, DictationTreeNameThatALineCannotHoldIsRefused) {
  OpenWindow();
  ShowAndWaitForControl();
  events_.clear();
  const std::string before = ovr::testing::ReadFile(settingsFile_);
  // Making the _Log folder inside also creates the crafted folder as its parent.
  dir_.MakeDirectories("crafted\n[Directories]\nPlugIns=\n/_Log");
  chosenDirectory_ = QString::fromStdString(dir_ / "crafted\n[Directories]\nPlugIns=\n");

  Trigger("actionDictationTree");

  const QString message = QStringLiteral("The folder %1/crafted\\n[Directories]\\nPlugIns=\\n cannot be the dictation "
                                         "tree: its name holds a line break, which the settings file %2 cannot hold. "
                                         "The dictation tree stays %1/tree/")
                              .arg(QString::fromStdString(dir_.path()), QString::fromStdString(settingsFile_));
  // Only the start of the status text is compared, as the bar may add more after this message.
  EXPECT_EQ(StatusMessage().left(message.size()), message);
  EXPECT_THAT(TraceText(), HasSubstr(message.toStdString()));
  EXPECT_THAT(events_, IsEmpty());
  // The plug-in still sees the earlier tree, and the settings file is unchanged.
  EXPECT_EQ(Execute("PI_GetDirectory", {204}), dir_ / "tree/");
  EXPECT_EQ(ovr::testing::ReadFile(settingsFile_), before);
}

// reload is the answer to the reload question, events the events expected after the switch,
// initsInGerman how often the control is started with language 7.
struct LanguageCase {
  bool reload;
  std::vector<std::string> events;
  int initsInGerman;
};

void PrintTo(const LanguageCase& example, std::ostream* out) { *out << (example.reload ? "reload" : "keep"); }

class OvhostWindowLanguage : public WindowFixture, public ::testing::WithParamInterface<LanguageCase> {};

// The switch stores 7, tells the plug-in and asks one question whatever the answer. The control is
// started again in German only when reloading, a control is in place either way, and only the
// German action is checked.
TEST_P(OvhostWindowLanguage, SwitchStoresAnnouncesAndOffersReload) {
  OpenWindow();
  ShowAndWaitForControl();
  events_.clear();
  reloadAnswer_ = GetParam().reload;

  Trigger("actionLanguageGerman");

  EXPECT_EQ(events_, GetParam().events);
  EXPECT_EQ(questions_.size(), 1);
  EXPECT_EQ(SavedSettings().LanguageId(), 7);
  EXPECT_EQ(Execute("PI_GetLanguage"), "7");
  EXPECT_EQ(JournalCount("application action 2 1 LANGUAGE"), 1);
  EXPECT_EQ(JournalCount("Init language 7"), GetParam().initsInGerman);
  EXPECT_NE(ControlWidget(), nullptr);
  EXPECT_TRUE(window_->findChild<QAction*>(QStringLiteral("actionLanguageGerman"))->isChecked());
  EXPECT_FALSE(window_->findChild<QAction*>(QStringLiteral("actionLanguageEnglish"))->isChecked());
}

// Without a name generator the instances are numbered 0 and 1; PrintTo shows "reload" or "keep" in
// failure output.
INSTANTIATE_TEST_SUITE_P(Answers, OvhostWindowLanguage,
                         ::testing::Values(LanguageCase{false, {"app action 2 LANGUAGE"}, 0},
                                           LanguageCase{true, {"app action 2 LANGUAGE", "app window 4", "app window 1"}, 1}));

TEST_F(OvhostWindow, FailureInAPlugInIsReportedAndTheWindowGoesOn) {
  OpenWindow();
  ShowAndWaitForControl();
  // The fake plug-in now fails on update. The failure is shown once and traced, and the window
  // must stay usable.
  journal_.SetFailOnUpdate(true);

  Trigger("actionUpdate");

  ASSERT_EQ(errors_.size(), 1);
  EXPECT_TRUE(errors_.front().contains(QStringLiteral("the fake update failed"))) << errors_.front().toStdString();
  EXPECT_THAT(TraceText(), HasSubstr("the fake update failed"));
  journal_.SetFailOnUpdate(false);
  // Both updates reached the plug-in, the failed one included, and the working second one added no
  // error.
  Trigger("actionUpdate");
  EXPECT_EQ(JournalCount("form action 1 1 UPDATE"), 2);
  EXPECT_EQ(errors_.size(), 1);
}

}  // namespace
}  // namespace ovhost::testing
