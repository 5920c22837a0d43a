// Host commands that must not run while a plug-in is busy (closing, reloading the control,
// switching the language, choosing the dictation tree). A command asked for while the host is
// busy waits in a queue and runs, in order, from the top of the event loop once it is idle.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

namespace ovhost {

class DeferredCommands : public QObject {
  Q_OBJECT

 public:
  using BusyCheck = std::function<bool()>;
  using FailureReport = std::function<void(const QString& command, const QString& error)>;

  // `onFailure` hears of every exception a command throws; none passes on.
  DeferredCommands(BusyCheck busy, FailureReport onFailure, QObject* parent = nullptr);

  // Runs the command now when the host is idle and nothing waits before it; else queues it.
  // True when it ran now.
  bool Request(const QString& name, std::function<void()> command);
  // A new command would have to wait.
  bool MustWait() const;
  QStringList Waiting() const;
  // Forgets every waiting command (the window is closing).
  void Clear();

 signals:
  // The names of the commands still waiting; empty when the queue has run dry.
  void waitingChanged(const QStringList& names);

 private:
  struct Command {
    QString name;
    std::function<void()> run;
  };
  void RunWaiting();
  void Perform(const Command& command);

  BusyCheck busy_;
  FailureReport onFailure_;
  std::deque<Command> waiting_;
  QTimer retry_;
  bool performing_ = false;
};

}  // namespace ovhost
