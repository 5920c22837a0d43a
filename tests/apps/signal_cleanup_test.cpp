// How ovrolestat ends on a terminating signal: what the run has staged is removed, and the
// program ends by the same signal, so that the shell reports 130, 143, 129 or 141; a signal
// that was ignored when the program started stays ignored. Each case runs in a child process
// of its own, since the handling is for a whole process.
#include "platform/file_system.h"
#include "platform/replacement_set.h"
#include "signal_cleanup.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace ovr::cli {
namespace {

constexpr int kStagingFailed = 3;

// In the child: the handling set up, a report and its stylesheet staged as a run stages them,
// then the signals as a program gets them: from outside, or from writing to a pipe that
// nobody reads. The child only ends by a signal.
[[noreturn]] void StageAndReceive(const std::string& directory, const std::vector<int>& signals, int ignoredAtStart) {
  if (ignoredAtStart != 0) ::signal(ignoredAtStart, SIG_IGN);
  HandleTerminatingSignals();
  platform::ReplacementSet files;
  std::error_code error;
  if (!files.Stage(directory + "/r.xsl", "stylesheet", error) || !files.Stage(directory + "/r.xml", "report", error)) {
    ::_exit(kStagingFailed);
  }
  for (const int signal : signals) {
    if (signal == SIGPIPE) {
      int pipe[2];
      if (::pipe(pipe) != 0) ::_exit(kStagingFailed);
      ::close(pipe[0]);
      [[maybe_unused]] const auto written = ::write(pipe[1], "x", 1);
    } else {
      ::kill(::getpid(), signal);
    }
  }
  for (;;) ::pause();
}

TEST(SignalCleanup, RemovesWhatTheRunStagedAndEndsByTheSignal) {
  const struct Case {
    const char* what;
    std::vector<int> sent;
    int ignoredAtStart;
    int endedBy;
  } cases[] = {
      {"Ctrl-C", {SIGINT}, 0, SIGINT},
      {"kill", {SIGTERM}, 0, SIGTERM},
      {"terminal closed", {SIGHUP}, 0, SIGHUP},
      {"pipe closed", {SIGPIPE}, 0, SIGPIPE},
      // Had the ignored SIGHUP been taken, it would end the child before the SIGTERM after it.
      {"nohup", {SIGHUP, SIGTERM}, SIGHUP, SIGTERM},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ovr::testing::TempDir dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) StageAndReceive(dir.path(), c.sent, c.ignoredAtStart);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), c.endedBy);
    EXPECT_EQ(ovr::testing::NamesIn(dir.path()), std::vector<std::string>{});
  }
}

// A run that replaces a report leaves no page or table of the old one beside the new one when
// a signal ends it after the new report is in place, and touches neither while the old report
// still stands or once the run has settled them.
TEST(SignalCleanup, RemovesTheOldPageAndTableOnceTheNewReportIsInPlace) {
  const struct Case {
    const char* what;
    bool replaceReport;
    bool settled;
    std::vector<std::string> left;
  } cases[] = {
      {"ended during the search", false, false, {"r.csv", "r.html", "r.xml"}},
      {"ended after the report was replaced", true, false, {"r.xml"}},
      {"ended after the page and table were settled", true, true, {"r.csv", "r.html", "r.xml"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ovr::testing::TempDir dir;
    for (const char* name : {"r.xml", "r.html", "r.csv"}) dir.WriteFile(name, "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      HandleTerminatingSignals();
      WatchCompanionsOf(dir / "r.xml", {dir / "r.html", dir / "r.csv"});
      std::error_code error;
      if (c.replaceReport && !platform::WriteFileAtomically(dir / "r.xml", "new", error)) ::_exit(kStagingFailed);
      if (c.settled) StopWatchingCompanions();
      ::kill(::getpid(), SIGTERM);
      for (;;) ::pause();
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(ovr::testing::NamesIn(dir.path()), c.left);
  }
}

// A write to stdout that fails on a closed pipe ends the program by the pipe's signal, however
// the writer and the signal thread meet: never with an exit code and a message of its own.
TEST(SignalCleanup, AWriterOfAClosedPipeAlwaysEndsByItsSignal) {
  for (int round = 0; round < 20; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      HandleTerminatingSignals();
      int pipe[2];
      if (::pipe(pipe) != 0 || ::dup2(pipe[1], STDOUT_FILENO) < 0) ::_exit(kStagingFailed);
      ::close(pipe[0]);
      if (::write(STDOUT_FILENO, "x", 1) < 0) EndIfStdoutPipeClosed();
      ::_exit(1);  // what a writer does that takes the failure for its own
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGPIPE);
  }
}

}  // namespace
}  // namespace ovr::cli
