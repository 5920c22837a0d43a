// The scripted session.
#include "ovhost/scripted_session.h"

#include "ovhost/command_line.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <iostream>
#include <memory>

namespace ovhost {
namespace {

// Gives up on the step; false after saying why.
bool Fail(const QString& message) {
  std::cerr << "ovhost: " << message.toStdString() << '\n';
  QCoreApplication::exit(1);
  return false;
}

bool RunStep(QWidget& window, const QString& step) {
  const QString verb = step.section(' ', 0, 0);
  const QString argument = step.section(' ', 1);
  if (verb == QLatin1String("action")) {
    const ScriptedAction* named = ScriptedActionNamed(argument);
    auto* action = named != nullptr ? window.findChild<QAction*>(QLatin1String(named->objectName)) : nullptr;
    if (action == nullptr) return Fail(QStringLiteral("no action named %1 to run").arg(argument));
    action->trigger();
    return true;
  }
  if (verb == QLatin1String("click")) {
    auto* button = window.findChild<QAbstractButton*>(argument);
    if (button == nullptr) return Fail(QStringLiteral("no button named %1 to click").arg(argument));
    button->click();
    return true;
  }
  const QString name = argument.section('=', 0, 0);
  const QString text = argument.section('=', 1);
  auto* list = window.findChild<QComboBox*>(name);
  if (list == nullptr) return Fail(QStringLiteral("no list named %1").arg(name));
  const int index = list->findText(text);
  if (index < 0) return Fail(QStringLiteral("the list %1 has no entry %2").arg(name, text));
  list->setCurrentIndex(index);
  return true;
}

// Under a real display server the screen's pixels show what the browser engine drew;
// without one, the widgets draw themselves.
bool SavePicture(QWidget& window, const QString& file) {
  QScreen* screen = window.screen();
  const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
  const QPixmap picture = screen != nullptr && !offscreen ? screen->grabWindow(window.winId()) : window.grab();
  if (picture.isNull() || !picture.save(file, "PNG")) return Fail(QStringLiteral("cannot save the picture %1").arg(file));
  std::cout << file.toStdString() << '\n';
  return true;
}

}  // namespace

void StartScriptedSession(QWidget& window, SessionScript script) {
  auto shared = std::make_shared<SessionScript>(std::move(script));
  // Nobody is there to answer a dialog: a session that waits for one ends as a failure.
  constexpr int kWatchdogMilliseconds = 120000;
  QTimer::singleShot(kWatchdogMilliseconds, &window, [] {
    Fail(QStringLiteral("the scripted session did not finish in time; a dialog may be waiting for an answer"));
  });
  // The controls are placed once the window is shown; every step gets the loop to itself.
  QTimer::singleShot(shared->settleMilliseconds, &window, [&window, shared] {
    for (const QString& step : shared->steps) {
      if (!RunStep(window, step)) return;
      QCoreApplication::processEvents();
    }
    QTimer::singleShot(shared->settleMilliseconds, &window, [&window, shared] {
      if (shared->screenshotFile.isEmpty() || SavePicture(window, shared->screenshotFile)) QCoreApplication::exit(0);
    });
  });
}

}  // namespace ovhost
