// ovhost [--settings FILE]: the desktop host. Loads the plug-ins of its plug-in directory and
// shows their controls in its main window. With --screenshot it runs a scripted session and
// saves a picture of the window.
#include "ovhost/host_dialogs.h"
#include "ovhost/host_settings.h"
#include "ovhost/main_window.h"
#include "ovhost/plugin_loader.h"
#include "ovhost/scripted_session.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

// The --select and --click options in the order given on the command line.
QStringList ScriptSteps(const QCommandLineParser& parser, const QCommandLineOption& select,
                        const QCommandLineOption& click) {
  QStringList steps;
  const QStringList selects = parser.values(select);
  const QStringList clicks = parser.values(click);
  int nextSelect = 0;
  int nextClick = 0;
  for (const QString& name : parser.optionNames()) {
    if (name == QLatin1String("select")) steps << QStringLiteral("select ") + selects.value(nextSelect++);
    if (name == QLatin1String("click")) steps << QStringLiteral("click ") + clicks.value(nextClick++);
  }
  return steps;
}

}  // namespace

int main(int argc, char** argv) {
  // Plug-in controls may show pages with Qt WebEngine, which needs shared OpenGL contexts
  // before the application exists, and refuses its sandbox to root (as in containers).
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ovhost"));
  QApplication::setApplicationVersion(QStringLiteral(OVHOST_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("The desktop host of OVRoleStat: loads plug-ins and shows their controls."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QString defaultSettings =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ovrolestat/ovhost.ini");
  const QCommandLineOption settingsOption(QStringLiteral("settings"),
                                          QStringLiteral("The settings file (default %1).").arg(defaultSettings),
                                          QStringLiteral("FILE"), defaultSettings);
  parser.addOption(settingsOption);
  const QCommandLineOption selectOption(QStringLiteral("select"),
                                        QStringLiteral("Scripted session: select the entry TEXT of the list NAME."),
                                        QStringLiteral("NAME=TEXT"));
  const QCommandLineOption clickOption(QStringLiteral("click"), QStringLiteral("Scripted session: click the button NAME."),
                                       QStringLiteral("NAME"));
  const QCommandLineOption screenshotOption(
      QStringLiteral("screenshot"),
      QStringLiteral("Run the scripted session (--select and --click in order), save a picture of the window as "
                     "PNG to FILE and quit."),
      QStringLiteral("FILE"));
  parser.addOption(selectOption);
  parser.addOption(clickOption);
  parser.addOption(screenshotOption);
  parser.process(application);
  if (!parser.positionalArguments().isEmpty()) {
    std::cerr << "ovhost: unexpected argument " << parser.positionalArguments().front().toStdString()
              << "; see ovhost --help\n";
    return 2;
  }

  try {
    auto settings = std::make_shared<ovhost::HostSettings>(parser.value(settingsOption),
                                                           QCoreApplication::applicationDirPath());
    auto loader = std::make_shared<ovhost::PlugInLoader>();
    ovhost::MainWindow window(settings, loader, ovhost::HostDialogs::Interactive());
    window.LoadPlugIns();
    window.show();
    if (parser.isSet(screenshotOption)) {
      ovhost::SessionScript script;
      script.screenshotFile = parser.value(screenshotOption);
      script.steps = ScriptSteps(parser, selectOption, clickOption);
      ovhost::StartScriptedSession(window, std::move(script));
    }
    return QApplication::exec();
  } catch (const std::exception& error) {
    std::cerr << "ovhost: " << error.what() << '\n';
    return 1;
  }
}
