// The main window: the events it raises for plug-ins, the control it places and gives back,
// its menus, its progress display and how it reports broken plug-ins and failures.
#include "window_fixture.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <gmock/gmock.h>

#include <filesystem>

namespace ovhost::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using OvhostWindow = WindowFixture;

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

TEST_F(OvhostWindow, ResizeRaisesResizeAndTheControlFillsTheArea) {
  OpenWindow();
  ShowAndWaitForControl();
  const QSize before = Area()->size();
  events_.clear();

  window_->resize(window_->width() + 120, window_->height() + 80);

  ASSERT_TRUE(QTest::qWaitFor([this] { return !events_.empty(); }));
  EXPECT_EQ(events_.front(), "app window 6");
  EXPECT_NE(Area()->size(), before);
  EXPECT_EQ(ControlWidget()->geometry(), Area()->rect());
}

TEST_F(OvhostWindow, CloseRaisesQueryUnloadAndGivesTheControlBack) {
  OpenWindow();
  ShowAndWaitForControl();
  const QPointer<QWidget> control = ControlWidget();
  events_.clear();

  EXPECT_TRUE(window_->close());

  EXPECT_THAT(events_, ElementsAre("app window 4"));
  EXPECT_EQ(window_->Form()->ControlCount(), 0u);
  EXPECT_TRUE(control.isNull()) << "the plug-in should have destroyed its control once the host let go";
  window_.reset();
  EXPECT_EQ(JournalCount("control destroyed"), 1);
}

// A window destroyed with a control in place must give the control back before Qt deletes
// its children, or the widget is deleted twice and the control never.
TEST_F(OvhostWindow, DestroyedWithAControlReleasesItOnce) {
  OpenWindow();
  ShowAndWaitForControl();
  const QPointer<QWidget> control = ControlWidget();

  window_.reset();

  EXPECT_TRUE(control.isNull());
  EXPECT_EQ(JournalCount("control destroyed"), 1);
}

TEST_F(OvhostWindow, ControlOfAnUnknownIdIsReported) {
  OpenWindow(DirectoryOf(FakeOrphanLibrary()));
  window_->show();

  ASSERT_TRUE(QTest::qWaitFor([this] { return StatusMessage().contains(QStringLiteral("FakeOrphan")); }));
  EXPECT_EQ(window_->Form()->ControlCount(), 0u);
  EXPECT_THAT(TraceText(), HasSubstr("cannot create FakeOrphan.NoSuchControl"));
  EXPECT_THAT(TraceText(), HasSubstr("the control of FakeOrphan could not be placed"));
}

TEST_F(OvhostWindow, BrokenPlugInsAreReportedAndTheGoodOneStillRuns) {
  const std::string plugIns = dir_.MakeDirectories("plugins");
  const std::string good = plugIns + "/libFakePlugIn.so";
  std::filesystem::copy_file(FakePlugInLibrary(), good);
  std::filesystem::copy_file(NoEntryPointsLibrary(), plugIns + "/libNoEntryPoints.so");
  std::filesystem::copy_file(FakeRefusingLibrary(), plugIns + "/libFakeRefusing.so");
  dir_.WriteFile("plugins/libBroken.so", "not a library\n");

  OpenWindow(plugIns);

  for (const char* cause : {"libBroken.so", "NoEntryPoints_Create", "could not create \"FakeRefusing.Connector\""}) {
    EXPECT_TRUE(StatusMessage().contains(QString::fromLatin1(cause))) << cause << " in " << StatusMessage().toStdString();
    EXPECT_THAT(TraceText(), HasSubstr(cause));
  }
  const FakePlugInJournal copy(good, "FakePlugIn");
  EXPECT_THAT(copy.Text(), HasSubstr("ApplicationStart"));
}

TEST_F(OvhostWindow, UnreadableSettingsLeaveAUsableWindow) {
  const std::string settings = dir_.MakeDirectories("ovhost.ini");
  OpenWindowWithSettings(QString::fromStdString(settings));
  window_->show();

  EXPECT_TRUE(StatusMessage().contains(QString::fromStdString(settings))) << StatusMessage().toStdString();
  EXPECT_EQ(Execute("PI_GetLanguage"), "9");
  Trigger("actionLanguageGerman");
  EXPECT_EQ(Execute("PI_GetLanguage"), "7");
  EXPECT_TRUE(StatusMessage().contains(QStringLiteral("not saved"))) << StatusMessage().toStdString();
  EXPECT_TRUE(window_->close());
}

TEST_F(OvhostWindow, ShowsProgressBetweenInitAndClear) {
  OpenWindow();
  window_->show();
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
  EXPECT_EQ(indicator->maximum(), 0) << "a busy indicator, not a position";

  Execute("PI_ProgressText", {"Show XML-file..."});
  EXPECT_EQ(text->text(), QStringLiteral("Show XML-file..."));

  Execute("PI_ProgressClear");
  EXPECT_FALSE(text->isVisible());
  EXPECT_FALSE(indicator->isVisible());
}

TEST_F(OvhostWindow, UpdateGoesToTheFormEvents) {
  OpenWindow();
  ShowAndWaitForControl();
  events_.clear();

  Trigger("actionUpdate");

  EXPECT_THAT(events_, ElementsAre("form action 1 UPDATE"));
  EXPECT_EQ(JournalCount("form action 1 1 UPDATE"), 1);
}

TEST_F(OvhostWindow, DictationTreeChoiceIsStoredAndAnnounced) {
  OpenWindow();
  ShowAndWaitForControl();
  events_.clear();
  chosenDirectory_ = QString::fromStdString(dir_.MakeDirectories("other tree"));

  Trigger("actionDictationTree");

  EXPECT_THAT(events_, ElementsAre("form action 2 DIR_NETDICTATIONTREE"));
  EXPECT_EQ(SavedSettings().DictationTreeDirectory(), chosenDirectory_ + u'/');
  EXPECT_EQ(Execute("PI_GetDirectory", {204}), (chosenDirectory_ + u'/').toStdString());
}

TEST_F(OvhostWindow, CancelledDictationTreeChoiceChangesNothing) {
  OpenWindow();
  ShowAndWaitForControl();
  events_.clear();
  const std::string before = ovr::testing::ReadFile(settingsFile_);

  Trigger("actionDictationTree");

  EXPECT_THAT(events_, IsEmpty());
  EXPECT_EQ(ovr::testing::ReadFile(settingsFile_), before);
}

struct LanguageCase {
  bool reload;
  std::vector<std::string> events;
  int initsInGerman;
};

void PrintTo(const LanguageCase& example, std::ostream* out) { *out << (example.reload ? "reload" : "keep"); }

class OvhostWindowLanguage : public WindowFixture, public ::testing::WithParamInterface<LanguageCase> {};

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

INSTANTIATE_TEST_SUITE_P(Answers, OvhostWindowLanguage,
                         ::testing::Values(LanguageCase{false, {"app action 2 LANGUAGE"}, 0},
                                           LanguageCase{true, {"app action 2 LANGUAGE", "app window 4", "app window 1"}, 1}));

TEST_F(OvhostWindow, FailureInAPlugInIsReportedAndTheWindowGoesOn) {
  OpenWindow();
  ShowAndWaitForControl();
  journal_.SetFailOnUpdate(true);

  Trigger("actionUpdate");

  ASSERT_EQ(errors_.size(), 1);
  EXPECT_TRUE(errors_.front().contains(QStringLiteral("the fake update failed"))) << errors_.front().toStdString();
  EXPECT_THAT(TraceText(), HasSubstr("the fake update failed"));
  journal_.SetFailOnUpdate(false);
  Trigger("actionUpdate");
  EXPECT_EQ(JournalCount("form action 1 1 UPDATE"), 2);
  EXPECT_EQ(errors_.size(), 1);
}

}  // namespace
}  // namespace ovhost::testing
