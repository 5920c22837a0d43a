// The files people take away from the report shown, asked for from the File menu: the page,
// the PDF and the spreadsheet file that the plug-in writes beside the report, named in the
// status bar by their kind and offered to be saved elsewhere, and the page printed.
#include "window_fixture.h"

#include "ovhost/command_line.h"

#include <QFile>
#include <QTest>
#include <gmock/gmock.h>

namespace ovhost::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using ovr::testing::PathExists;
using ovr::testing::ReadFile;

// The menu action, the key it raises, the file the fake plug-in writes for it, and the
// status bar's notice and the save dialog's texts that go with that file.
struct ReportFileCase {
  const char* action;
  const char* key;
  const char* file;
  const char* notice;
  const char* dialog;  // title|filter
};

void PrintTo(const ReportFileCase& example, std::ostream* out) { *out << example.action; }

class OvhostReportFiles : public WindowFixture, public ::testing::WithParamInterface<ReportFileCase> {
 protected:
  void SetUp() override {
    OpenWindow();
    ShowAndWaitForControl();
    events_.clear();
  }
  std::string Written() const { return dir_ / ("out/" + std::string(GetParam().file)); }
};

TEST_P(OvhostReportFiles, AskThePlugInAndNameTheFileByItsKind) {
  Trigger(GetParam().action);

  EXPECT_THAT(events_, ElementsAre("form action 3 " + std::string(GetParam().key)));
  ASSERT_TRUE(PathExists(Written()));
  const QString notice = QString::fromLatin1(GetParam().notice).arg(QString::fromStdString(Written()));
  EXPECT_EQ(StatusMessage(), notice);
  EXPECT_THAT(TraceText(), HasSubstr("[host] " + notice.toStdString()));
  // The dialog starts at the file beside the report; cancelled, the file stays there.
  const QStringList dialog = QString::fromLatin1(GetParam().dialog).split(u'|');
  EXPECT_THAT(saveDialogs_, ElementsAre(QStringList{dialog[0], QString::fromStdString(Written()), dialog[1]}.join(u'|')));
  EXPECT_EQ(StatusMessage(), notice);
  EXPECT_TRUE(errors_.isEmpty());
}

TEST_P(OvhostReportFiles, SavedElsewhereReplacingWhatTheDialogConfirmed) {
  const std::string target = dir_.WriteFile(std::string("mine/copy of ") + GetParam().file, "an older copy");
  saveTarget_ = QString::fromStdString(target);

  Trigger(GetParam().action);

  EXPECT_EQ(ReadFile(target), ReadFile(Written()));
  EXPECT_NE(ReadFile(target), "an older copy");
  EXPECT_EQ(StatusMessage(), QString::fromLatin1(GetParam().notice).arg(saveTarget_));
  EXPECT_THAT(ovr::testing::NamesIn(dir_ / "mine"), ElementsAre(std::string("copy of ") + GetParam().file));
}

TEST_P(OvhostReportFiles, TargetThatCannotBeWrittenIsNamedWithTheCause) {
  saveTarget_ = QString::fromStdString(dir_ / "no such folder/" + GetParam().file);

  Trigger(GetParam().action);

  EXPECT_THAT(StatusMessage().toStdString(), HasSubstr(saveTarget_.toStdString() + " could not be saved: "));
  EXPECT_GT(StatusMessage().size(), QString("%1 could not be saved: ").arg(saveTarget_).size());
  EXPECT_FALSE(PathExists(dir_ / "no such folder"));
  EXPECT_TRUE(PathExists(Written()));
}

TEST_P(OvhostReportFiles, NothingWrittenNothingOffered) {
  dir_.WriteFile("out/no report shown", "");

  Trigger(GetParam().action);

  EXPECT_THAT(events_, ElementsAre("form action 3 " + std::string(GetParam().key)));
  EXPECT_THAT(saveDialogs_, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OvhostReportFiles,
    ::testing::Values(ReportFileCase{"actionSavePage", "SAVE_PAGE", "Fake.html", "Page written: %1",
                                     "Save page|Web pages (*.html)"},
                      ReportFileCase{"actionSavePdf", "SAVE_PDF", "Fake.pdf", "PDF written: %1",
                                     "Save as PDF|PDF files (*.pdf)"},
                      ReportFileCase{"actionExportSpreadsheet", "EXPORT_SPREADSHEET", "Fake.csv",
                                     "Spreadsheet file written: %1", "Export for spreadsheet|Spreadsheet files (*.csv)"}),
    [](const auto& info) { return std::string(info.param.action); });

TEST(OvhostWrittenNotice, ReportAndAnyOtherFileAreReports) {
  EXPECT_EQ(WrittenNotice("/out/EvalSB_20261101_20261130.xml"), "Report written: /out/EvalSB_20261101_20261130.xml");
  EXPECT_EQ(WrittenNotice("/out/EvalSB.PDF"), "PDF written: /out/EvalSB.PDF");
  EXPECT_EQ(WrittenNotice("/out/html/EvalSB.xsl"), "Report written: /out/html/EvalSB.xsl");
}

using OvhostPrint = WindowFixture;

// A PDF file of at least one page, as Qt's PDF printer writes it.
bool IsPdfWithAPage(const std::string& path) {
  const std::string pdf = ReadFile(path);
  return pdf.starts_with("%PDF-") && pdf.find("/Type /Page\n") != std::string::npos;
}

TEST_F(OvhostPrint, PrintsThePageThePlugInWrote) {
  OpenWindow();
  ShowAndWaitForControl();
  events_.clear();
  printTarget_ = QString::fromStdString(dir_ / "printed.pdf");

  Trigger("actionPrint");

  EXPECT_THAT(events_, ElementsAre("form action 3 SAVE_PAGE"));
  const QString notice = QStringLiteral("Page printed: %1").arg(QString::fromStdString(dir_ / "out/Fake.html"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return StatusMessage() == notice; }, 120000)) << StatusMessage().toStdString();
  EXPECT_TRUE(IsPdfWithAPage(dir_ / "printed.pdf")) << ReadFile(dir_ / "printed.pdf").substr(0, 200);
  EXPECT_THAT(saveDialogs_, IsEmpty());
}

TEST_F(OvhostPrint, CancelledPrintsNothing) {
  OpenWindow();
  ShowAndWaitForControl();

  Trigger("actionPrint");

  // No problem to tell: the page stays where the status bar says it is.
  EXPECT_EQ(StatusMessage(), QStringLiteral("Page written: %1").arg(QString::fromStdString(dir_ / "out/Fake.html")));
  EXPECT_TRUE(errors_.isEmpty());
}

using OvhostScriptedActions = WindowFixture;

// Every action a scripted session runs by name is an action of the window's menus.
TEST_F(OvhostScriptedActions, NamesAreTheWindowsActions) {
  OpenWindow();
  for (const ScriptedAction& action : ScriptedActions()) {
    EXPECT_NE(window_->findChild<QAction*>(QLatin1String(action.objectName)), nullptr) << action.name;
  }
}

}  // namespace
}  // namespace ovhost::testing
