// ovhost's command line.
#include "ovhost/command_line.h"

#include "ovhost/translated.h"

#include <QCoreApplication>

#include <array>

namespace ovhost {
namespace {

// The lists that --select accepts, one entry per list of the plug-in's control. The first field is
// the control's object name, as the user types it after --select. QT_TRANSLATE_NOOP only marks the
// description for translation under the "ovhost" context and leaves it a plain literal, which
// keeps the array constexpr. The description is translated only when Described builds the help.
constexpr std::array kLists{
    ScriptedControl{"cboEvalMonthStart", QT_TRANSLATE_NOOP("ovhost", "the first month (\"November\")")},
    ScriptedControl{"cboEvalYearStart", QT_TRANSLATE_NOOP("ovhost", "the first year (\"2026\")")},
    ScriptedControl{"cboEvalMonthEnd", QT_TRANSLATE_NOOP("ovhost", "the last month")},
    ScriptedControl{"cboEvalYearEnd", QT_TRANSLATE_NOOP("ovhost", "the last year")},
};

// The buttons that --click accepts, as object names in the plug-in's control. The help lists them
// in this order, so keep related buttons next to each other.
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

// The File menu actions that --action accepts. The first field is the name given on the command
// line, and the second is the object name of the window's action it triggers. ScriptedActionNamed
// and UsageError match only on the first field.
constexpr std::array kActions{
    ScriptedAction{"save-page", "actionSavePage",
                   QT_TRANSLATE_NOOP("ovhost", "File > Save page: NAME.html beside the report")},
    ScriptedAction{"save-pdf", "actionSavePdf", QT_TRANSLATE_NOOP("ovhost", "File > Save as PDF: NAME.pdf beside the report")},
    ScriptedAction{"export-spreadsheet", "actionExportSpreadsheet",
                   QT_TRANSLATE_NOOP("ovhost", "File > Export for spreadsheet: NAME.csv beside the report")},
    ScriptedAction{"open-folder", "actionOpenReportsFolder", QT_TRANSLATE_NOOP("ovhost", "File > Open reports folder")},
    ScriptedAction{"insights", "actionInsights", QT_TRANSLATE_NOOP("ovhost", "File > Insights")},
};

// The names and what they are, a line each; `Entries` a table of ScriptedControl or ScriptedAction.
template <typename Entries>
QString Described(const Entries& entries) {
  // One line per entry. The name is indented four spaces and left-aligned in 24 columns, because a
  // negative field width in QString::arg pads on the right. For example, "optEval_0" (9
  // characters) gets 15 padding spaces before the two-space gap and its description. A name longer
  // than 24 characters is not cut; it pushes its description further right.
  QString text;
  for (const auto& entry : entries) {
    text += QStringLiteral("    %1  %2\n").arg(QLatin1String(entry.name), -24).arg(Translated(entry.what));
  }
  return text;
}

}  // namespace

// The spans view the static arrays, so they stay valid for the whole run of the program.
std::span<const ScriptedControl> ScriptedLists() { return kLists; }
std::span<const ScriptedControl> ScriptedButtons() { return kButtons; }
std::span<const ScriptedAction> ScriptedActions() { return kActions; }

// A linear, case-sensitive search for an exact match of the command-line name. It returns a
// pointer into the static table, which never dangles, and nullptr for an empty or unknown name.
const ScriptedAction* ScriptedActionNamed(const QString& name) {
  for (const ScriptedAction& action : kActions) {
    if (name == QLatin1String(action.name)) return &action;
  }
  return nullptr;
}

// Members are initialised in declaration order, and `parser` is declared before every option. It
// must stay that way, because `help` and `version` come from the parser's own addHelpOption and
// addVersionOption calls. The settings option carries `defaultSettingsFile` as its default value,
// so parser.value(settings) returns it when --settings is absent. The other four options take a
// value, and the parser keeps every repetition.
CommandLine::CommandLine(const QString& defaultSettingsFile)
    : help(parser.addHelpOption()),
      version(parser.addVersionOption()),
      settings(QStringLiteral("settings"), Translated("The settings file (default %1).").arg(defaultSettingsFile),
               QStringLiteral("FILE"), defaultSettingsFile),
      select(QStringLiteral("select"),
             Translated("Scripted session: select the entry TEXT of the list NAME (the names are below)."),
             QStringLiteral("NAME=TEXT")),
      click(QStringLiteral("click"), Translated("Scripted session: click the button NAME (the names are below)."),
            QStringLiteral("NAME")),
      action(QStringLiteral("action"),
             Translated("Scripted session: run the File menu action NAME (the names are below); the files saved "
                        "stay beside the report, no dialog asks."),
             QStringLiteral("NAME")),
      screenshot(QStringLiteral("screenshot"),
                 Translated("After the scripted session (--select, --click and --action in order), save a picture "
                            "of the window as PNG to FILE."),
                 QStringLiteral("FILE")) {
  // Help and version are already registered by their initialisers, so only the five options built
  // here are added.
  parser.setApplicationDescription(Translated("The desktop host of OVRoleStat: loads plug-ins and shows their controls."));
  parser.addOption(settings);
  parser.addOption(select);
  parser.addOption(click);
  parser.addOption(action);
  parser.addOption(screenshot);
}

// The parser's own help comes first, then the names of the lists, buttons and actions, each table
// through Described, and finally an example session.
QString CommandLine::HelpText() const {
  return parser.helpText() + u'\n' +
         Translated("Scripted session: --select and --click act on the plug-in's control by the names of its\n"
                    "lists and buttons, --action on the File menu, in the order given, as a person would;\n"
                    "then ovhost quits (after saving the picture that --screenshot asks for).\n"
                    "The lists of OVRoleStat's control (TEXT: an entry as the control shows it, in its language):\n") +
         Described(kLists) + Translated("Its buttons:\n") + Described(kButtons) +
         Translated("The File menu's actions:\n") + Described(kActions) + u'\n' +
         Translated("Example: ovhost --screenshot window.png --click optEval_1 --select cboEvalMonthStart=November\n"
                    "  --select cboEvalYearStart=2026 --click optEvalType_1 --click cmdEvaluationOptions_0\n"
                    "  --action save-pdf\n");
}

// optionNames() returns the option names in command-line order, one per occurrence, while values()
// returns each option's values in order. The nth "select" name therefore pairs with the nth select
// value. For example, "--click a --select b=c --click d" gives names [click, select, click] and
// the steps "click a", "select b=c", "click d". QStringList::value returns an empty string past
// the end instead of failing.
QStringList CommandLine::ScriptSteps() const {
  QStringList steps;
  const QStringList selects = parser.values(select);
  const QStringList clicks = parser.values(click);
  const QStringList actions = parser.values(action);
  int nextSelect = 0;
  int nextClick = 0;
  int nextAction = 0;
  for (const QString& name : parser.optionNames()) {
    if (name == QLatin1String("select")) steps << QStringLiteral("select ") + selects.value(nextSelect++);
    if (name == QLatin1String("click")) steps << QStringLiteral("click ") + clicks.value(nextClick++);
    if (name == QLatin1String("action")) steps << QStringLiteral("action ") + actions.value(nextAction++);
  }
  return steps;
}

// --screenshot alone also counts, so a run that only asks for a picture still takes the scripted
// path and quits.
bool CommandLine::Scripted() const {
  return parser.isSet(screenshot) || parser.isSet(select) || parser.isSet(click) || parser.isSet(action);
}

// Only --action names are checked. The first unknown one is reported together with every known
// name, joined by ", ". Names given to --select and --click are not checked here.
QString CommandLine::UsageError() const {
  for (const QString& name : parser.values(action)) {
    if (ScriptedActionNamed(name) != nullptr) continue;
    QStringList known;
    for (const ScriptedAction& each : kActions) known << QLatin1String(each.name);
    return Translated("unknown action %1; the actions are %2").arg(name, known.join(QStringLiteral(", ")));
  }
  return {};
}

}  // namespace ovhost
