// ovhost [--settings FILE]: the desktop host. Loads the plug-ins of its plug-in directory and
// shows their controls in its main window. With --select, --click or --action it runs a
// scripted session, with --screenshot it saves a picture of the window after it. --help,
// --version and a usage error are answered without a display.
#include "ovhost/command_line.h"
#include "ovhost/host_dialogs.h"
#include "ovhost/host_settings.h"
#include "ovhost/main_window.h"
#include "ovhost/plugin_loader.h"
#include "ovhost/scripted_session.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

void NameApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("ovhost"));
  QCoreApplication::setApplicationVersion(QStringLiteral(OVHOST_VERSION));
}

// The usage error of options that parsed, on stderr; false when there is none.
bool ReportedUsageError(const ovhost::CommandLine& commandLine) {
  const QString error = commandLine.UsageError();
  if (error.isEmpty()) return false;
  std::cerr << "ovhost: " << error.toStdString() << "; see ovhost --help\n";
  return true;
}

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int index = 0; index < argc; ++index) arguments << QString::fromLocal8Bit(argv[index]);
  return arguments;
}

// The main window, with the scripted session when the command line asks for one, until it closes.
int RunWindow(const ovhost::CommandLine& commandLine) {
  try {
    auto settings = std::make_shared<ovhost::HostSettings>(commandLine.parser.value(commandLine.settings),
                                                           QCoreApplication::applicationDirPath());
    auto loader = std::make_shared<ovhost::PlugInLoader>();
    const bool scripted = commandLine.Scripted();
    ovhost::MainWindow window(settings, loader,
                              scripted ? ovhost::HostDialogs::Scripted() : ovhost::HostDialogs::Interactive());
    window.LoadPlugIns();
    window.show();
    if (scripted) {
      ovhost::SessionScript script;
      script.screenshotFile = commandLine.parser.value(commandLine.screenshot);
      script.steps = commandLine.ScriptSteps();
      ovhost::StartScriptedSession(window, std::move(script));
    }
    return QApplication::exec();
  } catch (const std::exception& error) {
    std::cerr << "ovhost: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  NameApplication();
  const QString defaultSettings =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ovrolestat/ovhost.ini");
  ovhost::CommandLine commandLine(defaultSettings);
  // Help and version before anything connects to a display. A command line that does not
  // parse may hold Qt's own options (-platform, -style): the GUI application takes those.
  if (commandLine.parser.parse(Arguments(argc, argv))) {
    if (commandLine.parser.isSet(commandLine.version)) {
      std::cout << "ovhost " << OVHOST_VERSION << '\n';
      return 0;
    }
    if (commandLine.parser.isSet(commandLine.help)) {
      const QCoreApplication core(argc, argv);
      std::cout << commandLine.HelpText().toStdString();
      return 0;
    }
    if (commandLine.parser.isSet(QStringLiteral("help-all"))) {
      QCoreApplication core(argc, argv);
      commandLine.parser.process(core);
    }
    if (ReportedUsageError(commandLine)) return 2;
  }

  // Plug-in controls may show pages with Qt WebEngine, which needs shared OpenGL contexts
  // before the application exists, and refuses its sandbox to root (as in containers).
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  QApplication application(argc, argv);
  NameApplication();
  // The desktop entry's name, so that the desktop shows the entry's icon for the window.
  QGuiApplication::setDesktopFileName(QStringLiteral("ovhost"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("ovhost")));
  commandLine.parser.process(application);
  if (!commandLine.parser.positionalArguments().isEmpty()) {
    std::cerr << "ovhost: unexpected argument " << commandLine.parser.positionalArguments().front().toStdString()
              << "; see ovhost --help\n";
    return 2;
  }
  if (ReportedUsageError(commandLine)) return 2;

  return RunWindow(commandLine);
}
