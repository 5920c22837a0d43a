// What the window tells and offers around the files: where a report went, the reports folder
// opened in the desktop's file manager, and a dictation tree chosen that is none.
#include "window_fixture.h"

#include "ovpi/action_names.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <gmock/gmock.h>

namespace ovhost::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using OvhostDesk = WindowFixture;

// The report is written as a real file because the host passes on only a path to a file that
// exists; its notice goes both to the status bar and, prefixed "[host] ", to the trace.
TEST_F(OvhostDesk, StatusBarNamesTheReportWrittenUntilAProblemComes) {
  OpenWindow();
  ShowAndWaitForControl();
  const std::string report = dir_.WriteFile("out/EvalSB_20261101_20261130.xml", "<r/>");
  const QString notice = QStringLiteral("Report written: %1").arg(QString::fromStdString(report));

  Execute(ovpi::kDocumentWritten, {report});

  EXPECT_EQ(StatusMessage(), notice);
  EXPECT_THAT(TraceText(), HasSubstr("[host] " + notice.toStdString()));
  // A command that waited for the run does not wipe the notice when the queue runs dry.
  Execute(ovpi::kProgressInit, {0, 1, 0, "Initialize..."});
  Trigger("actionUpdate");
  Execute(ovpi::kProgressClear);
  // The command runs queued, not at once, so qWaitFor spins the event loop until the fake
  // control's journal shows exactly one update event.
  ASSERT_TRUE(QTest::qWaitFor([this] { return JournalCount("form action 1 1 UPDATE") == 1; }));
  EXPECT_EQ(StatusMessage(), notice);
  // A problem after it is the latest news.
  window_->Application()->PlugInActions()->WriteTrace("WARNING: a log could not be read", nullptr);
  EXPECT_EQ(StatusMessage(), QStringLiteral("a log could not be read"));
}

// "out/" does not exist beforehand: opening the reports folder must create it before handing its
// URL to the file manager hook recorded in openedFolders_.
TEST_F(OvhostDesk, OpensTheOutputDirectoryInTheFileManager) {
  OpenWindow();
  window_->show();
  const QString output = QString::fromStdString(dir_ / "out/");
  ASSERT_FALSE(QFileInfo(output).exists());

  Trigger("actionOpenReportsFolder");

  EXPECT_THAT(openedFolders_, ElementsAre(QUrl::fromLocalFile(output)));
  EXPECT_TRUE(QFileInfo(output).isDir());
  EXPECT_THAT(TraceText(), HasSubstr("open the reports folder " + output.toStdString()));
  EXPECT_TRUE(errors_.isEmpty());
}

// With folderOpens_ false the fixture's file manager hook reports failure, and the message names
// the folder together with that cause.
TEST_F(OvhostDesk, ReportsFolderThatNoFileManagerOpensIsNamedInTheStatusBar) {
  OpenWindow();
  window_->show();
  folderOpens_ = false;

  Trigger("actionOpenReportsFolder");

  const QString message = QStringLiteral("The reports folder %1 could not be opened: no file manager started")
                              .arg(QString::fromStdString(dir_ / "out/"));
  EXPECT_EQ(StatusMessage(), message);
  EXPECT_THAT(TraceText(), HasSubstr(message.toStdString()));
}

TEST_F(OvhostDesk, ReportsFolderThatCannotBeCreatedIsNamed) {
  OpenWindow();
  window_->show();
  // A plain file named "out" stands where the folder belongs, so the folder cannot be created and
  // nothing reaches the file manager.
  dir_.WriteFile("out", "a file where the folder should be");

  Trigger("actionOpenReportsFolder");

  EXPECT_THAT(openedFolders_, IsEmpty());
  EXPECT_EQ(StatusMessage(),
            QStringLiteral("The reports folder %1 cannot be created").arg(QString::fromStdString(dir_ / "out/")));
}

// The folder the user picks, the answers given, and the tree that results ("" : unchanged).
struct TreeChoiceCase {
  const char* title;
  const char* picked;
  // Replies handed to the questions in order, one per question asked.
  std::vector<bool> answers;
  // How many questions the choice must ask before it settles.
  int questions;
  const char* stored;
};

// Lets gtest print a failing case by its title rather than as raw bytes.
void PrintTo(const TreeChoiceCase& example, std::ostream* out) { *out << example.title; }

class OvhostDeskTreeChoice : public WindowFixture, public ::testing::WithParamInterface<TreeChoiceCase> {};

// office/dictations holds a _Log folder, "empty" holds nothing; events_ is cleared after the
// window is up so only the events caused by the choice are checked.
TEST_P(OvhostDeskTreeChoice, FolderWithoutLogsIsKeptOnlyWhenTheUserSays) {
  dir_.MakeDirectories("office/dictations/_Log/2026/11");
  dir_.MakeDirectories("empty");
  OpenWindow();
  ShowAndWaitForControl();
  events_.clear();
  // chosenDirectory_ is what the fixture's folder dialog returns when the action asks for a
  // folder.
  chosenDirectory_ = QString::fromStdString(dir_ / GetParam().picked);
  answers_.assign(GetParam().answers.begin(), GetParam().answers.end());

  Trigger("actionDictationTree");

  EXPECT_EQ(questions_.size(), GetParam().questions) << questions_.join(u'\n').toStdString();
  // An empty stored means the tree is unchanged, so the host keeps answering dir_/tree/, the tree
  // the window started with.
  const std::string stored = *GetParam().stored ? dir_ / GetParam().stored : dir_ / "tree/";
  // The host is asked the same way a plug-in asks, with 204, which answers the dictation tree.
  EXPECT_EQ(Execute("PI_GetDirectory", {204}), stored);
  if (*GetParam().stored) {
    // A changed tree is announced to the form's controls by exactly one event; an unchanged tree
    // sends none and says so in the status bar instead.
    EXPECT_THAT(events_, ElementsAre("form action 2 DIR_NETDICTATIONTREE"));
  } else {
    EXPECT_THAT(events_, IsEmpty());
    EXPECT_EQ(StatusMessage(), QStringLiteral("The dictation tree stays %1").arg(QString::fromStdString(stored)));
  }
}

// Picking _Log offers its parent office/dictations: true takes it after one question, while false
// asks whether to keep _Log anyway, where true keeps _Log/ and false leaves the tree as it was.
// Picking office offers its subfolder dictations. For "empty" there is nothing to offer, so its
// single question is whether to keep it all the same.
INSTANTIATE_TEST_SUITE_P(
    Folders, OvhostDeskTreeChoice,
    ::testing::Values(
        TreeChoiceCase{"Tree", "office/dictations", {}, 0, "office/dictations/"},
        TreeChoiceCase{"LogFolderTakesTheOffer", "office/dictations/_Log", {true}, 1, "office/dictations/"},
        TreeChoiceCase{"LogFolderKeptAllTheSame", "office/dictations/_Log", {false, true}, 2,
                       "office/dictations/_Log/"},
        TreeChoiceCase{"LogFolderNeither", "office/dictations/_Log", {false, false}, 2, ""},
        TreeChoiceCase{"ParentTakesTheOffer", "office", {true}, 1, "office/dictations/"},
        TreeChoiceCase{"EmptyKeptAllTheSame", "empty", {true}, 1, "empty/"},
        TreeChoiceCase{"EmptyDeclined", "empty", {false}, 1, ""}),
    [](const auto& info) { return std::string(info.param.title); });

// office has no _Log of its own but holds dictations/_Log, so the first question names office and
// proposes office/dictations; refusing leads to a second asking to keep office anyway, and
// refusing that ends the choice.
TEST_F(OvhostDesk, TreeQuestionsNameTheFolderAndTheOffer) {
  dir_.MakeDirectories("office/dictations/_Log");
  OpenWindow();
  window_->show();
  chosenDirectory_ = QString::fromStdString(dir_ / "office");
  answers_ = {false, false};

  Trigger("actionDictationTree");

  const QString office = QString::fromStdString(dir_ / "office");
  EXPECT_THAT(questions_, ElementsAre(QStringLiteral("%1 is no dictation tree: it holds no folder _Log.\n\n"
                                                     "The dictation tree is probably %1/dictations. Take that one?")
                                          .arg(office),
                                      QStringLiteral("%1 holds no folder _Log, so an evaluation finds no logs "
                                                     "there. Take it as the dictation tree all the same?")
                                          .arg(office)));
}

}  // namespace
}  // namespace ovhost::testing
