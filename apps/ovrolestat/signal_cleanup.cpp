// Ending on a terminating signal without leaving staged files behind.
#include "signal_cleanup.h"

#include "platform/file_system.h"
#include "platform/staged_files.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <mutex>
#include <optional>
#include <thread>

namespace ovr::cli {
namespace {

// Written once before the handler that reads it is installed.
pthread_t signalThread;
// Set by the handler of a broken pipe, read by the writer whose write failed.
volatile sig_atomic_t pipeClosed = 0;

struct WatchedCompanions {
  std::mutex mutex;
  std::string report;
  std::optional<platform::FileIdentity> reportBefore;
  std::vector<std::string> companions;
};

WatchedCompanions& Watched() {
  static WatchedCompanions watched;
  return watched;
}

// On the signal thread, holding the staged files: a set of files is in place whole or not at all.
void RemoveCompanionsOfAReplacedReport() {
  WatchedCompanions& watched = Watched();
  const std::lock_guard lock(watched.mutex);
  if (watched.companions.empty()) return;
  const auto now = platform::IdentityOf(watched.report);
  const bool replaced = now && (!watched.reportBefore || !(*now == *watched.reportBefore));
  if (!replaced) return;
  for (const auto& companion : watched.companions) ::unlink(companion.c_str());
}

bool IgnoredAtStart(int signal) {
  struct sigaction current {};
  return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

[[noreturn]] void EndBy(int signal) {
  // Kept until the process has ended: nothing is staged after the clean-up.
  const platform::StagedFilesHold hold;
  platform::RemoveStagedFiles();
  RemoveCompanionsOfAReplacedReport();
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  ::sigaction(signal, &defaultAction, nullptr);
  sigset_t only;
  ::sigemptyset(&only);
  ::sigaddset(&only, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);
}

void TakeSignals(sigset_t signals) {
  for (;;) {
    int signal = 0;
    if (::sigwait(&signals, &signal) == 0) EndBy(signal);
  }
}

// A broken pipe is signalled to the thread that wrote; it is passed on to the signal thread.
extern "C" void PassBrokenPipeOn(int) {
  pipeClosed = 1;
  ::pthread_kill(signalThread, SIGPIPE);
}

}  // namespace

void WatchCompanionsOf(const std::string& report, std::vector<std::string> companions) {
  WatchedCompanions& watched = Watched();
  const std::lock_guard lock(watched.mutex);
  watched.report = report;
  watched.reportBefore = platform::IdentityOf(report);
  watched.companions = std::move(companions);
}

void StopWatchingCompanions() {
  WatchedCompanions& watched = Watched();
  const std::lock_guard lock(watched.mutex);
  watched.companions.clear();
}

void EndIfStdoutPipeClosed() {
  if (pipeClosed != 0) EndBy(SIGPIPE);
}

void HandleTerminatingSignals() {
  sigset_t signals;
  ::sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    if (!IgnoredAtStart(signal)) ::sigaddset(&signals, signal);
  }
  const bool brokenPipes = !IgnoredAtStart(SIGPIPE);
  if (brokenPipes) ::sigaddset(&signals, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread taker(TakeSignals, signals);
  signalThread = taker.native_handle();
  taker.detach();
  if (!brokenPipes) return;
  // Every other thread takes a broken pipe itself, to hand it over.
  struct sigaction passOn {};
  passOn.sa_handler = PassBrokenPipeOn;
  ::sigemptyset(&passOn.sa_mask);
  ::sigaction(SIGPIPE, &passOn, nullptr);
  sigset_t pipe;
  ::sigemptyset(&pipe);
  ::sigaddset(&pipe, SIGPIPE);
  ::pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
}

}  // namespace ovr::cli
