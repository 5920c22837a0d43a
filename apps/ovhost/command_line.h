// ovhost's command line: its options, the help text with the names of the controls and menu
// actions that a scripted session acts on, and the scripted steps in the order given.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <span>

namespace ovhost {

// A control of the plug-in that a scripted session can act on, by its object name.
struct ScriptedControl {
  const char* name;
  const char* what;  // for the help
};

// The lists that --select takes and the buttons that --click takes, in the control of the
// bundled plug-in. ovhost cannot ask its plug-ins before a display exists, so the help names
// them from here (a test holds them to the control).
std::span<const ScriptedControl> ScriptedLists();
std::span<const ScriptedControl> ScriptedButtons();

// A File menu action that a scripted session runs by name ("save-page"): the object name of
// the window's action it triggers.
struct ScriptedAction {
  const char* name;
  const char* objectName;
  const char* what;  // for the help
};
std::span<const ScriptedAction> ScriptedActions();
// The window's action that `name` runs; nullptr for a name that is none.
const ScriptedAction* ScriptedActionNamed(const QString& name);

class CommandLine {
 public:
  explicit CommandLine(const QString& defaultSettingsFile);

  // The usage, the options and the names of the scripted controls. The usage line names the
  // program as started, once an application object exists.
  QString HelpText() const;
  // "select NAME=TEXT", "click NAME" and "action NAME", in the order of the command line.
  QStringList ScriptSteps() const;
  // Any step or a picture asked for: the session runs the script and quits.
  bool Scripted() const;
  // What is wrong with options that parsed (an unknown action); empty when nothing is.
  QString UsageError() const;

  QCommandLineParser parser;
  const QCommandLineOption help;
  const QCommandLineOption version;
  const QCommandLineOption settings;
  const QCommandLineOption select;
  const QCommandLineOption click;
  const QCommandLineOption action;
  const QCommandLineOption screenshot;
};

}  // namespace ovhost
