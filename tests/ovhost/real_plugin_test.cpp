// ovhost with the real plug-in library: loaded from its directory, its control placed into
// the window, one evaluation run from the run button to the report, and the control handed
// back on close.
#include "window_fixture.h"

#include "tree_generator.h"

#include <QAbstractButton>
#include <QDate>
#include <QTest>
#include <gmock/gmock.h>

#include <filesystem>

namespace ovhost::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class RealPlugIn : public WindowFixture {
 protected:
  RealPlugIn() {
    // Within the period the control proposes: the first of this month to today.
    const QDate today = QDate::currentDate();
    ovr::bench::TreeSpec spec;
    spec.root = dir_ / "tree";
    spec.year = today.year();
    spec.month = today.month();
    spec.day = 1;
    spec.days = 1;
    spec.dictationsPerDay = 4;
    ovr::bench::GenerateTree(spec);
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
  bool reportWritten = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir_ / "out")) {
    reportWritten = reportWritten || entry.path().extension() == ".xml";
  }
  EXPECT_TRUE(reportWritten);

  window_->close();
  EXPECT_TRUE(QTest::qWaitFor([this] { return Control() == nullptr; }));
  EXPECT_THAT(TraceText(), HasSubstr("Get wiMain:weQueryUnload."));
}

}  // namespace
}  // namespace ovhost::testing
