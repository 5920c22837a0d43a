// ovhost [--settings FILE]: the desktop host. Loads the plug-ins of its plug-in directory and
// shows their controls in its main window.
#include "ovhost/host_dialogs.h"
#include "ovhost/host_settings.h"
#include "ovhost/main_window.h"
#include "ovhost/plugin_loader.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>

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
    return QApplication::exec();
  } catch (const std::exception& error) {
    std::cerr << "ovhost: " << error.what() << '\n';
    return 1;
  }
}
