// The command line host's progress with a terminal of a chosen width, or none, and a clock the
// test moves: one line that never wraps on a terminal, each phase once and at most a line a
// second in a log; warnings on a line of their own; the trace keeps every action.
#include "command_line_host.h"
#include "progress_line.h"

#include "ovpi/action_names.h"
#include "platform/text.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace ovr::cli {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Drives CommandLineHost through progress actions against a FakeDevice whose stream, terminal
// width and clock the test controls, then checks the text written. On a terminal each drawing
// begins with kRewrite, a carriage return followed by erase-to-end-of-line, and DrawnLines splits
// the output into the lines shown one after another. Log output is split into newline-ended lines
// by Lines. Send passes every action with a null first argument and discards the result, and Init
// and Text wrap the init and text actions. Time passes only when a test adds to `now`, so the
// redraw limits can be checked exactly.
constexpr std::string_view kRewrite = "\r\033[K";

// A terminal of `width` columns (none: a log file) and a clock that moves only when told.
struct FakeDevice {
  explicit FakeDevice(std::optional<std::size_t> terminalWidth) : width(terminalWidth) {}

  // The returned lambdas capture this object, so the FakeDevice must outlive the host that uses
  // the device. terminalWidth reads `width` on every call, so a test can change the width later.
  // Without a width, terminalWidth stays unset, which is the log case.
  ProgressDevice Device() {
    ProgressDevice device;
    device.stream = &out;
    if (width) device.terminalWidth = [this] { return *width; };
    device.clock = [this] { return now; };
    return device;
  }

  std::ostringstream out;
  std::optional<std::size_t> width;
  // Starts at the clock's epoch and moves only when a test adds to it.
  std::chrono::steady_clock::time_point now{};
};

// What a terminal shows after the output: each rewrite replaces the line.
std::vector<std::string> DrawnLines(const std::string& out) {
  std::vector<std::string> lines;
  // The loop runs while start <= size so that text after the last rewrite is kept. Empty pieces,
  // such as the one before a leading rewrite or after a trailing one, are skipped:
  // "\r\033[Ka\r\033[Kb\r\033[K" gives {"a", "b"}.
  for (std::size_t start = 0; start <= out.size();) {
    std::size_t next = out.find(kRewrite, start);
    if (next == std::string::npos) next = out.size();
    if (next > start) lines.push_back(out.substr(start, next - start));
    start = next + kRewrite.size();
  }
  return lines;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // getline drops each newline, and a final line without one is still kept.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

void Send(CommandLineHost& host, std::string_view action, ovpi::Parameters parameters) {
  std::string result;
  host.ExecuteAction(nullptr, action, parameters, result);
}

// Each test starts its run with this, so "Initialize..." is always the first line drawn or logged.
void Init(CommandLineHost& host) { Send(host, ovpi::kProgressInit, {0, 1, 0, std::string("Initialize...")}); }
void Text(CommandLineHost& host, const std::string& text) { Send(host, ovpi::kProgressText, {text}); }

TEST(ReadProgressText, FindsThePhaseTheDayAndTheCount) {
  const struct {
    std::string text;
    std::string phase;
    std::string detail;
    std::optional<std::pair<std::int64_t, std::int64_t>> count;
  } cases[] = {
      {"Search Log-Files: /srv/dictations/_Log/2026/11/03/", "Search Log-Files", "2026-11-03", {}},
      {"Search Log-Files: C:\\Diktate\\_Log\\2026\\11\\03\\", "Search Log-Files", "2026-11-03", {}},
      {"Search Log-Files: /srv/2025/01/01/_Log/2026/11/03", "Search Log-Files", "2026-11-03", {}},
      {"Search Log-Files: /srv/dictations/other/", "Search Log-Files", "/srv/dictations/other/", {}},
      // The year's and the month's directories the search passes over whole.
      {"Search Log-Files: /srv/dictations/_Log/2026/12/", "Search Log-Files", "2026-12", {}},
      {"Search Log-Files: /srv/dictations/_Log/1900/", "Search Log-Files", "1900", {}},
      {"Search Log-Files: /srv/dictations/_Log/26/11/03/", "Search Log-Files", "/srv/dictations/_Log/26/11/03/", {}},
      {"Progress Logfile 3/120", "Progress Logfile", "", std::pair<std::int64_t, std::int64_t>{3, 120}},
      {"Progress Logfile 100000/100000", "Progress Logfile", "", std::pair<std::int64_t, std::int64_t>{100000, 100000}},
      {"Progress Logfile 3/", "Progress Logfile 3/", "", {}},
      {"Progress Logfile -3/120", "Progress Logfile -3/120", "", {}},
      {"Sorting...", "Sorting...", "", {}},
      {"", "", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto state = ReadProgressText(c.text);
    EXPECT_EQ(state.phase, c.phase);
    EXPECT_EQ(state.detail, c.detail);
    // ASSERT rather than EXPECT, so a missing count is never dereferenced below.
    ASSERT_EQ(state.count.has_value(), c.count.has_value());
    if (c.count) {
      EXPECT_EQ(state.count->done, c.count->first);
      EXPECT_EQ(state.count->of, c.count->second);
    }
  }
}

TEST(FormatProgress, ShowsTheDayOrTheCountWithItsPercentage) {
  EXPECT_EQ(FormatProgress(ReadProgressText("Search Log-Files: /srv/_Log/2026/11/03/"), std::nullopt),
            "Search Log-Files: 2026-11-03");
  // The percentage is rounded down: 3/120 is 2.5%, shown as 2%. With 0/0 no percentage is shown,
  // so nothing is divided by zero.
  EXPECT_EQ(FormatProgress(ReadProgressText("Progress Logfile 3/120"), std::nullopt), "Progress Logfile 3/120 (2%)");
  EXPECT_EQ(FormatProgress(ReadProgressText("Progress Logfile 120/120"), std::nullopt),
            "Progress Logfile 120/120 (100%)");
  EXPECT_EQ(FormatProgress(ReadProgressText("Progress Logfile 0/0"), std::nullopt), "Progress Logfile 0/0");
  EXPECT_EQ(FormatProgress(ReadProgressText("Sorting..."), std::nullopt), "Sorting...");
}

TEST(FormatProgress, CutsThePhaseBeforeTheDayOrTheCount) {
  const auto count = ReadProgressText("Progress Logfile 12345/100000");
  EXPECT_EQ(FormatProgress(count, 40), "Progress Logfile 12345/100000 (12%)");
  // At width 25 the phase is cut: "Progr" plus the ellipsis takes 6 columns and " 12345/100000
  // (12%)" takes 19, so 25 in all. At 19 not even the count fits, and the whole line is cut at its
  // end instead: 17 + 1 + 1 columns.
  EXPECT_EQ(FormatProgress(count, 25), "Progr\xE2\x80\xA6 12345/100000 (12%)");
  EXPECT_EQ(FormatProgress(count, 19), "Progress Logfile 1\xE2\x80\xA6");
  const auto day = ReadProgressText("Search Log-Files: /srv/_Log/2026/11/03/");
  // "Search" plus the ellipsis takes 7 columns and ": 2026-11-03" takes 12, so 19 columns at width
  // 20, because the blank at the cut is dropped.
  EXPECT_EQ(FormatProgress(day, 20), "Search\xE2\x80\xA6: 2026-11-03");  // no blank before the "…"
  // Every width from 0 to 40 is checked, including zero, for a count, a day and a plain phase.
  for (std::size_t width = 0; width <= 40; ++width) {
    for (const auto& state : {count, day, ReadProgressText("Create Output Data...")}) {
      EXPECT_LE(platform::CodePointCount(FormatProgress(state, width)), width);
    }
  }
}

// The texts are one second apart, so each one is drawn. That gives 7 lines: the init, the three
// path texts, the search, and the two counts. The clear at the end adds only a trailing rewrite
// and no line.
TEST(ProgressDrawing, OnATerminalKeepsOneLineNarrowerThanTheTerminal) {
  FakeDevice terminal(40);
  const auto host = std::make_shared<CommandLineHost>(HostAnswers{}, true, "", terminal.Device());
  Init(*host);
  const std::string root = "/srv/dictations/of/a/department/with/a/long/name/_Log/";
  for (int day = 1; day <= 3; ++day) {
    terminal.now += seconds(1);
    Text(*host, root + "2026/11/0" + std::to_string(day) + "/");
  }
  terminal.now += seconds(1);
  Text(*host, "Search Log-Files: " + root + "2026/11/04/");
  terminal.now += seconds(1);
  Text(*host, "Progress Logfile 3/120");
  terminal.now += seconds(1);
  Text(*host, "Progress Logfile 12345678/100000000");
  Send(*host, ovpi::kProgressClear, {});

  const std::string out = terminal.out.str();
  // The line rewrites itself: the output never moves to the next line.
  EXPECT_EQ(out.find('\n'), std::string::npos);
  const auto lines = DrawnLines(out);
  ASSERT_EQ(lines.size(), 7u) << out;
  EXPECT_EQ(lines[0], "Initialize...");
  // A text without a day is a phase of its own, cut to the terminal, the last column free.
  EXPECT_EQ(lines[1], "/srv/dictations/of/a/department/with/a\xE2\x80\xA6");
  EXPECT_EQ(lines[4], "Search Log-Files: 2026-11-04");
  EXPECT_EQ(lines[5], "Progress Logfile 3/120 (2%)");
  // 14 + 19 + 6 = 39 columns, again one less than the terminal width.
  EXPECT_EQ(lines[6], "Progress Logf\xE2\x80\xA6 12345678/100000000 (12%)");
  for (const auto& line : lines) EXPECT_LT(platform::CodePointCount(line), 40u) << line;
  // Cleared at the end: what follows starts on an empty line.
  EXPECT_TRUE(out.ends_with(std::string(kRewrite))) << out;
}

TEST(ProgressDrawing, OnATerminalFollowsANewWidth) {
  FakeDevice terminal(80);
  const auto host = std::make_shared<CommandLineHost>(HostAnswers{}, true, "", terminal.Device());
  Init(*host);
  // The width changes after the init. The next line is cut to 19 columns, one less than the new
  // width of 20.
  terminal.width = 20;
  terminal.now += seconds(1);
  Text(*host, "Progress Logfile 5/10");
  EXPECT_EQ(DrawnLines(terminal.out.str()).back(), "Progres\xE2\x80\xA6 5/10 (50%)");
}

TEST(ProgressDrawing, OnATerminalRedrawsTenTimesASecondAndAtOnceForANewPhase) {
  FakeDevice terminal(80);
  const auto host = std::make_shared<CommandLineHost>(HostAnswers{}, true, "", terminal.Device());
  Init(*host);
  Text(*host, "Create Output Data...");
  // 1,000 log files in one second: the line shows ten of them.
  for (int i = 1; i <= 1000; ++i) {
    Text(*host, "Progress Logfile " + std::to_string(i) + "/1000");
    terminal.now += milliseconds(1);
  }
  Text(*host, "Add rest...");
  const auto lines = DrawnLines(terminal.out.str());
  // "Create Output Data..." and count 1 are drawn at once, because each is a new phase. After
  // that, only counts 101, 201, ... 901 are drawn, each 100 ms after the last, so count 1000, at
  // 999 ms, never appears. With the init and "Add rest..." that makes 2 + 10 + 1 = 13 lines.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[2], "Progress Logfile 1/1000 (0%)");
  EXPECT_EQ(lines[3], "Progress Logfile 101/1000 (10%)");
  EXPECT_EQ(lines[11], "Progress Logfile 901/1000 (90%)");
  EXPECT_EQ(lines[12], "Add rest...");
}

// A run over 30 days and 100,000 log files that takes `runSeconds`, the log files evenly.
std::string LogOfARun(int runSeconds) {
  FakeDevice log(std::nullopt);
  const auto host = std::make_shared<CommandLineHost>(HostAnswers{}, true, "", log.Device());
  Init(*host);
  Text(*host, "Create XML-File...");
  for (int day = 1; day <= 30; ++day) {
    Text(*host, "Search Log-Files: /srv/_Log/2026/11/" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "/");
  }
  Text(*host, "Create Output Data...");
  const int files = 100000;
  // The step is computed in the clock's own units. For runSeconds 0 it is zero, so every log file
  // falls on the same instant.
  const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(seconds(runSeconds)) / files;
  for (int i = 1; i <= files; ++i) {
    Text(*host, "Progress Logfile " + std::to_string(i) + "/" + std::to_string(files));
    log.now += step;
  }
  for (const char* phase : {"Add rest...", "Sorting...", "Create Data Rows...", "Write XML-File...", "Show XML-file..."}) {
    Text(*host, phase);
  }
  Send(*host, ovpi::kProgressClear, {});
  return log.out.str();
}

TEST(ProgressDrawing, InALogShowsEachPhaseOnceAndAtMostALineASecond) {
  const auto lines = Lines(LogOfARun(5));
  // No time passes during the search, so only the first day is logged. Over 5 seconds, the counts
  // logged are those reached at 0, 1, 2, 3 and 4 seconds.
  EXPECT_THAT(lines, ::testing::ElementsAre("Initialize...", "Create XML-File...", "Search Log-Files: 2026-11-01",
                                            "Create Output Data...", "Progress Logfile 1/100000 (0%)",
                                            "Progress Logfile 20001/100000 (20%)", "Progress Logfile 40001/100000 (40%)",
                                            "Progress Logfile 60001/100000 (60%)", "Progress Logfile 80001/100000 (80%)",
                                            "Add rest...", "Sorting...", "Create Data Rows...", "Write XML-File...",
                                            "Show XML-file..."));
  // n seconds, n lines of progress.
  for (const int runSeconds : {0, 1, 10, 60}) {
    SCOPED_TRACE(runSeconds);
    const auto run = Lines(LogOfARun(runSeconds));
    const auto counts = std::count_if(run.begin(), run.end(),
                                      [](const std::string& line) { return line.starts_with("Progress Logfile "); });
    EXPECT_EQ(counts, std::max(runSeconds, 1));
    // The 9 lines besides the counts are the init, "Create XML-File...", the one search line,
    // "Create Output Data..." and the five final phases.
    EXPECT_EQ(run.size(), 9u + counts);
  }
}

TEST(ProgressDrawing, InALogShowsTheDaysOfALongSearchOnceASecond) {
  FakeDevice log(std::nullopt);
  const auto host = std::make_shared<CommandLineHost>(HostAnswers{}, true, "", log.Device());
  Init(*host);
  // A year, a day every 100 ms: a line every tenth day.
  for (int day = 1; day <= 30; ++day) {
    Text(*host, "Search Log-Files: /srv/_Log/2026/11/" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "/");
    log.now += milliseconds(100);
  }
  // The days are logged at 0, 1 and 2 seconds, which are days 1, 11 and 21. Day 30 comes at 2.9
  // seconds and is not logged.
  EXPECT_THAT(Lines(log.out.str()), ::testing::ElementsAre("Initialize...", "Search Log-Files: 2026-11-01",
                                                           "Search Log-Files: 2026-11-11", "Search Log-Files: 2026-11-21"));
}

TEST(ProgressDrawing, InALogShowsThePhasesOfEveryRunAgain) {
  FakeDevice log(std::nullopt);
  const auto host = std::make_shared<CommandLineHost>(HostAnswers{}, true, "", log.Device());
  for (int run = 0; run < 2; ++run) {
    Init(*host);
    Text(*host, "Sorting...");
    Text(*host, "Write XML-File...");
    Text(*host, "Sorting...");
    Send(*host, ovpi::kProgressClear, {});
  }
  // Within a run, a phase seen before is not logged again. After the clear and a new init, each
  // phase is logged once more, even though no time has passed.
  EXPECT_THAT(Lines(log.out.str()), ::testing::ElementsAre("Initialize...", "Sorting...", "Write XML-File...",
                                                           "Initialize...", "Sorting...", "Write XML-File..."));
}

TEST(ProgressDrawing, AWarningEndsTheProgressLineAndStandsOnALineOfItsOwn) {
  FakeDevice terminal(80);
  const auto host = std::make_shared<CommandLineHost>(HostAnswers{}, true, "", terminal.Device());
  Init(*host);
  Text(*host, "Search Log-Files: /srv/_Log/2026/11/03/");
  host->WriteTrace("WARNING: The directory /srv/_Log/2026/11/03/ cannot be read.", nullptr);
  // Drawn again at once, however soon.
  Text(*host, "Search Log-Files: /srv/_Log/2026/11/03/");
  // The warning's "WARNING: " prefix becomes "ovrolestat: warning: ". A rewrite before it erases
  // the progress line, and a newline ends it. The progress text is then drawn again at once, even
  // though the clock has not moved.
  EXPECT_EQ(terminal.out.str(),
            "\r\033[KInitialize...\r\033[KSearch Log-Files: 2026-11-03\r\033[K"
            "ovrolestat: warning: The directory /srv/_Log/2026/11/03/ cannot be read.\n"
            "\r\033[KSearch Log-Files: 2026-11-03");

  FakeDevice log(std::nullopt);
  const auto logged = std::make_shared<CommandLineHost>(HostAnswers{}, true, "", log.Device());
  Init(*logged);
  logged->WriteTrace("WARNING: Mind\nthis.", nullptr);
  // In a log nothing is erased. The newline inside the message is replaced, so the warning still
  // takes one line.
  EXPECT_EQ(log.out.str(), "Initialize...\novrolestat: warning: Mind\xEF\xBF\xBDthis.\n");
}

TEST(ProgressDrawing, QuietShowsNoProgressButTheWarnings) {
  FakeDevice terminal(80);
  // With false as the second argument, no progress is written, not even the rewrite of the clear.
  const auto host = std::make_shared<CommandLineHost>(HostAnswers{}, false, "", terminal.Device());
  Init(*host);
  Text(*host, "Progress Logfile 1/2");
  host->WriteTrace("WARNING: Mind this.", nullptr);
  Send(*host, ovpi::kProgressClear, {});
  EXPECT_EQ(terminal.out.str(), "ovrolestat: warning: Mind this.\n");
}

TEST(ProgressDrawing, TheTraceKeepsEveryAction) {
  ovr::testing::TempDir dir;
  FakeDevice log(std::nullopt);
  const auto host = std::make_shared<CommandLineHost>(HostAnswers{}, true, dir / "trace.log", log.Device());
  Init(*host);
  for (int i = 1; i <= 1000; ++i) Text(*host, "Progress Logfile " + std::to_string(i) + "/1000");
  Send(*host, ovpi::kProgressClear, {});
  const auto trace = Lines(ovr::testing::ReadFile(dir / "trace.log"));
  // The trace has one line per action, 1 + 1000 + 1, while the log shows only two lines, because
  // the clock never moves: the init and count 1.
  ASSERT_EQ(trace.size(), 1002u);
  EXPECT_THAT(trace.front(), ::testing::EndsWith(" action PI_ProgressInit"));
  EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                          [](const std::string& line) { return line.ends_with(" action PI_ProgressText"); }),
            1000);
  EXPECT_THAT(trace.back(), ::testing::EndsWith(" action PI_ProgressClear"));
  EXPECT_EQ(Lines(log.out.str()).size(), 2u);
}

}  // namespace
}  // namespace ovr::cli
