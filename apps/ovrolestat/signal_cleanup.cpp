// Ending on a terminating signal without leaving staged files behind.
#include "signal_cleanup.h"

#include "platform/staged_files.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <thread>

namespace ovr::cli {
namespace {

// Written once before the handler that reads it is installed.
pthread_t signalThread;

bool IgnoredAtStart(int signal) {
  struct sigaction current {};
  return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

[[noreturn]] void EndBy(int signal) {
  // Kept until the process has ended: nothing is staged after the clean-up.
  const platform::StagedFilesHold hold;
  platform::RemoveStagedFiles();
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
extern "C" void PassBrokenPipeOn(int) { ::pthread_kill(signalThread, SIGPIPE); }

}  // namespace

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
