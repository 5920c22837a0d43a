// The run command every host shares: each way it stops, with its message, its progress and a
// blank pane; a whole run to the shown report; the old report that survives a failed run and
// is never shown as the new one, a tree gone during the search included (for the insights
// too); and the progress display cleared on every way out.
#include "plugin/run_command.h"
#include "plugin/run_lock.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "plugin/insights_run.h"
#include "platform/message_loop.h"
#include "evaluation/clsEvaluation.h"
#include "logs/dictation_enums.h"
#include "ovpi/action_names.h"
#include "ovpi/language_ids.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "support/recording_message_box.h"
#include "support/scoped_settings.h"
#include "support/scoped_startup_values.h"
#include "support/temp_dir.h"
#include "support/unprivileged_run.h"
#include "support/test_host.h"
#include "tree_generator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace ovr::plugin {
namespace {

using platform::OleDate;
using ::testing::HasSubstr;
namespace mb = platform::message_box;

// A host face that records what the run asks of it, in order.
class RecordingRunView : public RunView {
 public:
  EvaluationPeriod period = FreePeriod(OleDate::FromParts(2026, 11, 1), OleDate::FromParts(2026, 11, 3));
  logs::enumEvaluationType type = logs::etByAuthor;
  std::string name;
  bool replace = true;
  std::vector<std::string> calls;
  std::string confirmedPath;  // of the last question

  void BlankReport() override { calls.push_back("blank"); }
  void ShowReport(const std::string& reportPath) override { calls.push_back("show " + reportPath); }
  void setCopyEnabled(bool enabled) override { calls.push_back(enabled ? "copy on" : "copy off"); }
  bool ConfirmReplace(const std::string& path, const std::string& question) override {
    calls.push_back("confirm " + question);
    confirmedPath = path;
    return replace;
  }
  platform::WindowHandle MessageOwner() override { return 0x1234; }
  EvaluationPeriod ChosenPeriod() override { return period; }
  logs::enumEvaluationType ChosenEvaluationType() override { return type; }
  std::string OutputFileName() override { return name; }
  void setOutputFileName(const std::string& value) override {
    calls.push_back("name " + value);
    name = value;
  }
};

// Cases change the fixture's parts, so they are public.
class RunCommand : public ::testing::Test {
 public:
  RunCommand() {
    env::SetLanguage(ovpi::kEnglishLanguageId, 0);
    env::Startup().WithCirculate = false;
    bench::TreeSpec spec;
    spec.root = dir / "tree";
    spec.days = 3;
    spec.dictationsPerDay = 4;
    bench::GenerateTree(spec);
  }

  RunResult Run() { return RunEvaluation(view, directories); }
  // The insights of the view's period, type and name.
  InsightsOutcome RunTheInsights() {
    InsightsRequest request;
    request.period = view.period;
    request.evaluationType = view.type;
    request.name = view.name;
    return RunInsights(request, directories, view);
  }
  // A case of a table starts from a fresh view and directories, with nothing recorded.
  void StartCase(const std::function<void(RunCommand&)>& setUp) {
    host->clear();
    box->clear();
    view = RecordingRunView();
    directories = {dir / "tree/", dir / "out/"};
    setUp(*this);
  }
  std::size_t Count(std::string_view action) {
    const auto names = host->ActionNames();
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), action));
  }

  testing::ScopedStartupValues startup;
  testing::TempDir dir;
  testing::ScopedTestHost host;
  testing::ScopedRecordingMessageBox box;
  RecordingRunView view;
  RunDirectories directories{dir / "tree/", dir / "out/"};
};

TEST_F(RunCommand, ShowsTheReportItWrote) {
  const RunResult result = Run();
  ASSERT_EQ(result.outcome, RunOutcome::Shown);
  const std::string report = dir / "out/EvalSB_20261101_20261103.xml";
  EXPECT_EQ(result.reportPath, report);
  EXPECT_TRUE(testing::PathExists(report));
  EXPECT_TRUE(testing::PathExists(dir / "out/EvalSB_20261101_20261103.xsl"));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"blank", "name EvalSB_20261101_20261103", "show " + report, "copy on"}));
  EXPECT_TRUE(box->shown().empty());
  const auto names = host->ActionNames();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), ovpi::kProgressInit);
  EXPECT_EQ(host->actions().front().parameters, (ovpi::Parameters{0, 1, 0, std::string("Initialize...")}));
  EXPECT_EQ(names.back(), ovpi::kProgressClear);
  EXPECT_EQ(host->ProgressTexts().back(), "Show XML-file...");
  EXPECT_EQ(Count(ovpi::kProgressClear), 1u);
  EXPECT_THAT(testing::ReadFile(report), HasSubstr("Dictation evaluation per author (SB)"));
  EXPECT_THAT(testing::ReadFile(report), HasSubstr("Period from - to: "));
}

TEST_F(RunCommand, TakesTheNameAsEnteredWithoutItsDirectoryAndLastExtension) {
  view.name = "  C:\\x\\my.report.xml ";
  const RunResult result = Run();
  ASSERT_EQ(result.outcome, RunOutcome::Shown);
  EXPECT_EQ(result.reportPath, dir / "out/my.report.xml");
  EXPECT_TRUE(testing::PathExists(dir / "out/my.report.xsl"));
}

// Temporary files take short names of their own: a report whose name fills the longest file
// name is written whole.
TEST_F(RunCommand, WritesAReportWhoseNameFillsTheLongestFileName) {
  view.name = std::string(platform::LongestFileName(directories.output) - 4, 'n');
  const RunResult result = Run();
  ASSERT_EQ(result.outcome, RunOutcome::Shown) << (box->shown().empty() ? "" : box->shown().back().text);
  EXPECT_TRUE(testing::PathExists(result.reportPath));
  EXPECT_TRUE(testing::PathExists(dir / ("out/" + view.name + ".xsl")));
}

TEST_F(RunCommand, StopsWithItsMessageAndABlankPane) {
  const struct Case {
    const char* name;
    std::function<void(RunCommand&)> setUp;
    RunOutcome outcome;
    std::string message;  // empty: no message
    std::uint32_t icon;
    bool progressShown;
  } cases[] = {
      {"output directory not creatable",
       [](RunCommand& t) {
         t.dir.WriteFile("blocker", "a file");
         t.directories.output = t.dir / "blocker/out/";
       },
       RunOutcome::OutputDirectoryFailed, "could not be created", mb::kIconExclamation, false},
      {"start after end",
       [](RunCommand& t) { t.view.period = FreePeriod(OleDate::FromParts(2026, 11, 3), OleDate::FromParts(2026, 11, 2)); },
       RunOutcome::PeriodInverted, "The start of the period lies after its end", mb::kIconExclamation, true},
      {"month range backwards in one year", [](RunCommand& t) { t.view.period = MonthPeriod(2024, 3, 2024, 2); },
       RunOutcome::PeriodInverted, "The start of the period lies after its end", mb::kIconExclamation, true},
      {"log root missing", [](RunCommand& t) { t.directories.dictationTree = t.dir / "empty/"; },
       RunOutcome::LogRootMissing, "empty/_Log/ was not found", mb::kIconExclamation, true},
      {"name without a file name", [](RunCommand& t) { t.view.name = "reports\\"; }, RunOutcome::NameRefused,
       "The name \"reports\\\" gives no file name", mb::kIconExclamation, true},
      {"name the link cannot carry", [](RunCommand& t) { t.view.name = "a?>b"; }, RunOutcome::NameRefused,
       "The name \"a?>b\" cannot name the report: it contains the character \">\".", mb::kIconExclamation, true},
      {"name too long with the longest extension",
       [](RunCommand& t) {
         t.view.name = std::string(251, 'n');  // 255 bytes as NAME.xml, 256 as NAME.html
         t.directories.longestExtension = ".html";
       },
       RunOutcome::NameRefused, "is too long for a file name: at most 250 bytes fit here", mb::kIconExclamation,
       true},
      {"existing report kept",
       [](RunCommand& t) {
         t.dir.WriteFile("out/EvalSB_20261101_20261103.xml", "the last report");
         t.view.replace = false;
       },
       RunOutcome::ReplaceDeclined, "", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartCase(c.setUp);
    const RunResult result = Run();
    EXPECT_EQ(result.outcome, c.outcome);
    ASSERT_FALSE(view.calls.empty());
    EXPECT_EQ(view.calls.front(), "blank");
    for (const auto& call : view.calls) EXPECT_EQ(call.rfind("show", 0), std::string::npos) << call;
    if (c.message.empty()) {
      EXPECT_TRUE(box->shown().empty());
    } else {
      // The run's message comes last: creating a directory tells its own cause first.
      ASSERT_FALSE(box->shown().empty());
      const auto& shown = box->shown().back();
      EXPECT_THAT(shown.text, HasSubstr(c.message));
      EXPECT_EQ(shown.style, c.icon);
      EXPECT_EQ(shown.owner, 0x1234u);
      EXPECT_EQ(shown.title, "Auswertung SB/SK");
    }
    EXPECT_EQ(Count(ovpi::kProgressInit), c.progressShown ? 1u : 0u);
    EXPECT_EQ(Count(ovpi::kProgressClear), c.progressShown ? 1u : 0u);
    EXPECT_FALSE(testing::PathExists(dir / "out/EvalSB_20261101_20261103.xsl"));
  }
  EXPECT_EQ(testing::ReadFile(dir / "out/EvalSB_20261101_20261103.xml"), "the last report");
}

// The evaluation and the insights make the same checks before they search: each stops at the
// same check with the same outcome, the same message in the same box and the progress display
// cleared, whichever run it is; a replacement is asked about the run's own file.
TEST_F(RunCommand, BothRunsStopAtTheSameCheckAlike) {
  const struct Case {
    const char* name;
    std::function<void(RunCommand&)> setUp;
    RunOutcome outcome;
    std::string message;  // empty: no message
  } cases[] = {
      {"output directory not creatable",
       [](RunCommand& t) {
         t.dir.WriteFile("blocker", "a file");
         t.directories.output = t.dir / "blocker/out/";
       },
       RunOutcome::OutputDirectoryFailed, "The directory " + dir / "blocker/out/" + " could not be created."},
      {"start after end",
       [](RunCommand& t) { t.view.period = FreePeriod(OleDate::FromParts(2026, 11, 3), OleDate::FromParts(2026, 11, 2)); },
       RunOutcome::PeriodInverted, "The start of the period lies after its end. Please correct the period."},
      {"name without a file name", [](RunCommand& t) { t.view.name = "reports\\"; }, RunOutcome::NameRefused,
       env::GetText(env::kTextNoFileName, {"reports\\"})},
      {"name the link cannot carry", [](RunCommand& t) { t.view.name = "a?>b"; }, RunOutcome::NameRefused,
       "The name \"a?>b\" cannot name the report: it contains the character \">\". Please choose another name."},
      {"log root missing", [](RunCommand& t) { t.directories.dictationTree = t.dir / "empty/"; },
       RunOutcome::LogRootMissing, env::GetText(env::kTextDirectoryNotFound, {dir / "empty/_Log/"})},
      {"existing file kept",
       [](RunCommand& t) {
         t.view.name = "week";
         t.dir.WriteFile("out/week.xml", "the last report");
         t.dir.WriteFile("out/week.html", "the last page");
         t.view.replace = false;
       },
       RunOutcome::ReplaceDeclined, ""},
  };
  for (const auto& c : cases) {
    for (const std::string extension : {".xml", ".html"}) {
      SCOPED_TRACE(std::string(c.name) + ", " + (extension == ".xml" ? "evaluation" : "insights"));
      StartCase(c.setUp);
      const RunOutcome outcome = extension == ".xml" ? Run().outcome : RunTheInsights().outcome;
      EXPECT_EQ(outcome, c.outcome);
      if (extension == ".xml") {
        ASSERT_FALSE(view.calls.empty());
        EXPECT_EQ(view.calls.front(), "blank");
      }
      if (c.message.empty()) {
        EXPECT_TRUE(box->shown().empty());
        EXPECT_EQ(view.confirmedPath, dir / ("out/week" + extension));
      } else {
        ASSERT_FALSE(box->shown().empty());
        EXPECT_EQ(box->shown().back().text, c.message);
        EXPECT_EQ(box->shown().back().style, mb::kIconExclamation);
        EXPECT_EQ(box->shown().back().owner, 0x1234u);
      }
      EXPECT_EQ(Count(ovpi::kProgressInit), Count(ovpi::kProgressClear));
    }
  }
  EXPECT_EQ(testing::ReadFile(dir / "out/week.xml"), "the last report");
  EXPECT_EQ(testing::ReadFile(dir / "out/week.html"), "the last page");
}

// A directory where the report goes is found before the search and told as a failure of the
// output, the way every stop of the run is told; the last stylesheet stays.
TEST_F(RunCommand, StopsBeforeTheSearchWhenADirectoryStandsInPlaceOfTheReport) {
  dir.MakeDirectories("out/EvalSB_20261101_20261103.xml");
  dir.WriteFile("out/EvalSB_20261101_20261103.xsl", "the last stylesheet");
  const RunResult result = Run();
  EXPECT_EQ(result.outcome, RunOutcome::EvaluationFailed);
  ASSERT_EQ(box->shown().size(), 1u);
  EXPECT_NE(box->shown().back().text.find(dir / "out/EvalSB_20261101_20261103.xml"), std::string::npos)
      << box->shown().back().text;
  EXPECT_EQ(box->shown().back().style, mb::kIconExclamation);
  for (const auto& call : view.calls) EXPECT_EQ(call.rfind("show ", 0), std::string::npos) << call;
  for (const auto& text : host->ProgressTexts()) EXPECT_EQ(text.rfind("Search Log-Files", 0), std::string::npos);
  EXPECT_EQ(Count(ovpi::kProgressClear), 1u);
  EXPECT_EQ(testing::ReadFile(dir / "out/EvalSB_20261101_20261103.xsl"), "the last stylesheet");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "out")) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  // The lock of the name stays, empty.
  EXPECT_EQ(left, (std::vector<std::string>{".EvalSB_20261101_20261103.lock", "EvalSB_20261101_20261103.xml",
                                            "EvalSB_20261101_20261103.xsl"}));
}

// A log directory that is there but cannot be read says so, not that it was not found.
TEST_F(RunCommand, SaysWhenTheLogDirectoryCannotBeRead) {
  for (const char* locked : {"tree/_Log", "tree"}) {
    SCOPED_TRACE(locked);
    ASSERT_EQ(::chmod((dir / locked).c_str(), 0), 0);
    const auto run = testing::RunWithoutPrivileges(dir.path(), [&] {
      box->clear();
      const RunResult result = Run();
      return std::to_string(static_cast<int>(result.outcome)) + " " +
             (box->shown().empty() ? std::string("no message") : box->shown().back().text);
    });
    ::chmod((dir / locked).c_str(), 0755);
    if (!run.seen) GTEST_SKIP() << run.whyNot;
    EXPECT_EQ(*run.seen, std::to_string(static_cast<int>(RunOutcome::LogRootMissing)) + " The directory " +
                             (dir / "tree/_Log/") + " cannot be read: access is denied.");
  }
}

TEST_F(RunCommand, AsksBeforeReplacingAndReplacesOnYes) {
  dir.WriteFile("out/EvalSB_20261101_20261103.xml", "the last report");
  const RunResult result = Run();
  ASSERT_EQ(result.outcome, RunOutcome::Shown);
  ASSERT_GE(view.calls.size(), 3u);
  EXPECT_EQ(view.calls[2], "confirm The file " + result.reportPath + " already exists.\r\nDo you want to replace it?");
  EXPECT_NE(testing::ReadFile(result.reportPath), "the last report");
}

// When the run fails after the question, the old report is still there; it was not written
// by this run and must not be shown as its result.
TEST_F(RunCommand, NeverShowsAnOldReportAsTheNewOne) {
  dir.WriteFile("out/EvalSB_20261101_20261103.xml", "the last report");
  dir.MakeDirectories("out/EvalSB_20261101_20261103.xsl");  // the stylesheet cannot be written
  const RunResult result = Run();
  EXPECT_EQ(result.outcome, RunOutcome::EvaluationFailed);
  EXPECT_EQ(view.calls.back(), "copy off");
  for (const auto& call : view.calls) EXPECT_EQ(call.rfind("show", 0), std::string::npos) << call;
  ASSERT_EQ(box->shown().size(), 1u);
  EXPECT_EQ(box->shown()[0].text, "The evaluation failed (" + dir / "out/EvalSB_20261101_20261103.xsl" +
                                      " cannot be written: a directory has this name). No report was written.");
  EXPECT_EQ(box->shown()[0].style, mb::kIconInformation);
  EXPECT_EQ(testing::ReadFile(result.reportPath), "the last report");
  EXPECT_EQ(Count(ovpi::kProgressClear), 1u);
}

// A tree that goes away during the search fails the evaluation and the insights alike: the
// same message names the log directory and the cause, and the last report or page stays
// and is not shown.
TEST_F(RunCommand, FailsWhenTheTreeGoesAwayDuringTheSearch) {
  const struct Case {
    const char* what;
    std::string lastFile;
    std::function<RunOutcome(RunCommand&)> run;
  } cases[] = {
      {"evaluation", dir / "out/EvalSB_20261101_20261103.xml",
       [](RunCommand& t) {
         const RunResult result = t.Run();
         EXPECT_EQ(t.view.calls.back(), "copy off");
         for (const auto& call : t.view.calls) EXPECT_EQ(call.rfind("show", 0), std::string::npos) << call;
         return result.outcome;
       }},
      {"insights", dir / "out/InsightsSB_20261101_20261103.html",
       [](RunCommand& t) {
         t.view.name.clear();  // the evaluation's proposal is not the page's name
         const InsightsOutcome outcome = t.RunTheInsights();
         EXPECT_FALSE(outcome.insights);
         return outcome.outcome;
       }},
  };
  const std::string expected = "The evaluation failed (the directory " + dir / "tree/_Log/" +
                               " could no longer be reached during the search: it is no longer there). No report was "
                               "written.";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    box->clear();
    host->clear();
    view.calls.clear();
    dir.WriteFile(c.lastFile.substr(dir.path().size() + 1), "the last one");
    int yields = 0;
    platform::SetYieldHook([&] {
      if (++yields == 1) std::filesystem::rename(dir / "tree", dir / "moved");
    });
    EXPECT_EQ(c.run(*this), RunOutcome::EvaluationFailed);
    platform::SetYieldHook(nullptr);
    std::filesystem::rename(dir / "moved", dir / "tree");
    ASSERT_EQ(box->shown().size(), 1u);
    EXPECT_EQ(box->shown()[0].text, expected);
    EXPECT_EQ(box->shown()[0].owner, 0x1234u);
    EXPECT_EQ(testing::ReadFile(c.lastFile), "the last one");
    EXPECT_EQ(Count(ovpi::kProgressClear), 1u);
  }
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "out")) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  // The runs' locks stay, empty, beside the files they kept as they were.
  EXPECT_EQ(left, (std::vector<std::string>{".EvalSB_20261101_20261103.lock", ".InsightsSB_20261101_20261103.lock",
                                            "EvalSB_20261101_20261103.xml", "InsightsSB_20261101_20261103.html"}));
}

// A period without a single log file still writes a report: it is this run's and is shown.
TEST_F(RunCommand, ShowsAReportWithoutDictations) {
  view.period = FreePeriod(OleDate::FromParts(2025, 1, 1), OleDate::FromParts(2025, 1, 2));
  const RunResult result = Run();
  EXPECT_EQ(result.outcome, RunOutcome::Shown);
  EXPECT_FALSE(result.counted);
  EXPECT_EQ(view.calls.back(), "copy on");
  // The same run over days with dictations counts them.
  view.period = FreePeriod(OleDate::FromParts(2026, 11, 1), OleDate::FromParts(2026, 11, 3));
  view.name.clear();
  EXPECT_TRUE(Run().counted);
}

TEST_F(RunCommand, ClearsTheProgressOnceWhenAHostCallFails) {
  for (const std::string_view failing : {ovpi::kProgressText}) {
    host->clear();
    host->FailOn(std::string(failing));
    EXPECT_THROW(Run(), std::runtime_error);
    EXPECT_EQ(Count(ovpi::kProgressInit), 1u);
    EXPECT_EQ(Count(ovpi::kProgressClear), 1u);
    EXPECT_EQ(host->ActionNames().back(), ovpi::kProgressClear);
  }
  // A host that cannot even clear its display: the first error is the one that comes through.
  host->clear();
  host->FailOn(std::string(ovpi::kProgressClear));
  view.period = FreePeriod(OleDate::FromParts(2026, 11, 3), OleDate::FromParts(2026, 11, 2));
  EXPECT_THROW(Run(), std::runtime_error);
  EXPECT_EQ(Count(ovpi::kProgressClear), 1u);
}

// Runs that write files of the same name take turns: while another run holds the name's lock,
// the run says that it waits, and asks its question and writes only once it has the lock. The
// lock file stays, empty.
TEST_F(RunCommand, WaitsForAnotherRunOfTheSameNameBeforeItAsksOrWrites) {
  const std::string report = dir / "out/EvalSB_20261101_20261103.xml";
  dir.WriteFile("out/EvalSB_20261101_20261103.xml", "the last report");
  const std::string lockPath = dir / "out/.EvalSB_20261101_20261103.lock";
  int otherRun = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(otherRun, 0);
  ASSERT_EQ(::flock(otherRun, LOCK_EX), 0);
  std::vector<std::string> callsWhileWaiting;
  std::string reportWhileWaiting;
  host->FailOnText(std::string(ovpi::kProgressText), "Waiting for another run that writes " + report + "...", [&] {
    callsWhileWaiting = view.calls;
    reportWhileWaiting = testing::ReadFile(report);
    ::close(std::exchange(otherRun, -1));  // the other run ends
  });
  const RunResult result = Run();
  if (otherRun >= 0) ::close(otherRun);
  ASSERT_EQ(result.outcome, RunOutcome::Shown);
  EXPECT_EQ(callsWhileWaiting, (std::vector<std::string>{"blank", "name EvalSB_20261101_20261103"}));
  EXPECT_EQ(reportWhileWaiting, "the last report");
  ASSERT_GE(view.calls.size(), 3u);
  EXPECT_EQ(view.calls[2].rfind("confirm ", 0), 0u) << view.calls[2];
  EXPECT_NE(testing::ReadFile(report), "the last report");
  EXPECT_TRUE(testing::PathExists(lockPath));
  EXPECT_EQ(testing::ReadFile(lockPath), "");
}

// A name that fills the longest file name as NAME.xml still has a lock: its lock file takes
// the name's first part and a fingerprint of the whole, cut between characters.
TEST(RunLockPath, FitsTheFolderForEveryNameAndTellsLongNamesApart) {
  const testing::TempDir dir;
  const std::string out = dir.MakeDirectories("out") + "/";
  EXPECT_EQ(RunLockPath(out, "week"), out + ".week.lock");
  const std::size_t limit = platform::LongestFileName(out);
  const std::string longName(limit - 4, 'n');
  const std::string umlauts = std::string(limit % 2, 'u') + [&] {
    std::string text;
    while (text.size() + 2 <= limit - 4) text += "\xC3\xBC";  // "ü"
    return text;
  }();
  const std::vector<std::string> names = {longName, longName.substr(1) + "m", umlauts};
  std::vector<std::string> paths;
  for (const auto& name : names) {
    const std::string path = RunLockPath(out, name);
    const std::string fileName = path.substr(out.size());
    EXPECT_LE(fileName.size(), limit) << fileName;
    EXPECT_TRUE(platform::IsValidUtf8(fileName)) << fileName;
    std::error_code error;
    EXPECT_TRUE(platform::FileLock::Exclusive(path, nullptr, error).Held()) << error.message();
    paths.push_back(path);
  }
  EXPECT_NE(paths[0], paths[1]);
}
}  // namespace
}  // namespace ovr::plugin
