// What ovrolestat leaves in its output folder besides its files, and how runs of one name take
// turns: the temporary files of runs that are gone are removed, those of runs still at work
// kept; a run waits, saying so, while another holds the lock of its name, and writes nothing
// meanwhile.
#include "program_run.h"
#include "support/file_fixtures.h"
#include "support/temp_dir.h"
#include "tree_generator.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

extern char** environ;

namespace ovr::cli {
namespace {

using ovr::testing::NamesIn;
using ovr::testing::ReadFile;

// A lock held the way another run holds it, until the object goes.
class HeldLock {
 public:
  explicit HeldLock(const std::string& path) : descriptor_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    EXPECT_GE(descriptor_, 0) << path;
    EXPECT_EQ(::flock(descriptor_, LOCK_EX), 0) << path;
  }
  ~HeldLock() { Release(); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  void Release() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
  }

 private:
  int descriptor_;
};

// A process id that no process has any more.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

class RunFiles : public ::testing::Test {
 protected:
  RunFiles() {
    bench::TreeSpec spec;
    spec.root = dir / "tree";
    spec.days = 3;
    spec.dictationsPerDay = 2;
    bench::GenerateTree(spec);
    dir.MakeDirectories("out");
  }
  std::vector<std::string> Evaluate(std::vector<std::string> more) const {
    std::vector<std::string> arguments = {"evaluate", "--tree", dir / "tree", "--out", dir / "out", "--by", "author",
                                          "--from", "2026-11-01", "--to", "2026-11-03", "--lang", "en", "--yes"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }
  std::string Out(const std::string& name) const { return dir / ("out/" + name); }

  ovr::testing::TempDir dir;
};

TEST_F(RunFiles, RemovesTheTemporaryFilesOfRunsThatAreGoneAndKeepsTheOthers) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(::getpid());
  const std::vector<std::string> abandoned = {".ovr" + ended + "_0.tmp", ".ovr" + ended + "_17.tmp",
                                              ".ovr" + ended + "_4.old"};  // a second name of a replaced file
  const std::vector<std::string> kept = {
      ".ovr" + ended + "_1.tmp",      // locked: a run on another machine sharing the folder
      ".ovr" + running + "_2.tmp",    // its process still runs
      ".ovr" + running + "_5.old",    // its process still runs
      ".ovr" + ended + "_3.aside",    // stepped aside: may be the only copy of an old report
      ".ovr" + ended + "_x.tmp",    // not a name this program gives
      "notes.tmp",
  };
  for (const auto& name : abandoned) dir.WriteFile("out/" + name, "left behind");
  for (const auto& name : kept) dir.WriteFile("out/" + name, "in use");
  const HeldLock otherMachine(Out(kept[0]));
  const auto result = ovr::testing::RunOvrolestat(dir, Evaluate({"--name", "week", "--quiet"}));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::vector<std::string> expected = kept;
  for (const char* file : {".week.lock", "week.xml", "week.xsl"}) expected.push_back(file);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(NamesIn(dir / "out"), expected);
}

// The program with its stderr on a pipe, so that the test can follow what it says as it runs.
class RunningProgram {
 public:
  RunningProgram(const ovr::testing::TempDir& dir, std::vector<std::string> arguments) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return;
    errors_ = pipe[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const std::string out = dir / "stdout.txt";
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    arguments.insert(arguments.begin(), OVROLESTAT_BINARY);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, OVROLESTAT_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
  }
  ~RunningProgram() {
    if (errors_ >= 0) ::close(errors_);
    if (pid_ > 0) Wait();
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Reads stderr until `text` has come, or to its end; true when it came.
  bool ReadUntil(const std::string& text) {
    while (said_.find(text) == std::string::npos) {
      if (!ReadSome()) return false;
    }
    return true;
  }
  // Reads stderr to its end and waits for the program: its exit code.
  int Wait() {
    while (ReadSome()) {
    }
    int status = 0;
    while (::waitpid(std::exchange(pid_, -1), &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  bool Started() const { return pid_ > 0; }
  const std::string& Said() const { return said_; }

 private:
  bool ReadSome() {
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(errors_, buffer, sizeof buffer)) < 0 && errno == EINTR) {
    }
    if (count <= 0) return false;
    said_.append(buffer, static_cast<std::size_t>(count));
    return true;
  }

  pid_t pid_ = -1;
  int errors_ = -1;
  std::string said_;
};

// A run by typist and one by author with the same --name: the second waits for the first and
// writes nothing meanwhile, so that the files of the name all come from one run.
TEST_F(RunFiles, WaitsForAnotherRunOfTheSameNameAndWritesNothingMeanwhile) {
  const ovr::testing::BlockingWatchdog watchdog(60);
  HeldLock otherRun(Out(".week.lock"));
  RunningProgram run(dir, Evaluate({"--name", "week", "--html", "--csv"}));
  ASSERT_TRUE(run.Started());
  ASSERT_TRUE(run.ReadUntil("Waiting for another run that writes " + Out("week.xml") + "...\n")) << run.Said();
  EXPECT_EQ(NamesIn(dir / "out"), std::vector<std::string>{".week.lock"});
  otherRun.Release();
  EXPECT_EQ(run.Wait(), 0) << run.Said();
  EXPECT_EQ(NamesIn(dir / "out"),
            (std::vector<std::string>{".week.lock", "week.csv", "week.html", "week.xml", "week.xsl"}));
  EXPECT_EQ(ReadFile(Out(".week.lock")), "");
}

}  // namespace
}  // namespace ovr::cli
