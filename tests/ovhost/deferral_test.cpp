// Host commands asked for while a plug-in is busy wait until it is idle, then run in order.
#include "window_fixture.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

namespace ovhost::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using OvhostDeferral = WindowFixture;

TEST_F(OvhostDeferral, CommandsDuringARunWaitForItsEndAndKeepTheirOrder) {
  OpenWindow();
  ShowAndWaitForControl();
  events_.clear();
  chosenDirectory_ = QString::fromStdString(OtherTree());

  Execute("PI_ProgressInit", {0, 1, 0, "Initialize..."});
  Trigger("actionLanguageGerman");
  Trigger("actionDictationTree");
  EXPECT_FALSE(window_->close());
  Execute("PI_ProgressText", {"Reading..."});

  EXPECT_TRUE(window_->isVisible());
  EXPECT_THAT(events_, IsEmpty());
  EXPECT_THAT(questions_, IsEmpty()) << "no dialog may open while the plug-in runs";
  EXPECT_EQ(Execute("PI_GetLanguage"), "9");
  EXPECT_TRUE(StatusMessage().contains(QStringLiteral("Language, Dictation tree, Quit"))) << StatusMessage().toStdString();
  EXPECT_NE(ControlWidget(), nullptr);

  Execute("PI_ProgressClear");

  ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->isVisible(); }));
  EXPECT_THAT(events_, ElementsAre("app action 2 LANGUAGE", "form action 2 DIR_NETDICTATIONTREE", "app window 4"));
  EXPECT_EQ(SavedSettings().LanguageId(), 7);
  EXPECT_EQ(SavedSettings().DictationTreeDirectory(), chosenDirectory_ + u'/');
  EXPECT_EQ(window_->Form()->ControlCount(), 0u);
}

TEST_F(OvhostDeferral, AFailingCommandDoesNotHoldUpTheOnesAfterIt) {
  OpenWindow();
  ShowAndWaitForControl();
  events_.clear();
  journal_.SetFailOnUpdate(true);
  chosenDirectory_ = QString::fromStdString(OtherTree());

  Execute("PI_ProgressInit", {0, 1, 0, "Initialize..."});
  Trigger("actionUpdate");
  Trigger("actionDictationTree");
  Execute("PI_ProgressClear");

  ASSERT_TRUE(QTest::qWaitFor([this] { return events_.size() == 2; }));
  EXPECT_THAT(events_, ElementsAre("form action 1 UPDATE", "form action 2 DIR_NETDICTATIONTREE"));
  EXPECT_EQ(errors_.size(), 1);
}

// A modal dialog of a plug-in runs a nested event loop with the plug-in's call below it on the
// stack; a close asked for from inside must wait until the dialog is gone.
TEST_F(OvhostDeferral, CloseFromANestedEventLoopWaitsUntilItEnds) {
  OpenWindow();
  ShowAndWaitForControl();
  events_.clear();
  bool closedInside = true;
  std::vector<std::string> eventsInside;

  QEventLoop outer;
  QTimer::singleShot(0, &outer, [&] {
    QEventLoop inner;
    QTimer::singleShot(0, &inner, [&] {
      closedInside = window_->close();
      eventsInside = events_;
      inner.quit();
    });
    inner.exec();
    outer.quit();
  });
  outer.exec();

  EXPECT_FALSE(closedInside);
  EXPECT_THAT(eventsInside, IsEmpty());
  ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->isVisible(); }));
  EXPECT_THAT(events_, ElementsAre("app window 4"));
}

}  // namespace
}  // namespace ovhost::testing
