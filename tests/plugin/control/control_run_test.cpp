// The run and copy commands of the control: every stop with its message and a blank pane, a
// whole run from the click to the rendered table, the copy to the clipboard, the same report
// as the command line host's, and an error that must not leave a Qt slot.
#include "control_fixture.h"

#include "platform/text.h"
#include "tree_generator.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <regex>

namespace ovr::plugin::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
namespace mb = platform::message_box;

class ControlRun : public Control {
 public:
  ControlRun() {
    bench::TreeSpec spec;
    spec.root = dir / "tree";
    spec.days = 3;
    spec.dictationsPerDay = 5;
    spec.authorList = {"Meier", "Hoffmann"};
    bench::GenerateTree(spec);
  }
  void ExpectButtonsEnabled() {
    EXPECT_TRUE(control->cmdEvaluationOptions[0]->isEnabled());
    EXPECT_TRUE(control->cmdEvaluationOptions[1]->isEnabled());
  }
};

TEST_F(ControlRun, ShowsTheRenderedTableAfterTheClick) {
  StartUp();
  control->optEvalType[1]->click();
  ChooseDays(QDate(2026, 11, 1), QDate(2026, 11, 3));
  RunAndWaitForThePane();
  const std::string report = dir / "out/EvalSB_20261101_20261103.xml";
  EXPECT_EQ(control->wbEvaluation->Location(), report);
  EXPECT_TRUE(PathExists(report));
  const std::string text = PaneText();
  for (const char* shown : {"Diktatauswertung pro Sachbearbeiter (SB)", "Zeitraum von - bis: ", "Diktate gesamt",
                            "Gesamtlänge (HH:MM:SS)", "Hoffmann", "Meier"}) {
    EXPECT_THAT(text, HasSubstr(shown));
  }
  // The title lines come before the table, as a browser lays them out.
  EXPECT_LT(text.find("Diktatauswertung"), text.find("Diktate gesamt"));
  // A German session whose locale says nothing (C.UTF-8) writes and shows German dates.
  const std::regex germanMoment("erstellt am \\d{2}\\.\\d{2}\\.\\d{4} \\d{2}:\\d{2}");
  EXPECT_TRUE(std::regex_search(text, germanMoment)) << text;
  EXPECT_TRUE(std::regex_search(ReadFile(report), germanMoment));
  EXPECT_TRUE(box->shown().empty());
  ExpectButtonsEnabled();
  // The progress ends, then the host hears where the report lies.
  const std::vector<std::string> names = host->ActionNames();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[names.size() - 2], ovpi::kProgressClear);
  EXPECT_EQ(names.back(), ovpi::kDocumentWritten);
  EXPECT_EQ(host->actions().back().parameters, ovpi::Parameters{report});
  EXPECT_EQ(host->ProgressTexts().back(), "Show XML-file...");
}

TEST_F(ControlRun, CopiesTheShownTableToTheClipboard) {
  StartUp();
  ChooseDays(QDate(2026, 11, 1), QDate(2026, 11, 3));
  RunAndWaitForThePane();
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->clear();
  QSignalSpy changed(clipboard, &QClipboard::dataChanged);
  control->cmdEvaluationOptions[1]->click();
  EXPECT_TRUE(box->shown().empty()) << box->shown().front().text;
  ASSERT_TRUE(changed.count() > 0 || changed.wait(kEngineTimeoutMilliseconds));
  const QMimeData* copied = clipboard->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->hasHtml());
  EXPECT_THAT(copied->text().toStdString(), HasSubstr("Anna"));
  EXPECT_THAT(copied->text().toStdString(), HasSubstr("Diktate erledigt"));
  EXPECT_TRUE(control->cmdEvaluationOptions[1]->isEnabled());
}

TEST_F(ControlRun, CopyWithoutAReportSaysThatNothingCanBeCopied) {
  StartUp();
  QSignalSpy loaded(control->wbEvaluation->View(), &QWebEngineView::loadFinished);
  ASSERT_TRUE(loaded.count() > 0 || loaded.wait(kEngineTimeoutMilliseconds));
  // The copy waits for the browser engine while events go on: no run may start meanwhile.
  std::optional<bool> runUsableDuringCopy;
  QTimer::singleShot(0, control.get(), [&] { runUsableDuringCopy = control->cmdEvaluationOptions[0]->isEnabled(); });
  control->cmdEvaluationOptions[1]->click();
  ASSERT_TRUE(runUsableDuringCopy.has_value());
  EXPECT_FALSE(*runUsableDuringCopy);
  ExpectButtonsEnabled();
  ASSERT_EQ(box->shown().size(), 1u);
  // An empty page has nothing to select, or once selected nothing to copy.
  EXPECT_THAT(box->shown()[0].text, ::testing::AnyOf("Das Selektieren ist im Moment deaktiviert.",
                                                      "Das Kopieren ist im Moment deaktiviert."));
  EXPECT_EQ(box->shown()[0].style, mb::kOk);
  EXPECT_EQ(box->shown()[0].owner, 0u);
}

TEST_F(ControlRun, StopsWithItsMessageAndABlankPane) {
  const auto nothing = [](ControlRun&) {};
  const struct Case {
    const char* name;
    std::function<void(ControlRun&)> beforeStartUp;  // the host hands its directories at start-up
    std::function<void(ControlRun&)> afterStartUp;
    std::string message;  // empty: stops silently
  } cases[] = {
      {"output directory not creatable",
       [](ControlRun& t) {
         t.dir.WriteFile("blocker", "a file");
         t.host->AnswerDirectory(ovpi::kDirectoryOutput, t.dir / "blocker/out/");
       },
       nothing, "konnte nicht angelegt werden"},
      {"start after end", nothing, [](ControlRun& t) { t.ChooseDays(QDate(2026, 11, 3), QDate(2026, 11, 1)); },
       "Der Beginn des Zeitraums liegt nach seinem Ende"},
      {"log root missing",
       [](ControlRun& t) { t.host->AnswerDirectory(ovpi::kDirectoryDictationTree, t.dir / "no tree/"); }, nothing,
       "_Log/ wurde nicht gefunden"},
      {"existing report answered No",
       [](ControlRun& t) { t.dir.WriteFile("out/EvalSK_20261101_20261103.xml", "the last report"); },
       [](ControlRun& t) { t.box->ScriptAnswers({mb::kIdNo}); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host->AnswerDirectory(ovpi::kDirectoryDictationTree, dir / "tree/");
    host->AnswerDirectory(ovpi::kDirectoryOutput, dir / "out/");
    c.beforeStartUp(*this);
    StartUp();
    ChooseDays(QDate(2026, 11, 1), QDate(2026, 11, 3));
    c.afterStartUp(*this);
    box->clear();
    RunAndWaitForThePane();
    ASSERT_FALSE(box->shown().empty());
    if (c.message.empty()) {
      ASSERT_EQ(box->shown().size(), 1u);  // the question only
      EXPECT_EQ(box->shown()[0].style, mb::kYesNo | mb::kIconQuestion);
    } else {
      EXPECT_THAT(box->shown().back().text, HasSubstr(c.message));
      EXPECT_EQ(box->shown().back().style, mb::kIconExclamation);
    }
    EXPECT_EQ(box->shown().back().owner, reinterpret_cast<platform::WindowHandle>(control.get()));
    EXPECT_EQ(control->wbEvaluation->Location(), "about:blank");
    // No report was written: the host is told of none.
    EXPECT_THAT(host->ActionNames(), Not(Contains(std::string(ovpi::kDocumentWritten))));
    ExpectButtonsEnabled();
    form->UnloadPlugInControl(connector);
  }
  EXPECT_EQ(ReadFile(dir / "out/EvalSK_20261101_20261103.xml"), "the last report");
}

TEST_F(ControlRun, AnErrorIsTracedAndShownAndTheButtonsComeBack) {
  StartUp();
  host->FailOn(std::string(ovpi::kProgressText));
  control->cmdEvaluationOptions[0]->click();
  ASSERT_EQ(box->shown().size(), 1u);
  // The user reads the cause; the trace also names the handler it came from.
  EXPECT_EQ(box->shown()[0].text, "the host failed on PI_ProgressText");
  ASSERT_FALSE(host->traces().empty());
  EXPECT_EQ(host->traces().back().text, "cmdEvaluationOptions_Click: the host failed on PI_ProgressText");
  EXPECT_EQ(host->ActionNames().back(), ovpi::kProgressClear);
  ExpectButtonsEnabled();
}

// The control and the command line host run the same command: the same period gives the
// same files, apart from the moment of creation in the title.
TEST_F(ControlRun, WritesTheSameReportAsTheCommandLineHost) {
  for (const auto& [kind, option] : {std::pair{0, "typist"}, std::pair{1, "author"}}) {
    StartUp();
    control->optEvalType[kind]->click();
    ChooseDays(QDate(2026, 11, 1), QDate(2026, 11, 3));
    control->txtOutputFileName->setText(QString("control-") + option);
    RunAndWaitForThePane();
    QProcess ovrolestat;
    ovrolestat.setProgram(OVROLESTAT_BINARY);
    ovrolestat.setArguments({"evaluate", "--tree", QString::fromStdString(dir / "tree"), "--by", option, "--from",
                             "2026-11-01", "--to", "2026-11-03", "--out", QString::fromStdString(dir / "cli"), "--name",
                             QString("cli-") + option, "--regional", "de-DE", "--lang", "7", "--quiet", "--yes"});
    ovrolestat.start();
    ASSERT_TRUE(ovrolestat.waitForFinished(60000));
    ASSERT_EQ(ovrolestat.exitCode(), 0) << ovrolestat.readAllStandardError().toStdString();
    const std::string controlName = "control-" + std::string(option);
    const std::string cliName = "cli-" + std::string(option);
    // Apart from the moment of creation, and the stylesheet's name the report links to.
    const auto comparable = [](const std::string& xml) {
      static const std::regex created("\\(erstellt am [^)]*\\)");
      return std::regex_replace(xml, created, "(erstellt am ...)");
    };
    const std::string fromControl = ReadFile(dir / ("out/" + controlName + ".xml"));
    ASSERT_FALSE(fromControl.empty());
    EXPECT_EQ(comparable(platform::ReplaceAll(fromControl, controlName + ".xsl", cliName + ".xsl")),
              comparable(ReadFile(dir / ("cli/" + cliName + ".xml"))));
    EXPECT_EQ(ReadFile(dir / ("out/" + controlName + ".xsl")), ReadFile(dir / ("cli/" + cliName + ".xsl")));
    form->UnloadPlugInControl(connector);
  }
}

// The host's "INSIGHTS" command: the insights of the period and type chosen are written as a
// page in the output directory and handed to the host to open; a host that cannot open it
// leaves the user told where the page is.
TEST_F(ControlRun, WritesTheInsightsPageAndHasTheHostOpenIt) {
  StartUp();
  control->optEvalType[1]->click();
  ChooseDays(QDate(2026, 11, 1), QDate(2026, 11, 3));
  const std::string page = dir / "out/InsightsSB_20261101_20261103.html";
  for (const bool hostOpens : {true, false}) {
    SCOPED_TRACE(hostOpens);
    host->clear();
    box->clear();
    host->Answer(std::string(ovpi::kOpenDocument), hostOpens ? "1" : "");
    // The second time the page is there, and the user agrees to replace it.
    box->ScriptAnswers({mb::kIdYes});
    form->events().RaiseActionEvent({ovpi::aeCommand, ovpi::wiMain, "insights"});
    ASSERT_TRUE(PathExists(page));
    EXPECT_THAT(ReadFile(page), HasSubstr("Diktatanalyse pro Sachbearbeiter (SB)"));
    const auto& opened = host->actions().back();
    EXPECT_EQ(opened.name, ovpi::kOpenDocument);
    ASSERT_EQ(opened.parameters.size(), 1u);
    EXPECT_EQ(std::get<std::string>(opened.parameters[0]), page);
    if (hostOpens) {
      EXPECT_TRUE(box->shown().empty());
    } else {
      ASSERT_EQ(box->shown().size(), 2u);
      EXPECT_THAT(box->shown()[0].text, HasSubstr("bereits vorhanden"));
      EXPECT_THAT(box->shown()[1].text, HasSubstr(page));
    }
    ExpectButtonsEnabled();
    // The report shown before is left as it was.
    EXPECT_EQ(control->wbEvaluation->Location(), "about:blank");
  }
}

// The insights measure against the targets the host's settings give ("Targets/high"); a
// value that is not a target is named in a warning for the host to show, and that priority
// keeps its default.
TEST_F(ControlRun, MeasuresTheInsightsAgainstTheHostsTargets) {
  StartUp();
  control->optEvalType[1]->click();
  ChooseDays(QDate(2026, 11, 1), QDate(2026, 11, 3));
  host->AnswerSetting("Targets/high", "8h");
  host->AnswerSetting("Targets/urgent", "bald");
  host->Answer(std::string(ovpi::kOpenDocument), "1");
  form->events().RaiseActionEvent({ovpi::aeCommand, ovpi::wiMain, "insights"});
  const std::string page = ReadFile(dir / "out/InsightsSB_20261101_20261103.html");
  EXPECT_THAT(page, HasSubstr("Ziele: Priorität normal 72:00, Priorität hoch 8:00, Mit Frist 48:00, "
                              "Eilnachricht 4:00, Gesperrt keines"));
  std::vector<std::string> traces;
  for (const auto& trace : host->traces()) traces.push_back(trace.text);
  EXPECT_THAT(traces, Contains(HasSubstr("Targets/urgent hat den Wert „bald“")));
}

// The host's commands for the report shown: the page, its PDF and the spreadsheet file go
// beside the report under its name, each named to the host; the page and the spreadsheet file
// are the command line's --html and --csv files of the same run.
TEST_F(ControlRun, WritesThePagePdfAndSpreadsheetOfTheShownReportAsTheCommandLineDoes) {
  StartUp();
  control->optEvalType[1]->click();
  ChooseDays(QDate(2026, 11, 1), QDate(2026, 11, 3));
  control->txtOutputFileName->setText("desk");
  RunAndWaitForThePane();
  const struct {
    const char* key;
    const char* extension;
  } commands[] = {{"save_page", ".html"}, {"EXPORT_SPREADSHEET", ".csv"}, {"Save_PDF", ".pdf"}};
  for (const auto& command : commands) {
    SCOPED_TRACE(command.key);
    host->clear();
    form->events().RaiseActionEvent({ovpi::aeCommand, ovpi::wiMain, command.key});
    EXPECT_TRUE(box->shown().empty()) << box->shown().front().text;
    const std::string written = dir / (std::string("out/desk") + command.extension);
    ASSERT_FALSE(host->actions().empty());
    EXPECT_EQ(host->actions().back().name, ovpi::kDocumentWritten);
    EXPECT_EQ(host->actions().back().parameters, ovpi::Parameters{written});
    EXPECT_TRUE(PathExists(written));
  }
  const std::string pdf = ReadFile(dir / "out/desk.pdf");
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_THAT(pdf, HasSubstr("/Type /Page"));
  // Written as the other files are, with the same permissions.
  EXPECT_EQ(std::filesystem::status(dir / "out/desk.pdf").permissions(),
            std::filesystem::status(dir / "out/desk.csv").permissions());

  QProcess ovrolestat;
  ovrolestat.setProgram(OVROLESTAT_BINARY);
  ovrolestat.setArguments({"evaluate", "--tree", QString::fromStdString(dir / "tree"), "--by", "author", "--from",
                           "2026-11-01", "--to", "2026-11-03", "--out", QString::fromStdString(dir / "cli"), "--name",
                           "desk", "--regional", "de-DE", "--lang", "7", "--html", "--csv", "--quiet", "--yes"});
  ovrolestat.start();
  ASSERT_TRUE(ovrolestat.waitForFinished(60000));
  ASSERT_EQ(ovrolestat.exitCode(), 0) << ovrolestat.readAllStandardError().toStdString();
  EXPECT_EQ(ReadFile(dir / "out/desk.csv"), ReadFile(dir / "cli/desk.csv"));
  // Apart from the moment of creation in the title.
  const auto comparable = [](const std::string& page) {
    static const std::regex created("\\(erstellt am [^)]*\\)");
    return std::regex_replace(page, created, "(erstellt am ...)");
  };
  const std::string page = ReadFile(dir / "out/desk.html");
  EXPECT_THAT(page, HasSubstr("Meier"));
  EXPECT_EQ(comparable(page), comparable(ReadFile(dir / "cli/desk.html")));
}

// Before a run there is no report to take files from: the user is told so, nothing is written.
TEST_F(ControlRun, SaysThatNoReportIsShownBeforeAFileOfItIsAskedFor) {
  StartUp();
  for (const char* key : {"SAVE_PAGE", "SAVE_PDF", "EXPORT_SPREADSHEET"}) {
    SCOPED_TRACE(key);
    box->clear();
    host->clear();
    form->events().RaiseActionEvent({ovpi::aeCommand, ovpi::wiMain, key});
    ASSERT_EQ(box->shown().size(), 1u);
    EXPECT_THAT(box->shown()[0].text, HasSubstr("Werten Sie zuerst einen Zeitraum aus"));
    EXPECT_THAT(host->ActionNames(), Not(Contains(std::string(ovpi::kDocumentWritten))));
  }
  EXPECT_FALSE(PathExists(dir / "out/EvalSK_20261101_20261115.html"));
}

// The practice's name the host sets stands first in the pane, on the page and the PDF the
// host asks for and on the insights' page, as text; the report and its stylesheet never hold it.
TEST_F(ControlRun, ShowsThePracticesNameOfTheHostSettingOnEveryPageButNotInTheReport) {
  host->AnswerSetting("Organisation", " Praxis <b>Dr.</b> Meier ");
  StartUp();
  control->optEvalType[1]->click();
  ChooseDays(QDate(2026, 11, 1), QDate(2026, 11, 3));
  control->txtOutputFileName->setText("desk");
  RunAndWaitForThePane();
  const std::string text = PaneText();
  EXPECT_EQ(text.rfind("Praxis <b>Dr.</b> Meier\n", 0), 0u) << text;
  EXPECT_LT(text.find("Praxis"), text.find("Diktatauswertung"));
  for (const char* report : {"out/desk.xml", "out/desk.xsl"}) {
    EXPECT_THAT(ReadFile(dir / report), Not(HasSubstr("Praxis"))) << report;
  }
  const std::string escaped = "<p class=\"organisation\" dir=\"auto\">Praxis &lt;b&gt;Dr.&lt;/b&gt; Meier</p>\n<h1>";
  for (const char* key : {"SAVE_PDF", "SAVE_PAGE"}) {
    SCOPED_TRACE(key);
    std::filesystem::remove(dir / "out/desk.html");
    form->events().RaiseActionEvent({ovpi::aeCommand, ovpi::wiMain, key});
    EXPECT_TRUE(box->shown().empty()) << box->shown().front().text;
    // The PDF is the print of this page.
    EXPECT_THAT(ReadFile(dir / "out/desk.html"), HasSubstr(escaped));
  }
  EXPECT_EQ(ReadFile(dir / "out/desk.pdf").rfind("%PDF-", 0), 0u);
  host->Answer(std::string(ovpi::kOpenDocument), "1");
  form->events().RaiseActionEvent({ovpi::aeCommand, ovpi::wiMain, "insights"});
  EXPECT_THAT(ReadFile(dir / "out/InsightsSB_20261101_20261103.html"), HasSubstr(escaped));
}

}  // namespace
}  // namespace ovr::plugin::testing
