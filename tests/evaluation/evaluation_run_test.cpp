// The evaluation run over fixture trees: output names, progress, listed persons, whole
// reports compared with golden files, and a failed write or a tree gone that keeps the old
// report.
#include "env/language.h"
#include "env/progress.h"
#include "env/warnings.h"
#include "evaluation/clsEvaluation.h"
#include "evaluation/report_rows.h"
#include "evaluation_test_support.h"
#include "logs/log_fixtures.h"
#include "logs/requests_in_flight.h"
#include "platform/message_loop.h"
#include "support/recording_message_box.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"
#include "support/test_host.h"
#include "support/unprivileged_run.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <new>

namespace ovr::evaluation {
namespace {

using logs::fixtures::Event;
using logs::fixtures::Lines;
using platform::OleDate;

// The names in a directory, sorted: what a run left behind.
std::vector<std::string> NamesIn(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename().string());
  // directory_iterator gives entries in no set order, so the names are sorted before a test
  // compares them with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

// Every test gets its own temporary directory, test host, recording message box and German
// regional settings. The output directory must exist before a run, so tests create "out" or write
// a file into it first.
class EvaluationRun : public ::testing::Test {
 protected:
  EvaluationRun() {
    // Members are built before the constructor body runs, so these startup changes are made inside
    // the scope of the `startup` member.
    env::Startup().WithCirculate = false;
    env::SetLanguage(7, 0);
  }

  // The tree of the golden reports: four dictations on two days, lists of authors and typists.
  void BuildTree() {
    // Day folders are named year/month/day below _Log. Only D4 lies in the 10 May folder, which
    // later tests lock or reach last. D1 has "Meier" and D2 "meier " as author, yet the reports
    // show one row "meier" with two dictations: authors are matched without regard to case or
    // trailing blanks.
    const std::string day9 = "tree/_Log/2026/05/09/";
    const std::string day10 = "tree/_Log/2026/05/10/";
    const std::string d1 = Lines({Event("09-05-2026", "08$00$00", "0"), Event("d", "t", "401", "2048000"),
                                  Event("09-05-2026", "09$00$00", "501"), Event("09-05-2026", "10$00$00", "999")});
    // The .erl copy of D1 holds the same lines, and the golden reports still give meier two
    // dictations, D1 and D2, so the copy adds no record.
    dir.WriteFile(day9 + "D1@@3$Meier@@16$Anna@@6$03$25@@5$HOCH@@17$9.log", d1);
    dir.WriteFile(day9 + "D1@@3$Meier@@16$Anna@@6$03$25@@5$HOCH@@17$9.erl", d1);
    dir.WriteFile(day9 + "D2@@3$meier @@16$Bea@@6$10$00@@5$@@17$5.log", Lines({Event("09-05-2026", "11$00$00", "501")}));
    dir.WriteFile(day9 + "D3@@3$Zorn@@16$Anna@@6$00$30@@5$EILT@@17$2.log", Lines({Event("09-05-2026", "12$00$00", "0")}));
    dir.WriteFile(day10 + "D4@@3$Becker@@16$Bea@@6$59$59@@5$2@@17$9.log",
                  Lines({Event("d", "t", "401", "1024000"), Event("10-05-2026", "09$00$00", "501"),
                         Event("10-05-2026", "10$00$00", "999")}));
    // Wagner and Carla have no dictation in the tree; they appear only because these lists name
    // them.
    dir.WriteFile("tree/_OVData/ovAuthorList.ov", "Meier\r\nWagner");
    dir.WriteFile("tree/_OVData/ovTypistList.ov", "Anna\r\nBea\r\nCarla");
  }

  // Each call builds a new, unconfigured evaluation, so the criteria and state of one run never
  // reach the next. The subtitle is passed through and appears unchanged in the rendered report.
  clsEvaluation Run() const {
    clsEvaluation run;
    run.setTitle("Titel");
    run.setSubTitle("Zeitraum von - bis: 09.05.2026 - 10.05.2026");
    run.setNetDictationPath(dir / "tree/");
    return run;
  }

  // The trailing slash matters: progress texts append the day folder, such as "2026/05/09/",
  // straight to this root.
  std::string LogRoot() const { return dir / "tree/_Log/"; }

  testing::ScopedStartupValues startup;
  ovr::testing::TempDir dir;
  ovr::testing::ScopedTestHost host;
  ovr::testing::ScopedRecordingMessageBox box;
  ovr::testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
  const OleDate from = OleDate::FromParts(2026, 5, 9);
  // `to` is the last second of 10 May, so the whole second day is in range; the output names carry
  // the two days as 20260509 and 20260510.
  const OleDate to = OleDate::FromParts(2026, 5, 10, 23, 59, 59);
};

TEST_F(EvaluationRun, WritesTheReportsOfWholeRuns) {
  BuildTree();
  struct Case {
    logs::enumEvaluationType type;
    const char* name;
    const char* golden;
  } cases[] = {
      {logs::etByAuthor, "EvalSB_20260509_20260510", "run_by_author.xml"},
      {logs::etByTypist, "EvalSK_20260509_20260510", "run_by_typist.xml"},
  };
  dir.MakeDirectories("out");
  // A new evaluation is built for each case, and each report is compared byte for byte with its
  // golden file.
  for (const auto& c : cases) {
    auto run = Run();
    EXPECT_TRUE(run.DoEvaluation(c.type, from, to, LogRoot(), dir / (std::string("out/") + c.name + ".xml")));
    EXPECT_TRUE(testing::MatchesGolden(c.golden, ovr::testing::ReadFile(dir / (std::string("out/") + c.name + ".xml"))));
    // The stylesheet is written beside the report under the same name, with .xsl in place of .xml.
    EXPECT_TRUE(ovr::testing::PathExists(dir / (std::string("out/") + c.name + ".xsl")));
  }
  // A successful run shows no message box.
  EXPECT_TRUE(box->shown().empty());
}

TEST_F(EvaluationRun, NeedsAnOutputDirectoryAndSaysNothingWithoutOne) {
  BuildTree();
  // Every one of these paths is expected to be refused with false: a bare name, a file at the
  // root, a relative folder, a folder that is not there and a Windows path.
  for (const std::string& output : {std::string("report.xml"), std::string("/r.xml"), std::string("ab/r.xml"),
                                    dir / "missing/r.xml", std::string("C:\\out\\r.xml")}) {
    // The host's record is cleared so that each path is checked against its own actions only.
    host->clear();
    EXPECT_FALSE(Run().DoEvaluation(logs::etByAuthor, from, to, LogRoot(), output)) << output;
    EXPECT_TRUE(host->actions().empty()) << output;
  }
}

TEST_F(EvaluationRun, NamesTheStylesheetAfterTheReport) {
  BuildTree();
  dir.MakeDirectories("out");
  struct Case {
    const char* output;
    const char* xml;
    const char* xsl;
    const char* href;
  } cases[] = {
      {"out/week.final.xml", "out/week.final.xml", "out/week.final.xsl", "week.final.xsl"},
      {"out/week", "out/week", "out/week.xsl", "week.xsl"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Run().DoEvaluation(logs::etByAuthor, from, to, LogRoot(), dir / c.output));
    const std::string xml = ovr::testing::ReadFile(dir / c.xml);
    EXPECT_NE(xml.find(std::string("href=\"") + c.href + "\""), std::string::npos) << c.output;
    EXPECT_TRUE(ovr::testing::PathExists(dir / c.xsl)) << c.output;
  }
}

TEST_F(EvaluationRun, ListsKnownPersonsWithoutDictationsAndAnswersFalse) {
  // The log folder exists but is empty, so no record is counted and the run answers false, yet it
  // still writes the report with the listed persons.
  dir.MakeDirectories("tree/_Log");
  // " Anna " is trimmed and matched to the earlier "anna" without regard to case, so it adds no
  // row and "anna" keeps its first spelling. The empty line gives no person.
  dir.WriteFile("tree/_OVData/ovTypistList.ov", "Carla\r\nanna\r\n Anna \r\n\r\nBea");
  dir.MakeDirectories("out");
  EXPECT_FALSE(Run().DoEvaluation(logs::etByTypist, from, to, LogRoot(), dir / "out/r.xml"));
  const std::string xml = ovr::testing::ReadFile(dir / "out/r.xml");
  std::size_t rows = 0;
  // The search restarts one character after each hit, so every data row is counted once.
  for (std::size_t at = xml.find("<row typ=\"data\">"); at != std::string::npos; at = xml.find("<row typ=\"data\">", at + 1)) ++rows;
  EXPECT_EQ(rows, 3u);  // Carla, anna once, Bea; the blank name is refused
  for (const char* name : {"<description>Carla</description>", "<description>anna</description>",
                           "<description>Bea</description>", "<description>3</description>"}) {
    EXPECT_NE(xml.find(name), std::string::npos) << name;
  }
  // The first <total> element in the report must be the one holding 0.
  EXPECT_EQ(xml.find("<total>"), xml.find("<total>0</total>"));
}

TEST_F(EvaluationRun, TellsTheHostItsProgressInOrder) {
  // Two empty log files are enough. They count as two logs in the progress, and the run still
  // answers true.
  dir.WriteFile("tree/_Log/2026/05/09/a@@3$A.log", "");
  dir.WriteFile("tree/_Log/2026/05/09/b@@3$B.log", "");
  dir.MakeDirectories("out");
  EXPECT_TRUE(Run().DoEvaluation(logs::etByAuthor, from, to, LogRoot(), dir / "out/r.xml"));
  // Each day in the range gets a search message, even 10 May, which has no folder here. "Progress
  // Logfile n/2" counts the log files found.
  const std::vector<std::string> expected = {
      "Create XML-File...",
      "Search Log-Files: " + LogRoot() + "2026/05/09/",
      "Search Log-Files: " + LogRoot() + "2026/05/10/",
      "Create Output Data...",
      "Progress Logfile 1/2",
      "Progress Logfile 2/2",
      "Add rest...",
      "Sorting...",
      "Create Data Rows...",
      "Write XML-File...",
  };
  EXPECT_EQ(host->ProgressTexts(), expected);
}

TEST_F(EvaluationRun, ReplacesAnOldReportAndStylesheet) {
  BuildTree();
  dir.WriteFile("out/r.xml", "old report");
  dir.WriteFile("out/r.xsl", "old stylesheet");
  EXPECT_TRUE(Run().DoEvaluation(logs::etByAuthor, from, to, LogRoot(), dir / "out/r.xml"));
  // rfind at position 0 tests whether the text starts with "<?xml": both old files were replaced
  // by new XML.
  EXPECT_EQ(ovr::testing::ReadFile(dir / "out/r.xml").rfind("<?xml", 0), 0u);
  EXPECT_EQ(ovr::testing::ReadFile(dir / "out/r.xsl").rfind("<?xml", 0), 0u);
}

TEST_F(EvaluationRun, AFailedWriteKeepsTheOldReportWhole) {
  BuildTree();
  std::string many;
  // 400 names make the report larger than the 16 KiB limit set below, while the stylesheet stays
  // under it.
  for (int i = 0; i < 400; ++i) many += "Person" + std::to_string(i) + "\r\n";
  dir.WriteFile("tree/_OVData/ovAuthorList.ov", many);
  dir.WriteFile("out/r.xml", "the last report");
  dir.WriteFile("out/r.xsl", "the last stylesheet");
  // A file size limit between the stylesheet's size and the report's makes the report's
  // write fail the way a full disk would.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  // SIGXFSZ was ignored just before this, so a write past the limit fails with EFBIG instead of
  // ending the process. The limit in force is saved so it can be put back.
  rlimit previous{};
  ::getrlimit(RLIMIT_FSIZE, &previous);
  rlimit limited = previous;
  // Only the soft limit is lowered. With the hard limit unchanged, the old limit can be restored
  // without privileges.
  limited.rlim_cur = 16 * 1024;
  ::setrlimit(RLIMIT_FSIZE, &limited);
  std::string message;
  // If no ReportWriteError is thrown, `message` stays empty and the comparison below fails.
  try {
    Run().DoEvaluation(logs::etByAuthor, from, to, LogRoot(), dir / "out/r.xml");
  } catch (const ReportWriteError& error) {
    message = error.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  // The message names the file and the cause, in the user's language.
  EXPECT_EQ(message, "Die Auswertung ist fehlgeschlagen (" + dir / "out/r.xml" + " kann nicht geschrieben werden: " +
                         std::strerror(EFBIG) + "). Es wurde kein Bericht geschrieben.");
  EXPECT_EQ(ovr::testing::ReadFile(dir / "out/r.xml"), "the last report");
  // The new stylesheet was complete, but it goes in only with its report.
  EXPECT_EQ(ovr::testing::ReadFile(dir / "out/r.xsl"), "the last stylesheet");
  // No temporary or staged file is left in the output folder.
  EXPECT_EQ(NamesIn(dir / "out"), (std::vector<std::string>{"r.xml", "r.xsl"}));
}

TEST_F(EvaluationRun, StopsWithoutAReportWhenTheStylesheetCannotBeWritten) {
  BuildTree();
  // A directory named r.xsl, with a file inside, blocks the stylesheet's write. In "out" there is
  // no old report; in "old" there is one.
  dir.WriteFile("out/r.xsl/inside", "kept");
  dir.WriteFile("old/r.xml", "the last report");
  dir.WriteFile("old/r.xsl/inside", "kept");
  struct Case {
    const char* output;
    // The "out" case expects no report file at all afterwards; the "old" case expects the old
    // report unchanged.
    const char* report;  // what the report file holds afterwards; nullptr: no file
  } cases[] = {
      {"out/r.xml", nullptr},
      {"old/r.xml", "the last report"},
  };
  for (const auto& c : cases) {
    // The host is cleared so that the progress texts checked belong to this case alone.
    host->clear();
    EXPECT_FALSE(Run().DoEvaluation(logs::etByAuthor, from, to, LogRoot(), dir / c.output)) << c.output;
    if (c.report == nullptr) {
      EXPECT_FALSE(ovr::testing::PathExists(dir / c.output)) << c.output;
    } else {
      EXPECT_EQ(ovr::testing::ReadFile(dir / c.output), c.report);
    }
    // The run stops before the log search.
    EXPECT_EQ(host->ProgressTexts(), std::vector<std::string>{"Create XML-File..."}) << c.output;
  }
  // The blocking directories and their contents are left as they were, and no partial report or
  // staged file is added.
  for (const char* directory : {"out", "old"}) {
    EXPECT_EQ(ovr::testing::ReadFile(dir / (std::string(directory) + "/r.xsl/inside")), "kept") << directory;
    EXPECT_EQ(NamesIn(dir / directory), (std::string(directory) == "out" ? std::vector<std::string>{"r.xsl"}
                                                      : std::vector<std::string>{"r.xml", "r.xsl"}))
        << directory;
  }
  // The failure is reported only through the return value, not through a message box.
  EXPECT_TRUE(box->shown().empty());
}

// Memory that runs out on the way ends the run with a message that says so; nothing of the
// run is left behind and the last report stays.
TEST_F(EvaluationRun, SaysThatMemoryRanOutAndKeepsTheLastReport) {
  BuildTree();
  dir.WriteFile("out/r.xml", "the last report");
  dir.WriteFile("out/r.xsl", "the last stylesheet");
  // The out-of-memory error is raised when the host receives each of these progress texts in turn:
  // after the search, before the rows and before the write.
  for (const char* step : {"Create Output Data...", "Create Data Rows...", "Write XML-File..."}) {
    SCOPED_TRACE(step);
    host->FailOnText("PI_ProgressText", step, [] { throw std::bad_alloc(); });
    try {
      Run().DoEvaluation(logs::etByAuthor, from, to, LogRoot(), dir / "out/r.xml");
      // Reached only if the run returns normally. The checks below on the old files still run.
      ADD_FAILURE() << "the run ended without an error";
    } catch (const ReportWriteError& error) {
      EXPECT_STREQ(error.what(),
                   "Die Auswertung ist fehlgeschlagen (der Arbeitsspeicher reicht nicht aus). "
                   "Es wurde kein Bericht geschrieben.");
    }
    // Each step must leave both old files unchanged and no extra file behind.
    EXPECT_EQ(ovr::testing::ReadFile(dir / "out/r.xml"), "the last report");
    EXPECT_EQ(ovr::testing::ReadFile(dir / "out/r.xsl"), "the last stylesheet");
    EXPECT_EQ(NamesIn(dir / "out"), (std::vector<std::string>{"r.xml", "r.xsl"}));
  }
}

// A day directory or person list that is there but cannot be read is passed over with one
// warning each, and the run counts everything else.
TEST_F(EvaluationRun, GoesOnPastWhatCannotBeReadWithOneWarningEach) {
  BuildTree();
  dir.MakeDirectories("out");
  // A workflow file stands in for the removed typist list; its [CENTPARAM] section names the
  // typists.
  const std::string ovmcf = dir.WriteFile("tree/workflow.ovmcf", "[CENTPARAM]\r\nTypistList=@@Carla@@\r\n");
  std::filesystem::remove(dir / "tree/_OVData/ovTypistList.ov");  // typists come from the workflow file
  env::Startup().networkOVMCFFile = ovmcf;
  for (const char* locked : {"tree/_Log/2026/05/10", "tree/_OVData/ovAuthorList.ov", "tree/workflow.ovmcf"}) {
    // Mode 0 makes the 10 May folder, the author list and the workflow file unreadable. ASSERT
    // stops the test if a chmod fails.
    ASSERT_EQ(::chmod((dir / locked).c_str(), 0), 0) << locked;
  }
  // The runs happen in RunWithoutPrivileges, which returns the collected text in `seen` or a
  // reason in `whyNot` when it could not run them.
  const auto run = ovr::testing::RunWithoutPrivileges(dir.path(), [&] {
    std::string seen;
    for (const auto type : {logs::etByAuthor, logs::etByTypist}) {
      host->clear();
      env::ProgressInit(0, 1, 0, "Initialize...");  // as the run command starts every run
      const bool counted = Run().DoEvaluation(type, from, to, LogRoot(), dir / "out/r.xml");
      seen += std::string(counted ? "counted" : "nothing counted") + "\n";
      for (const auto& trace : host->traces()) seen += trace.text + "\n";
      // The expected text has no "Becker counted" line, because D4 lies in the locked day folder.
      seen += ovr::testing::ReadFile(dir / "out/r.xml").find("BECKER") == std::string::npos ? "" : "Becker counted\n";
    }
    return seen;
  });
  // Permissions are restored before the outcome is checked, so the files can be read and removed
  // even when the test is skipped.
  for (const char* locked : {"tree/_Log/2026/05/10", "tree/_OVData/ovAuthorList.ov", "tree/workflow.ovmcf"}) {
    ::chmod((dir / locked).c_str(), 0755);
  }
  if (!run.seen) GTEST_SKIP() << run.whyNot;
  const std::string day = "WARNING: Das Verzeichnis " + dir / "tree/_Log/2026/05/10/" +
                          " kann nicht gelesen werden (der Zugriff wird verweigert); seine Protokolldateien werden "
                          "nicht gezählt.\n";
  auto file = [&](const std::string& path) {
    return "WARNING: Die Datei " + path +
           " kann nicht gelesen werden (der Zugriff wird verweigert); die Auswertung läuft ohne sie weiter.\n";
  };
  // The by-author run warns about the day folder and the author list. The by-typist run warns
  // about the day folder and the workflow file. Each run still counts the rest.
  EXPECT_EQ(*run.seen, "counted\n" + day + file(dir / "tree/_OVData/ovAuthorList.ov") + "counted\n" + day +
                           file(ovmcf));
}

// A tree that goes away during the search writes no report: the last one and its stylesheet
// stay, nothing of the run is left, no row is made of the part read, and the reason names the
// log directory and the cause.
TEST_F(EvaluationRun, WritesNoReportWhenTheTreeGoesAwayDuringTheSearch) {
  BuildTree();
  dir.WriteFile("out/r.xml", "the last report");
  dir.WriteFile("out/r.xsl", "the last stylesheet");
  int yields = 0;
  // On the first yield, the tree is renamed away; the progress check below shows this happens
  // while the search is in the 10 May folder.
  platform::SetYieldHook([&] {
    if (++yields == 1) std::filesystem::rename(dir / "tree", dir / "moved");
  });
  auto run = Run();
  EXPECT_FALSE(run.DoEvaluation(logs::etByAuthor, from, to, LogRoot(), dir / "out/r.xml"));
  // The hook is cleared at once so that later yields in this process do not call it.
  platform::SetYieldHook(nullptr);
  EXPECT_EQ(run.FailureReason(),
            "das Verzeichnis " + LogRoot() + " war während der Suche nicht mehr erreichbar: es ist nicht mehr vorhanden");
  // The 9 May records already read are dropped, not counted.
  EXPECT_EQ(run.RecordsFound(), 0);
  EXPECT_EQ(ovr::testing::ReadFile(dir / "out/r.xml"), "the last report");
  EXPECT_EQ(ovr::testing::ReadFile(dir / "out/r.xsl"), "the last stylesheet");
  EXPECT_EQ(NamesIn(dir / "out"), (std::vector<std::string>{"r.xml", "r.xsl"}));
  // The last progress text is the 10 May search, so no stage after the search began.
  EXPECT_EQ(host->ProgressTexts().back(), "Search Log-Files: " + LogRoot() + "2026/05/10/");
}

// A dictation whose length comes out below zero counts as one of length 0, so that the total
// stays the sum of the rows; the user learns which file says so.
TEST_F(EvaluationRun, CountsALengthBelowZeroAsNone) {
  BuildTree();
  dir.MakeDirectories("out");
  std::vector<std::string> reports;
  std::vector<std::string> warnings;
  for (const char* length : {"00$00", "-9$99"}) {
    SCOPED_TRACE(length);
    // The length is part of the file name, so each pass writes a differently named D5. It is
    // removed at the end of the pass, so the second run does not count both.
    const std::string log = "tree/_Log/2026/05/10/D5@@3$Zorn@@16$Bea@@6$" + std::string(length) + "@@5$@@17$9.log";
    const std::string path = dir.WriteFile(log, Lines({Event("10-05-2026", "10$00$00", "999")}));
    host->clear();
    // Each run starts with no warnings remembered, so the list below collects exactly what each
    // run reports.
    env::ForgetWarnings();
    EXPECT_TRUE(Run().DoEvaluation(logs::etByAuthor, from, to, LogRoot(), dir / "out/r.xml"));
    reports.push_back(ovr::testing::ReadFile(dir / "out/r.xml"));
    for (const auto& trace : host->traces()) warnings.push_back(trace.text);
    std::filesystem::remove(path);
  }
  // The report with "-9$99" must equal the one with "00$00", so the negative length counts as
  // zero.
  EXPECT_EQ(reports[1], reports[0]);
  // Only the "-9$99" run warns: a length of exactly zero gives no warning.
  EXPECT_EQ(warnings, std::vector<std::string>{"WARNING: Die Datei " + LogRoot() +
                                               "2026/05/10/D5@@3$Zorn@@16$Bea@@6$-9$99@@5$@@17$9.log gibt die "
                                               "Diktatlänge -9$99 an, die kleiner als null ist; das Diktat zählt "
                                               "mit der Länge 0."});
}

// The report is the same byte for byte whatever the number of requests in flight.
TEST_F(EvaluationRun, WritesTheSameReportWithOneRequestInFlightAsWithMany) {
  BuildTree();
  dir.MakeDirectories("out");
  std::vector<std::string> reports;
  // Reports are stored in the order author, typist for each count, so index i must match index i %
  // 2.
  for (const int requests : {1, 2, 32}) {
    logs::SetRequestsInFlight(requests);
    for (const auto type : {logs::etByAuthor, logs::etByTypist}) {
      Run().DoEvaluation(type, from, to, LogRoot(), dir / "out/r.xml");
      reports.push_back(ovr::testing::ReadFile(dir / "out/r.xml"));
    }
  }
  // Set back to 0 so that later tests do not run with 32 requests.
  logs::SetRequestsInFlight(0);
  for (std::size_t i = 2; i < reports.size(); ++i) EXPECT_EQ(reports[i], reports[i % 2]) << i;
  // The author and typist reports differ, so the equalities above do not come from all reports
  // being alike.
  EXPECT_NE(reports[0], reports[1]);
}

TEST_F(EvaluationRun, FailsToTheCallerWithoutAHost) {
  BuildTree();
  dir.MakeDirectories("out");
  // With no host set, the run throws std::runtime_error to its caller instead of returning false.
  env::Startup().plugIn = nullptr;
  EXPECT_THROW(Run().DoEvaluation(logs::etByAuthor, from, to, LogRoot(), dir / "out/r.xml"), std::runtime_error);
}

TEST_F(EvaluationRun, KeepsTheCriteriaItIsGiven) {
  clsEvaluation run;
  // A new evaluation has no from date and a finished type of 0.
  EXPECT_FALSE(run.Criteria_FromDate().HasValue());
  EXPECT_EQ(run.Criteria_FinishedType(), 0);
  run.setCriteria_FromDate(from);
  run.setCriteria_FinishedType(logs::dftFinished);
  run.setCriteria_Author("Meier");
  run.setCriteria_State(9);
  EXPECT_EQ(run.Criteria_FromDate(), from);
  EXPECT_EQ(run.Criteria_FinishedType(), logs::dftFinished);
  EXPECT_EQ(run.Criteria_Author(), "Meier");
  EXPECT_EQ(run.Criteria_State(), 9);
}

// The criteria choose the records counted. A criterion on the evaluation's own person keeps
// that person's row alone; any other keeps every person's row, listed ones too, with the
// counts of the matching records. The subtitle is the caller's.
TEST_F(EvaluationRun, CountsOnlyTheRecordsTheCriteriaChoose) {
  BuildTree();
  dir.MakeDirectories("out");
  struct Case {
    const char* what;
    logs::enumEvaluationType type;
    // Fields not named in a case keep their default values, which choose every record.
    RecordCriteria criteria;
    std::vector<std::string> rows;  // "name total finished unfinished"
    bool counted;
  } cases[] = {
      {"author by author", logs::etByAuthor, {.author = " MEIER"}, {"meier 2 1 1"}, true},
      {"author nobody wrote", logs::etByAuthor, {.author = "Wagner"}, {}, false},
      {"typist by author", logs::etByAuthor, {.typist = "anna"},
       {"Becker 0 0 0", "meier 1 1 0", "Wagner 0 0 0", "Zorn 1 0 1"}, true},
      {"unfinished by author", logs::etByAuthor, {.finishedType = logs::dftUnFinished},
       {"Becker 0 0 0", "meier 1 0 1", "Wagner 0 0 0", "Zorn 1 0 1"}, true},
      {"normal priority by author", logs::etByAuthor, {.priority = "NORMAL"},
       {"Becker 0 0 0", "meier 1 0 1", "Wagner 0 0 0", "Zorn 0 0 0"}, true},
      {"high priority by typist", logs::etByTypist, {.priority = "HOCH"}, {"Anna 1 1 0", "Bea 0 0 0", "Carla 0 0 0"}, true},
      {"typist by typist, finished", logs::etByTypist, {.finishedType = logs::dftFinished, .typist = "anna"},
       {"Anna 1 1 0"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = Run();
    // All four setters are called in every case, so one case's criteria never mix with the
    // defaults of another.
    run.setCriteria_FinishedType(c.criteria.finishedType);
    run.setCriteria_Author(c.criteria.author);
    run.setCriteria_Typist(c.criteria.typist);
    run.setCriteria_Priority(c.criteria.priority);
    EXPECT_EQ(run.DoEvaluation(c.type, from, to, LogRoot(), dir / "out/f.xml"), c.counted);
    std::string error;
    const auto rows = ReadReportRows(dir / "out/f.xml", error);
    ASSERT_TRUE(rows) << error;
    std::vector<std::string> seen;
    for (const auto& row : *rows) {
      // Only data rows are compared; the header and summary rows are skipped.
      if (row.type != "data") continue;
      seen.push_back(row.ValueOf("description") + " " + row.ValueOf("total") + " " + row.ValueOf("finished") + " " +
                     row.ValueOf("unfinished"));
    }
    EXPECT_EQ(seen, c.rows);
  }
}

// Criteria that choose every record leave the report as it is without them.
TEST_F(EvaluationRun, CriteriaThatChooseEveryRecordChangeNothing) {
  BuildTree();
  dir.MakeDirectories("out");
  auto plain = Run();
  plain.DoEvaluation(logs::etByTypist, from, to, LogRoot(), dir / "out/plain.xml");
  auto chosen = Run();
  // The finished criterion is expected to leave the report exactly as it is without the criterion.
  chosen.setCriteria_FinishedType(logs::dftFinished);  // by typist every record is finished
  chosen.DoEvaluation(logs::etByTypist, from, to, LogRoot(), dir / "out/chosen.xml");
  std::string expected = ovr::testing::ReadFile(dir / "out/plain.xml");
  const std::string::size_type link = expected.find("plain.xsl");
  ASSERT_NE(link, std::string::npos);
  // The only difference allowed is the stylesheet name in the href: the 9 characters of
  // "plain.xsl" become "chosen.xsl".
  expected.replace(link, 9, "chosen.xsl");
  EXPECT_EQ(ovr::testing::ReadFile(dir / "out/chosen.xml"), expected);
}


// A run cut short during the search leaves nothing in the output folder: the stylesheet and
// the report are staged only once the search is over.
TEST_F(EvaluationRun, StagesNothingInTheOutputFolderBeforeTheSearchIsOver) {
  BuildTree();
  dir.WriteFile("out/r.xml", "the last report");
  std::vector<std::string> namesAfterTheSearch;
  // "Create Output Data..." is the first progress text after the search. The callback only records
  // the folder's names and does not stop the run.
  host->FailOnText("PI_ProgressText", "Create Output Data...", [&] { namesAfterTheSearch = NamesIn(dir / "out"); });
  EXPECT_TRUE(Run().DoEvaluation(logs::etByAuthor, from, to, LogRoot(), dir / "out/r.xml"));
  // When the search ends, only the old report is in the folder; no stylesheet has been staged yet.
  EXPECT_EQ(namesAfterTheSearch, std::vector<std::string>{"r.xml"});
  // Once the run is complete, the stylesheet stands beside the replaced report.
  EXPECT_EQ(NamesIn(dir / "out"), (std::vector<std::string>{"r.xml", "r.xsl"}));
}
}  // namespace
}  // namespace ovr::evaluation
