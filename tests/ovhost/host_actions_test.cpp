// The host's answers to its plug-ins' actions, its progress signals and its trace file, which
// a long run's progress texts must not flood.
#include "ovhost/host_actions.h"
#include "mock_plugin.h"
#include "ovpi/action_names.h"
#include "qt_printing.h"
#include "support/temp_dir.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <unistd.h>

namespace ovhost {
namespace {

using ovr::testing::ReadFile;
using ovr::testing::TempDir;
using testing::NamedPlugIn;

// Builds real settings from an ini file in a temporary directory, a trace into trace.log there,
// and HostActions with an injected clock and a page opener hook, so tests control time and see
// what would be opened.
class OvhostActions : public ::testing::Test {
 protected:
  // Relative paths in the ini (tree, out/reports, local/OV.ini, trace.log) resolve against the ini
  // file's directory; [PlugIn] holds an empty Blank and a lowercase urgent that [Targets] also
  // defines, and "High = 8h" has spaces around its "=".
  OvhostActions()
      : settings_(std::make_shared<HostSettings>(
            QString::fromStdString(dir_.WriteFile("ovhost.ini",
                                                  "[Language]\nId=7\nSubLanguageId=2\n"
                                                  "[Directories]\nDictationTree=tree\nOutput=out/reports\n"
                                                  "[Files]\nLocalINI=local/OV.ini\nNetworkOVMCF=/net/OVMCF.ini\n"
                                                  "Trace=trace.log\n"
                                                  "[PlugIn]\nRequestsInFlight=64\nBlank=\nurgent=9h\n"
                                                  "[Targets]\nurgent=2h\nHigh = 8h\n")),
            QStringLiteral("/opt/ovhost"))),
        trace_(std::make_shared<TraceLog>(settings_->TraceFile())),
        actions_(settings_, trace_, [this] { return now_; }, [this](const QString& path) {
          // Records the path the host asks to open and reports opens_ as the result, so a test can
          // make opening fail.
          opened_.push_back(path.toStdString());
          return opens_;
        }) {}

  // The result of the action, which starts out holding an old text.
  std::string Execute(std::string_view name, ovpi::Parameters parameters = {}) {
    // Starting from "stale" shows whether the action overwrote its result: a refused or unknown
    // action must leave "" and not this text.
    std::string result = "stale";
    actions_.ExecuteAction(sender_, name, parameters, result);
    return result;
  }

  std::vector<std::string> TraceLines() const {
    std::vector<std::string> lines;
    // SkipEmptyParts drops the empty piece after the final newline.
    const QString text = QString::fromStdString(ReadFile(dir_ / "trace.log"));
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) lines.push_back(line.toStdString());
    return lines;
  }

  // Declared first because members are initialised in declaration order: the temporary directory
  // must exist before settings_ writes ovhost.ini into it.
  TempDir dir_;
  // The host's clock, moved on by the tests alone.
  std::chrono::steady_clock::time_point now_;
  std::shared_ptr<HostSettings> settings_;
  std::shared_ptr<TraceLog> trace_;
  HostActions actions_;
  // The sender's name appears as "[Probe]" in every trace line the actions write.
  std::shared_ptr<ovpi::IPlugin> sender_ = NamedPlugIn("Probe");
  // The pages the host had opened, and whether opening them works.
  std::vector<std::string> opened_;
  bool opens_ = true;
};

// One action call from a plug-in and the answer the host must give.
struct ActionCase {
  const char* name;
  ovpi::Parameters parameters;
  const char* expected;  // {dir}: the settings file's directory
};

// Lets gtest print a failing case by action name and parameter count.
void PrintTo(const ActionCase& example, std::ostream* out) {
  *out << example.name << " with " << example.parameters.size() << " parameters";
}

class OvhostActionAnswers : public OvhostActions, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(OvhostActionAnswers, AnswerFromTheSettings) {
  std::string expected = GetParam().expected;
  // Replaces the first "{dir}" (5 characters), so "{dir}/tree/" becomes "<temp path>/tree/".
  if (const auto at = expected.find("{dir}"); at != std::string::npos) expected.replace(at, 5, dir_.path());
  EXPECT_EQ(Execute(GetParam().name, GetParam().parameters), expected);
}

// Action names match without regard to case; directories come back absolute with a trailing slash;
// an absolute path in the ini stays as written. PI_GetSetting needs one text parameter, so {64} or
// none gives "". "targets/high" finds "High = 8h" with the spaces trimmed, while "urgent" alone
// reads the 9h of [PlugIn], not the 2h of [Targets]. PI_GetDirectory needs exactly one number it
// knows: "204" as text, 99, none or two give "".
INSTANTIATE_TEST_SUITE_P(
    Actions, OvhostActionAnswers,
    ::testing::Values(ActionCase{"PI_GetLanguage", {}, "7"}, ActionCase{"pi_getlanguage", {}, "7"},
                      ActionCase{"PI_GetSubLanguage", {}, "2"},
                      ActionCase{"PI_GetDirectory", {204}, "{dir}/tree/"},
                      ActionCase{"PI_GetDirectory", {32}, "{dir}/out/reports/"},
                      ActionCase{"PI_GetLocalINIFile", {}, "{dir}/local/OV.ini"},
                      ActionCase{"PI_GetNetworkOVMCFFile", {}, "/net/OVMCF.ini"},
                      // Any key of [PlugIn], by name without regard to case; nothing for a
                      // name it does not hold, even where another section does.
                      ActionCase{"PI_GetSetting", {"RequestsInFlight"}, "64"},
                      ActionCase{"PI_GetSetting", {"requestsinflight"}, "64"},
                      ActionCase{"PI_GetSetting", {"NoSuchSetting"}, ""}, ActionCase{"PI_GetSetting", {"Id"}, ""},
                      ActionCase{"PI_GetSetting", {"Blank"}, ""}, ActionCase{"PI_GetSetting", {""}, ""},
                      ActionCase{"PI_GetSetting", {}, ""}, ActionCase{"PI_GetSetting", {64}, ""},
                      // "Targets/KEY": the key of [Targets], and only of it.
                      ActionCase{"PI_GetSetting", {"Targets/urgent"}, "2h"},
                      ActionCase{"PI_GetSetting", {"targets/high"}, "8h"},
                      ActionCase{"PI_GetSetting", {"Targets/normal"}, ""},
                      ActionCase{"PI_GetSetting", {"Targets/RequestsInFlight"}, ""},
                      ActionCase{"PI_GetSetting", {"Targets/"}, ""},
                      ActionCase{"PI_GetSetting", {"urgent"}, "9h"},
                      // Bad or unknown requests get nothing, not the old result.
                      ActionCase{"PI_GetDirectory", {99}, ""}, ActionCase{"PI_GetDirectory", {"204"}, ""},
                      ActionCase{"PI_GetDirectory", {}, ""}, ActionCase{"PI_GetDirectory", {204, 32}, ""},
                      ActionCase{"PI_NoSuchAction", {}, ""}, ActionCase{"PI_ProgressText", {"x"}, ""}));

// Naming a directory creates it, and naming a file creates its parent: local/OV.ini yields the
// directory local.
TEST_F(OvhostActions, CreatesTheDirectoriesItNames) {
  Execute("PI_GetDirectory", {32});
  Execute("PI_GetLocalINIFile");

  EXPECT_TRUE(QFileInfo(QString::fromStdString(dir_ / "out/reports")).isDir());
  EXPECT_TRUE(QFileInfo(QString::fromStdString(dir_ / "local")).isDir());
}

// Six lines expected: the earlier line kept, three actions, and the two-line text written as two
// lines.
TEST_F(OvhostActions, TracesEveryActionWithParametersAndAnswer) {
  dir_.WriteFile("trace.log", "an earlier line\n");
  Execute("PI_GetDirectory", {204});
  Execute("PI_ProgressInit", {0, 1, 0, "Initialize..."});
  Execute("PI_NoSuchAction", {7});
  actions_.WriteTrace("two\nlines", sender_);

  const std::vector<std::string> lines = TraceLines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "an earlier line");
  const std::string stamp = R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3} \[Probe\] )";
  const std::vector<std::string> patterns = {
      stamp + R"(action PI_GetDirectory\(204\) -> ")" + QRegularExpression::escape(QString::fromStdString(dir_.path())).toStdString() + R"(/tree/")",
      stamp + R"(action PI_ProgressInit\(0, 1, 0, "Initialize\.\.\."\))",
      stamp + R"(action PI_NoSuchAction\(7\): unknown action)",
      stamp + "two",
      "\tlines",
  };
  for (std::size_t index = 0; index < patterns.size(); ++index) {
    // anchoredPattern makes each pattern match its whole line, not just part of it.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(QString::fromStdString(patterns[index])));
    EXPECT_TRUE(pattern.match(QString::fromStdString(lines[index + 1])).hasMatch())
        << lines[index + 1] << "\n does not match " << patterns[index];
  }
}

TEST_F(OvhostActions, TraceThatCannotBeOpenedIsReportedOnce) {
  // A directory given as the trace file cannot be opened as a file, which forces the failure.
  const std::string directory = dir_.MakeDirectories("a-directory");
  TraceLog trace(QString::fromStdString(directory));
  QSignalSpy failures(&trace, &TraceLog::openFailed);

  trace.Write("host", "first");
  trace.Write("host", "second");

  // Two writes but one signal: the failure is reported once, carrying the path.
  ASSERT_EQ(failures.count(), 1);
  EXPECT_TRUE(failures.front().front().toString().contains(QString::fromStdString(directory)));
}

// A long run sends one progress text per day or file; the status bar shows every one, the
// trace one a second and run, and says how many it passed over.
TEST_F(OvhostActions, TracesProgressTextsAtMostOnceASecondAndCountsTheOthers) {
  // Every text is signalled to the status bar; only the trace is thinned.
  QSignalSpy shown(&actions_, &HostActions::progressTextChanged);
  const auto send = [&](int count, const std::string& prefix) {
    for (int index = 0; index < count; ++index) Execute("PI_ProgressText", {prefix + std::to_string(index)});
  };
  using std::chrono::milliseconds;

  Execute("PI_ProgressInit", {0, 1, 0, "Initialize..."});
  // The first text of a run is traced at once; a1 to a999 are counted, not traced.
  send(1000, "a");  // traced: a0
  now_ += milliseconds(999);
  // 999 ms after a0 is still under a second, so all ten b texts are counted.
  send(10, "b");
  now_ += milliseconds(1);
  // Exactly one second after a0, so c0 is traced carrying 999 + 10 = 1009 skipped texts.
  send(3, "c");  // traced: c0, with the 999 + 10 before it
  now_ += milliseconds(2500);
  send(1, "d");  // traced: d0, with c1 and c2
  send(1, "e");
  // Clearing the run traces the count still pending, here e0, with "text" in the singular for one.
  Execute("PI_ProgressClear");  // with e0
  Execute("PI_ProgressInit", {0, 1, 0, "Again..."});
  // A new Init resets the throttle, so f0 is traced at once though no second has passed.
  send(2, "f");  // a new run: f0 traced at once
  Execute("PI_ProgressClear");
  // Outside a run no count is added to the line.
  Execute("PI_GetLanguage");

  EXPECT_EQ(shown.count(), 1000 + 10 + 3 + 1 + 1 + 2);
  std::vector<std::string> bodies;
  // Strips the stamp and sender, up to and including "] ".
  for (const std::string& line : TraceLines()) bodies.push_back(line.substr(line.find("] ") + 2));
  EXPECT_EQ(bodies, (std::vector<std::string>{
                        R"(action PI_ProgressInit(0, 1, 0, "Initialize..."))",
                        R"(action PI_ProgressText("a0"))",
                        R"(action PI_ProgressText("c0") (1009 progress texts not traced))",
                        R"(action PI_ProgressText("d0") (2 progress texts not traced))",
                        R"(action PI_ProgressClear() (1 progress text not traced))",
                        R"(action PI_ProgressInit(0, 1, 0, "Again..."))",
                        R"(action PI_ProgressText("f0"))",
                        R"(action PI_ProgressClear() (1 progress text not traced))",
                        R"(action PI_GetLanguage() -> "7")",
                    }));
}

// ProgressActive holds from Init until Clear, and Init's signal carries its own text.
TEST_F(OvhostActions, ProgressRunsFromInitToClear) {
  QSignalSpy started(&actions_, &HostActions::progressStarted);
  QSignalSpy text(&actions_, &HostActions::progressTextChanged);
  QSignalSpy cleared(&actions_, &HostActions::progressCleared);

  Execute("PI_ProgressInit", {0, 1, 0, "Initialize..."});
  EXPECT_TRUE(actions_.ProgressActive());
  Execute("PI_ProgressText", {"Show XML-file..."});
  EXPECT_TRUE(actions_.ProgressActive());
  Execute("PI_ProgressClear");
  EXPECT_FALSE(actions_.ProgressActive());

  ASSERT_EQ(started.count(), 1);
  EXPECT_EQ(started.front().front().toString(), QStringLiteral("Initialize..."));
  ASSERT_EQ(text.count(), 1);
  EXPECT_EQ(text.front().front().toString(), QStringLiteral("Show XML-file..."));
  EXPECT_EQ(cleared.count(), 1);
}

// A plug-in may have the host open a page it wrote in the output directory, and nothing else.
TEST_F(OvhostActions, OpensOnlyAnHtmlPageInTheOutputDirectory) {
  // The opener must get the canonical path, so the ".." spelling below opens the same file. A page
  // is refused when it is not .html, lies outside the output directory or in a subdirectory of it,
  // is a link, is missing, is the directory itself, or is given relative; an accepted page answers
  // "1".
  const std::string page = dir_.WriteFile("out/reports/Insights.html", "<p>");
  const std::string canonical = QFileInfo(QString::fromStdString(page)).canonicalFilePath().toStdString();
  dir_.WriteFile("out/reports/run.sh", "#!/bin/sh\n");
  dir_.WriteFile("elsewhere/page.html", "<p>");
  dir_.MakeDirectories("out/reports/sub");
  dir_.WriteFile("out/reports/sub/page.html", "<p>");
  // The link sits in the output directory and ends in .html but leads elsewhere, so it must be
  // refused all the same.
  ASSERT_EQ(::symlink((dir_ / "elsewhere/page.html").c_str(), (dir_ / "out/reports/link.html").c_str()), 0);
  struct Case {
    std::string path;
    const char* result;
  } cases[] = {
      {page, "1"},
      {dir_ / "out/reports/../reports/Insights.html", "1"},
      {dir_ / "out/reports/run.sh", ""},
      {dir_ / "elsewhere/page.html", ""},
      {dir_ / "out/reports/sub/page.html", ""},
      {dir_ / "out/reports/link.html", ""},
      {dir_ / "out/reports/missing.html", ""},
      {dir_ / "out/reports", ""},
      {"out/reports/Insights.html", ""},
  };
  for (const auto& c : cases) {
    opened_.clear();
    EXPECT_EQ(Execute(ovpi::kOpenDocument, {c.path}), c.result) << c.path;
    EXPECT_EQ(opened_, *c.result ? std::vector<std::string>{canonical} : std::vector<std::string>{}) << c.path;
  }
  // No parameter at all gives "".
  EXPECT_EQ(Execute(ovpi::kOpenDocument, {}), "");
  opens_ = false;
  // When the opener reports failure the answer is "" even for an allowed page.
  EXPECT_EQ(Execute(ovpi::kOpenDocument, {page}), "");
}

// A plug-in tells where the report it showed lies; the host names only a file that is there.
TEST_F(OvhostActions, HandsOnTheReportAPlugInWroteWhenItExists) {
  // Only a single absolute path to an existing regular file is passed on; otherwise the trace line
  // ends with ": " and the reason, and a passed-on line contains no ": " at all. The relative path
  // fails though the file exists under the ini's directory.
  QSignalSpy written(&actions_, &HostActions::documentWritten);
  const std::string report = dir_.WriteFile("out/reports/EvalSB_20261101_20261130.xml", "<r/>");
  dir_.MakeDirectories("out/reports/a-directory");
  struct Case {
    ovpi::Parameters parameters;
    const char* problem;  // in the trace; empty: handed on
  } cases[] = {
      {{report}, ""},
      {{"out/reports/EvalSB_20261101_20261130.xml"}, "not a file that exists"},
      {{dir_ / "out/reports/missing.xml"}, "not a file that exists"},
      {{dir_ / "out/reports/a-directory"}, "not a file that exists"},
      {{}, "expected one path"},
      {{7}, "expected one path"},
      {{report, report}, "expected one path"},
  };
  for (const auto& c : cases) {
    written.clear();
    EXPECT_EQ(Execute(ovpi::kDocumentWritten, c.parameters), "");
    // The action's own trace line is the last one written.
    const std::string lastLine = TraceLines().back();
    if (*c.problem == 0) {
      ASSERT_EQ(written.count(), 1);
      EXPECT_EQ(written.front().front().toString().toStdString(), report);
      EXPECT_EQ(lastLine.find(": "), std::string::npos) << lastLine;
    } else {
      EXPECT_EQ(written.count(), 0) << lastLine;
      EXPECT_TRUE(lastLine.ends_with(std::string(": ") + c.problem)) << lastLine;
    }
  }
}

}  // namespace
}  // namespace ovhost
