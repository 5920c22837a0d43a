// ovhost's command line.
#include "ovhost/command_line.h"

#include <QCoreApplication>

#include <array>

namespace ovhost {
namespace {

QString Text(const char* text) { return QCoreApplication::translate("ovhost", text); }

constexpr std::array kLists{
    ScriptedControl{"cboEvalMonthStart", QT_TRANSLATE_NOOP("ovhost", "the first month (\"November\")")},
    ScriptedControl{"cboEvalYearStart", QT_TRANSLATE_NOOP("ovhost", "the first year (\"2026\")")},
    ScriptedControl{"cboEvalMonthEnd", QT_TRANSLATE_NOOP("ovhost", "the last month")},
    ScriptedControl{"cboEvalYearEnd", QT_TRANSLATE_NOOP("ovhost", "the last year")},
};

constexpr std::array kButtons{
    ScriptedControl{"optEval_0", QT_TRANSLATE_NOOP("ovhost", "period: from a date to a date")},
    ScriptedControl{"optEval_1", QT_TRANSLATE_NOOP("ovhost", "period: months (the month and year lists)")},
    ScriptedControl{"optEval_2", QT_TRANSLATE_NOOP("ovhost", "period: years (the year lists)")},
    ScriptedControl{"cmdEvalToday", QT_TRANSLATE_NOOP("ovhost", "period: today")},
    ScriptedControl{"cmdEvalYesterday", QT_TRANSLATE_NOOP("ovhost", "period: yesterday")},
    ScriptedControl{"cmdEvalLastWeek", QT_TRANSLATE_NOOP("ovhost", "period: last week")},
    ScriptedControl{"optEvalType_0", QT_TRANSLATE_NOOP("ovhost", "per typist")},
    ScriptedControl{"optEvalType_1", QT_TRANSLATE_NOOP("ovhost", "per author")},
    ScriptedControl{"cmdEvaluationOptions_0", QT_TRANSLATE_NOOP("ovhost", "Evaluate")},
    ScriptedControl{"cmdEvaluationOptions_1", QT_TRANSLATE_NOOP("ovhost", "Copy")},
};

QString Described(std::span<const ScriptedControl> controls) {
  QString text;
  for (const ScriptedControl& control : controls) {
    text += QStringLiteral("    %1  %2\n").arg(QLatin1String(control.name), -24).arg(Text(control.what));
  }
  return text;
}

}  // namespace

std::span<const ScriptedControl> ScriptedLists() { return kLists; }
std::span<const ScriptedControl> ScriptedButtons() { return kButtons; }

CommandLine::CommandLine(const QString& defaultSettingsFile)
    : help(parser.addHelpOption()),
      version(parser.addVersionOption()),
      settings(QStringLiteral("settings"), Text("The settings file (default %1).").arg(defaultSettingsFile),
               QStringLiteral("FILE"), defaultSettingsFile),
      select(QStringLiteral("select"),
             Text("Scripted session: select the entry TEXT of the list NAME (the names are below)."),
             QStringLiteral("NAME=TEXT")),
      click(QStringLiteral("click"), Text("Scripted session: click the button NAME (the names are below)."),
            QStringLiteral("NAME")),
      screenshot(QStringLiteral("screenshot"),
                 Text("Run the scripted session (--select and --click in order), save a picture of the window "
                      "as PNG to FILE and quit."),
                 QStringLiteral("FILE")) {
  parser.setApplicationDescription(Text("The desktop host of OVRoleStat: loads plug-ins and shows their controls."));
  parser.addOption(settings);
  parser.addOption(select);
  parser.addOption(click);
  parser.addOption(screenshot);
}

QString CommandLine::HelpText() const {
  return parser.helpText() + u'\n' +
         Text("Scripted session: --select and --click act on the plug-in's control by the names of its\n"
              "lists and buttons, in the order given, as a person would; --screenshot runs them.\n"
              "The lists of OVRoleStat's control (TEXT: an entry as the control shows it, in its language):\n") +
         Described(kLists) + Text("Its buttons:\n") + Described(kButtons) + u'\n' +
         Text("Example: ovhost --screenshot window.png --click optEval_1 --select cboEvalMonthStart=November\n"
              "  --select cboEvalYearStart=2026 --click optEvalType_1 --click cmdEvaluationOptions_0\n");
}

QStringList CommandLine::ScriptSteps() const {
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

}  // namespace ovhost
