// The pages the plug-in asks ovhost to open (the insights) show in a window of ovhost, with
// Print, Save as PDF and Open in browser; where no browser starts, the page is still there
// and the window says where it lies.
#include "window_fixture.h"

#include "ovhost/page_window.h"
#include "support/file_fixtures.h"

#include <QStatusBar>
#include <QTest>
#include <gmock/gmock.h>

#include <fstream>

namespace ovhost::testing {
namespace {

using ::testing::HasSubstr;

class OvhostPageWindow : public WindowFixture {
 protected:
  // A page in the output directory, where the host opens pages from.
  std::string WritePage() {
    return dir_.WriteFile("out/InsightsSB_20261101_20261130.html",
                          "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Insights</title></head>"
                          "<body><h1>Diktatanalyse</h1><table><tr><td>Meier</td></tr></table></body></html>");
  }
  PageWindow* Pages() const { return window_->findChild<PageWindow*>(QStringLiteral("pageWindow")); }
  void TriggerInPages(const char* name) const {
    auto* action = Pages()->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }
};

TEST_F(OvhostPageWindow, ShowsThePageAndSavesItAsPdf) {
  OpenWindow();
  const std::string page = WritePage();
  EXPECT_EQ(Execute("PI_OpenDocument", {page}), "1");
  ASSERT_NE(Pages(), nullptr);
  EXPECT_TRUE(Pages()->isVisible());
  EXPECT_EQ(Pages()->PagePath().toStdString(), page);
  EXPECT_THAT(StatusMessage().toStdString(), HasSubstr(page));
  EXPECT_THAT(TraceText(), HasSubstr("show the page " + page));
  // Nobody's default browser was asked.
  EXPECT_TRUE(openedPages_.empty());

  const std::string pdf = dir_ / "out/chosen.pdf";
  saveTarget_ = QString::fromStdString(pdf);
  TriggerInPages("actionPageSavePdf");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Pages()->statusBar()->currentMessage().contains("PDF"); }, 60000));
  EXPECT_THAT(Pages()->statusBar()->currentMessage().toStdString(), HasSubstr(pdf));
  const std::string written = ovr::testing::ReadFile(pdf);
  EXPECT_EQ(written.rfind("%PDF-", 0), 0u);
  EXPECT_THAT(written, HasSubstr("/Type /Page"));
  ASSERT_EQ(saveDialogs_.size(), 1);
  EXPECT_THAT(saveDialogs_[0].toStdString(), HasSubstr(dir_ / "out/InsightsSB_20261101_20261130.pdf"));
}

TEST_F(OvhostPageWindow, SaysWhereThePageLiesWhenNoBrowserStarts) {
  OpenWindow();
  const std::string page = WritePage();
  ASSERT_EQ(Execute("PI_OpenDocument", {page}), "1");
  for (const bool opens : {true, false}) {
    SCOPED_TRACE(opens);
    pageOpens_ = opens;
    openedPages_.clear();
    Pages()->statusBar()->clearMessage();
    TriggerInPages("actionPageOpenInBrowser");
    ASSERT_EQ(openedPages_.size(), 1u);
    EXPECT_EQ(openedPages_[0].toLocalFile().toStdString(), page);
    if (opens) {
      EXPECT_TRUE(Pages()->statusBar()->currentMessage().isEmpty());
    } else {
      EXPECT_THAT(Pages()->statusBar()->currentMessage().toStdString(), HasSubstr(page));
    }
  }
}

// The guard on what a plug-in may open stays: a page outside the output directory is refused.
TEST_F(OvhostPageWindow, OpensNoPageOutsideTheOutputDirectory) {
  OpenWindow();
  const std::string elsewhere = dir_.WriteFile("elsewhere/page.html", "<html></html>");
  EXPECT_EQ(Execute("PI_OpenDocument", {elsewhere}), "");
  EXPECT_EQ(Pages(), nullptr);
}

}  // namespace
}  // namespace ovhost::testing
