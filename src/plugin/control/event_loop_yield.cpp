// The message loop hook of a plug-in inside a Qt host.
#include "plugin/control/event_loop_yield.h"

#include "platform/message_loop.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace ovr::plugin {

void InstallEventLoopYield() {
  platform::SetYieldHook([] {
    static QElapsedTimer sinceLast;
    constexpr qint64 kIntervalMilliseconds = 20;
    if (sinceLast.isValid() && sinceLast.elapsed() < kIntervalMilliseconds) return;
    QCoreApplication::processEvents();
    sinceLast.restart();
  });
}

}  // namespace ovr::plugin
