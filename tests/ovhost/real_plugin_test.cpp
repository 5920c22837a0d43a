// ovhost with the real plug-in library: loaded from its directory, its control placed into
// the window, one evaluation run from the run button to the report (named in the status bar),
// the control handed back on close, and the help's names of its controls.
#include "window_fixture.h"

#include "ovhost/command_line.h"
#include "this_month_tree.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <span>
#include <type_traits>

namespace ovhost::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class RealPlugIn : public WindowFixture {
 protected:
  RealPlugIn() {
    GenerateThisMonthsTree(dir_ / "tree");
  }
  QWidget* Control() const { return Area()->findChild<QWidget*>(QStringLiteral("ctrlOVRoleStat")); }
};

TEST_F(RealPlugIn, LoadsPlacesAndRunsTheControl) {
  PlugInLoader loader;
  const PlugInLibrary library = loader.LoadFile(OVHOST_REAL_PLUGIN);
  ASSERT_EQ(library.error, "");
  EXPECT_EQ(library.name, "OVRoleStat");
  EXPECT_THAT(library.programIds, ElementsAre("OVRoleStat.Connector", "OVRoleStat.ctrlOVRoleStat"));
  EXPECT_EQ(library.version.major, OVHOST_PROJECT_VERSION_MAJOR);
  EXPECT_EQ(library.version.minor, OVHOST_PROJECT_VERSION_MINOR);
  const CreatedObject connector = loader.Create("OVRoleStat.Connector");
  ASSERT_NE(connector.object.plugIn, nullptr) << connector.error;
  EXPECT_EQ(connector.object.plugIn->PlugInName(), "OVRoleStat");
  EXPECT_EQ(loader.Create("OVRoleStat.NoSuchThing").object.plugIn, nullptr);

  OpenWindow(std::filesystem::path(OVHOST_REAL_PLUGIN).parent_path().string());
  window_->show();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Control() != nullptr; }));
  EXPECT_THAT(TraceText(), HasSubstr("Get wiMain:weLoad. Add Control to Window."));
  auto* run = Control()->findChild<QAbstractButton*>(QStringLiteral("cmdEvaluationOptions_0"));
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->text(), "Evaluate");

  run->click();
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join("; ").toStdString();
  const std::string trace = TraceText();
  EXPECT_THAT(trace, HasSubstr("PI_ProgressInit"));
  EXPECT_THAT(trace, HasSubstr("PI_ProgressClear"));
  std::string report;
  for (const auto& entry : std::filesystem::directory_iterator(dir_ / "out")) {
    if (entry.path().extension() == ".xml") report = entry.path().string();
  }
  ASSERT_NE(report, "");
  const std::string notice = "Report written: " + report;
  EXPECT_EQ(StatusMessage().toStdString(), notice);
  EXPECT_THAT(TraceText(), HasSubstr("[host] " + notice));

  window_->close();
  EXPECT_TRUE(QTest::qWaitFor([this] { return Control() == nullptr; }));
  EXPECT_THAT(TraceText(), HasSubstr("Get wiMain:weQueryUnload."));
}

// The help names the lists and buttons a scripted session acts on; each is in the control,
// and every named list and button of the control is in the help.
TEST_F(RealPlugIn, HelpNamesExactlyTheControlsAScriptedSessionActsOn) {
  OpenWindow(std::filesystem::path(OVHOST_REAL_PLUGIN).parent_path().string());
  window_->show();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Control() != nullptr; }));
  const auto names = [](std::span<const ScriptedControl> controls) {
    std::set<std::string> listed;
    for (const ScriptedControl& control : controls) listed.insert(control.name);
    return listed;
  };
  const auto found = [this](auto* kind) {
    std::set<std::string> named;
    for (QObject* child : Control()->findChildren<std::remove_pointer_t<decltype(kind)>*>()) {
      const std::string name = child->objectName().toStdString();
      if (!name.empty() && !name.starts_with("qt_")) named.insert(name);
    }
    return named;
  };
  EXPECT_EQ(names(ScriptedLists()), found(static_cast<QComboBox*>(nullptr)));
  EXPECT_EQ(names(ScriptedButtons()), found(static_cast<QAbstractButton*>(nullptr)));
}

}  // namespace
}  // namespace ovhost::testing
