// Running the built program.
#include "program_run.h"

#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

// Starts the binary named by OVROLESTAT_BINARY as a child process and returns its exit code and
// what it wrote. RunOvrolestat uses posix_spawn with file actions that put stdin on /dev/null and
// stdout and stderr in files inside `dir`, and reads those files back once the child has been
// reaped. RunOvrolestatOnTerminal forks onto a new pseudo-terminal, sends stdout to a file, types
// the answer and gathers everything the terminal shows into `err`. Both build the argument vector
// with Argv and wait for the child with ExitCodeOf.
extern char** environ;

namespace ovr::testing {
namespace {

// The binary path is inserted as argv[0], and a null pointer ends the vector as exec requires. The
// pointers point into the strings of `arguments`, so that vector must stay alive and unchanged
// until the spawn or exec has happened.
std::vector<char*> Argv(std::vector<std::string>& arguments) {
  arguments.insert(arguments.begin(), OVROLESTAT_BINARY);
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return argv;
}

int ExitCodeOf(pid_t child) {
  int status = 0;
  // A signal arriving during the wait makes waitpid fail with EINTR, so the wait is retried.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal gives -1, the same value a ProgramResult starts with.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProgramResult RunOvrolestat(const TempDir& dir, std::vector<std::string> arguments,
                            const std::optional<std::vector<std::string>>& environment) {
  const std::string outFile = dir / "stdout.txt";
  const std::string errFile = dir / "stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  auto argv = Argv(arguments);
  // Without `environment`, envp holds only its terminator and is not used, because environ is
  // passed instead.
  std::vector<std::string> variables = environment.value_or(std::vector<std::string>{});
  std::vector<char*> envp;
  for (auto& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t child = 0;
  ProgramResult result;
  // If the spawn fails, exitCode keeps -1, but the output files are still read below.
  if (posix_spawn(&child, OVROLESTAT_BINARY, &actions, nullptr, argv.data(), environment ? envp.data() : environ) == 0) {
    result.exitCode = ExitCodeOf(child);
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = ReadFile(outFile);
  result.err = ReadFile(errFile);
  return result;
}

ProgramResult RunOvrolestatOnTerminal(const TempDir& dir, std::vector<std::string> arguments, const std::string& answer,
                                      const std::function<void()>& meanwhile) {
  const std::string outFile = dir / "stdout.txt";
  auto argv = Argv(arguments);
  ProgramResult result;
  int terminal = -1;
  // forkpty makes the pseudo-terminal the child's stdin, stdout and stderr, and the parent reads
  // and writes it through `terminal`.
  const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child < 0) return result;
  if (child == 0) {
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Only stdout is moved to the file, so stdin and stderr stay on the terminal. Exit code 127
    // marks a failed open, dup2 or execve.
    if (out < 0 || ::dup2(out, STDOUT_FILENO) < 0) ::_exit(127);
    ::execve(OVROLESTAT_BINARY, argv.data(), environ);
    ::_exit(127);
  }
  const std::string typed = answer + "\n";
  auto type = [&] {
    // A failed write is recorded in err, where the test sees it next to the terminal's output.
    if (::write(terminal, typed.data(), typed.size()) < 0) result.err += "cannot type the answer";
  };
  // Typed ahead, the terminal keeps the line until the program reads it; with something to
  // do meanwhile, the answer waits for the question ("[y/N] ", "[j/N] ").
  bool answered = !meanwhile;
  if (answered) type();
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(terminal, buffer, sizeof buffer);
    if (count > 0) {
      result.err.append(buffer, static_cast<std::size_t>(count));
      // Each time, the whole text captured so far is searched, so a question that arrives split
      // across two reads is still found. Once answered, the search stops.
      if (!answered && result.err.find("/N] ") != std::string::npos) {
        meanwhile();
        type();
        answered = true;
      }
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // EIO once the program has ended and closed the terminal
    }
  }
  ::close(terminal);
  // The child is reaped only after reading has stopped and the parent's end of the terminal is
  // closed.
  result.exitCode = ExitCodeOf(child);
  result.out = ReadFile(outFile);
  return result;
}

}  // namespace ovr::testing
