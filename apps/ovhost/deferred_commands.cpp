// Host commands that wait until no plug-in is busy.
#include "ovhost/deferred_commands.h"

#include "ovhost/plugin_call.h"


namespace ovhost {

namespace {
// How often a waiting command looks whether the host has become idle.
constexpr int kRetryMilliseconds = 50;
}  // namespace

DeferredCommands::DeferredCommands(BusyCheck busy, FailureReport onFailure, QObject* parent)
    : QObject(parent), busy_(std::move(busy)), onFailure_(std::move(onFailure)) {
  retry_.setInterval(kRetryMilliseconds);
  connect(&retry_, &QTimer::timeout, this, &DeferredCommands::RunWaiting);
}

bool DeferredCommands::MustWait() const { return performing_ || !waiting_.empty() || busy_(); }

bool DeferredCommands::Request(const QString& name, std::function<void()> command) {
  if (!MustWait()) {
    Perform(Command{name, std::move(command)});
    return true;
  }
  waiting_.push_back(Command{name, std::move(command)});
  retry_.start();
  emit waitingChanged(Waiting());
  return false;
}

QStringList DeferredCommands::Waiting() const {
  QStringList names;
  for (const auto& command : waiting_) names.append(command.name);
  return names;
}

void DeferredCommands::Clear() {
  const bool hadWaiting = !waiting_.empty();
  waiting_.clear();
  retry_.stop();
  if (hadWaiting) emit waitingChanged({});
}

void DeferredCommands::RunWaiting() {
  // A command that opens a dialog serves the event loop; the next one waits until it is done.
  if (performing_) return;
  bool performed = false;
  while (!waiting_.empty() && !busy_()) {
    const Command command = std::move(waiting_.front());
    waiting_.pop_front();
    Perform(command);
    performed = true;
  }
  if (waiting_.empty()) retry_.stop();
  if (performed) emit waitingChanged(Waiting());
}

void DeferredCommands::Perform(const Command& command) {
  performing_ = true;
  const std::optional<QString> failure = FailureOf(command.run);
  performing_ = false;
  if (failure) onFailure_(command.name, *failure);
}

}  // namespace ovhost
