// While a plug-in runs, its calls are the only way back into the host's event loop: each
// progress text serves the loop, at most once per interval, so that the window repaints and
// answers even when the plug-in itself does not yield for a while.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace ovhost {

class EventPump {
 public:
  explicit EventPump(qint64 intervalMilliseconds) : intervalMilliseconds_(intervalMilliseconds) {}

  void Serve() {
    if (sinceLast_.isValid() && sinceLast_.elapsed() < intervalMilliseconds_) return;
    QCoreApplication::processEvents();
    sinceLast_.restart();
  }

 private:
  qint64 intervalMilliseconds_;
  QElapsedTimer sinceLast_;
};

}  // namespace ovhost
