// The control's start-up from the host: the host actions in order, the settings file marker,
// the captions in the host's language, a language file that does not load, the form's events,
// the layout in twips and the list search.
#include "control_fixture.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "platform/language_library.h"
#include "plugin/control/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <gmock/gmock.h>

namespace ovr::plugin::testing {
namespace {

using ::testing::HasSubstr;

// The host records every action it receives, so this test can check the whole start-up exchange
// with it and then the state that start-up builds from the host's answers.
TEST_F(Control, StartUpAsksTheHostInOrderAndProposesAName) {
  StartUp();
  const auto& actions = host->actions();
  // The comparison goes by position. Swapping two of start-up's host calls fails here even when
  // the same set of calls is made.
  const std::vector<std::pair<std::string, ovpi::Parameters>> expected = {
      {"PI_GetLanguage", {}},         {"PI_GetSubLanguage", {}},          {"PI_GetNetworkOVMCFFile", {}},
      {"PI_GetLocalINIFile", {}},     {"PI_GetDirectory", {std::int32_t{204}}}, {"PI_GetDirectory", {std::int32_t{32}}},
      // The regional settings the host's user chose, last: the start-up asks once the host's
      // language is known.
      {"PI_GetSetting", {std::string("Regional")}},
  };
  // This is an ASSERT rather than an EXPECT so that the indexed loop below never reads past the
  // end of actions when start-up made fewer calls.
  ASSERT_EQ(actions.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actions[i].name, expected[i].first);
    EXPECT_EQ(actions[i].parameters, expected[i].second);
    // Each action must come from the connector that the fixture created, not from the control.
    EXPECT_EQ(actions[i].sender, connector.get());
  }
  // env::Startup() is the shared start-up record. The network file path stored there is the host's
  // answer, which lies under the fixture directory dir.
  EXPECT_EQ(env::Startup().plugIn, connector);
  EXPECT_EQ(env::Startup().networkOVMCFFile, dir / "network.ovmcf");
  EXPECT_EQ(control->DictationTreeDirectory(), dir / "tree/");
  EXPECT_EQ(control->OutputDirectory(), dir / "out/");
  // The marker goes under the control's own section, with CRLF line ends. HasSubstr allows any
  // other content in the file.
  EXPECT_THAT(ReadFile(dir / "local.ini"), HasSubstr("[OVRoleStat.ctrlOVRoleStat]\r\nSettingsCopied=1"));
  // The connector's description and the start-up record's caption both receive the same German
  // text, because the host answered with language 7.
  EXPECT_EQ(connector->PlugInDescription(), "Auswertung SB/SK");
  EXPECT_EQ(env::Startup().caption, "Auswertung SB/SK");
  std::vector<std::string> calls;
  for (const auto& call : form->calls()) calls.push_back(call.name);
  // The form sees exactly two calls, in this order: the control first registers itself and then
  // reports that it is initialized.
  EXPECT_EQ(calls, (std::vector<std::string>{"AddPlugInControl OVRoleStat.ctrlOVRoleStat", "PlugInControlInitialized"}));
  // The proposed name follows the pattern of DefaultOutputName: the by-typist prefix, then the
  // start and end of the period as eight digits each.
  EXPECT_EQ(control->txtOutputFileName->text(), "EvalSK_20261101_20261115");
  // A normal start-up shows no message box. Compare the test without a language file below, where
  // exactly one message appears.
  EXPECT_TRUE(box->shown().empty());

  // Unloaded, the control is gone: the form held the only reference.
  const std::weak_ptr<ctrlOVRoleStat> unloaded = control;
  // The fixture's own shared_ptr must go first. Otherwise it alone would keep the control alive
  // and expired() would stay false.
  control.reset();
  form->UnloadPlugInControl(connector);
  EXPECT_TRUE(unloaded.expired());
}

TEST_F(Control, CaptionsFollowTheHostsLanguage) {
  const struct {
    const char* language;
    std::vector<std::pair<std::string, std::string>> captions;  // object name, caption
  } cases[] = {
      {"7", {{"cmdEvaluationOptions_0", "Auswerten"}, {"cmdEvaluationOptions_1", "Kopieren"},
             {"optEvalType_1", "pro Sachbearbeiter (SB)"}, {"optEval_1", "Monate"}, {"lblEvalFrom", "Von:"},
             {"cmdEvalLastWeek", "Letzte Woche"}, {"lblOutputFileName", "Dateiname:"}}},
      {"9", {{"cmdEvaluationOptions_0", "Evaluate"}, {"cmdEvaluationOptions_1", "Copy"},
             {"optEvalType_1", "per author (SB)"}, {"optEval_1", "Months"}, {"lblEvalFrom", "From:"},
             {"cmdEvalLastWeek", "Last week"}, {"lblOutputFileName", "File name:"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // The answer must be set before StartUp, because PI_GetLanguage is the first action that
    // start-up sends to the host.
    host->Answer(std::string(ovpi::kGetLanguage), c.language);
    StartUp();
    for (const auto& [name, caption] : c.captions) {
      // Captions are found by object name, so renaming a widget's objectName breaks this lookup as
      // well as the check.
      const auto* widget = control->findChild<QWidget*>(QString::fromStdString(name));
      ASSERT_NE(widget, nullptr) << name;
      // Labels and buttons share no text() base, so each widget is cast in turn. Every name in the
      // cases is either a QLabel or a QAbstractButton.
      const QString text = qobject_cast<const QLabel*>(widget) ? qobject_cast<const QLabel*>(widget)->text()
                                                               : qobject_cast<const QAbstractButton*>(widget)->text();
      EXPECT_EQ(text.toStdString(), caption) << name;
    }
    // The description is compared with whatever env::GetText gives for the current language, not
    // with a fixed string.
    EXPECT_EQ(control->lblDescription->text().toStdString(), env::GetText(env::kTextControlDescription));
    // The month list is also filled in the host's language: item 0 is "Januar" for language 7 and
    // "January" for language 9.
    EXPECT_EQ(control->cboEvalMonthStart->itemText(0).toStdString(), c.language == std::string("7") ? "Januar" : "January");
    // The control is unloaded after each case, so that the next StartUp builds a fresh control
    // under the other language.
    form->UnloadPlugInControl(connector);
  }
}

// A locale that says nothing (as in a service or a container) follows the host's language: a
// German host shows German dates in the pickers, an English one US dates.
TEST_F(Control, ItsDatesFollowTheHostsLanguageWhenTheLocaleSaysNothing) {
  const struct {
    const char* language;
    const char* regional;
    const char* pickerText;
  } cases[] = {
      {"7", "de-DE", "01.11.2026 00:00:00"},
      {"9", "en-US", "11/1/2026 12:00:00 AM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // What the process locale would give otherwise.
    platform::SetCurrentRegionalSettings(std::string(c.language) == "7" ? platform::RegionalSettings::EnglishUnitedStates()
                                                                        : platform::RegionalSettings::GermanGermany());
    host->Answer(std::string(ovpi::kGetLanguage), c.language);
    StartUp();
    // Start-up replaces the current regional settings with the ones that match the host's
    // language.
    EXPECT_EQ(platform::CurrentRegionalSettings().name, c.regional);
    // The picker text shows both the date order and the clock of the chosen settings: 24-hour for
    // de-DE, AM/PM for en-US.
    EXPECT_EQ(control->dtpEvalStart->text().toStdString(), c.pickerText);
    form->UnloadPlugInControl(connector);
  }
}

TEST_F(Control, WithoutItsLanguageFileStaysAsDesignedAndSaysSoInTheHostsLanguage) {
  TempDir emptyLanguageDirectory;
  platform::Places places = platform::CurrentPlaces();
  places.languageDirectory = emptyLanguageDirectory.path();
  // For this test only, the language directory is pointed at a new, empty temporary directory.
  const ScopedPlaces noLanguageFiles(places);
  // Language files already loaded are forgotten, so start-up really searches the empty directory.
  // The call at the end does the same for the tests that follow.
  platform::ForgetLanguageFiles();
  const struct {
    const char* language;
    const char* message;
  } cases[] = {
      {"0", "Sprachen-Datei (OVRoleStat.orl) konnte nicht geladen werden."},
      {"7", "Sprachen-Datei (OVRoleStat.orl) konnte nicht geladen werden."},
      {"9", "Could not load language file (OVRoleStat.orl)."},
  };
  // Language 0 gets the same German message as language 7, so only 9 switches the message to
  // English.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    host->Answer(std::string(ovpi::kGetLanguage), c.language);
    // The box keeps every message shown, so it is cleared first and each case counts only its own.
    box->clear();
    StartUp();
    ASSERT_EQ(box->shown().size(), 1u);
    EXPECT_EQ(box->shown()[0].text, c.message);
    // Captions keep their design-time placeholder text, here "#1010", because no language text
    // replaces them.
    EXPECT_EQ(control->cmdEvaluationOptions[0]->text(), "#1010");
    // Without texts the month and year lists stay empty, no name is proposed and no period option
    // is checked.
    EXPECT_EQ(control->cboEvalMonthStart->count(), 0);
    EXPECT_EQ(control->cboEvalYearEnd->count(), 0);
    EXPECT_EQ(control->txtOutputFileName->text(), "");
    EXPECT_FALSE(control->optEval[0]->isChecked());
    // No description is set, and the form never receives PlugInControlInitialized: the
    // registration is its last call.
    EXPECT_EQ(connector->PlugInDescription(), "");
    EXPECT_EQ(form->calls().back().name, "AddPlugInControl OVRoleStat.ctrlOVRoleStat");
    form->UnloadPlugInControl(connector);
  }
  platform::ForgetLanguageFiles();
}

TEST_F(Control, AnswersTheFormsUpdateAndTreeEvents) {
  StartUp();
  control->txtOutputFileName->setText("mine");
  // Event code 1 with the key "update" proposes the name again and overwrites whatever the user
  // typed.
  form->events().RaiseActionEvent({1, ovpi::wiMain, "update"});
  EXPECT_EQ(control->txtOutputFileName->text(), "EvalSK_20261101_20261115");

  control->txtOutputFileName->setText("mine");
  host->clear();
  // The host now answers the tree directory with another path, so the event must ask again rather
  // than reuse the value from start-up.
  host->AnswerDirectory(ovpi::kDirectoryDictationTree, dir / "other tree/");
  form->events().RaiseActionEvent({2, ovpi::wiMain, "Dir_NetDictationTree"});
  // The tree event sends exactly one host action, with the same parameter as start-up's first
  // PI_GetDirectory.
  ASSERT_EQ(host->ActionNames(), std::vector<std::string>{"PI_GetDirectory"});
  EXPECT_EQ(host->actions()[0].parameters, ovpi::Parameters{std::int32_t{204}});
  EXPECT_EQ(control->DictationTreeDirectory(), dir / "other tree/");
  // After re-reading the directory, the event also proposes the name again and replaces "mine".
  EXPECT_EQ(control->txtOutputFileName->text(), "EvalSK_20261101_20261115");

  // Other codes and keys, and window events, leave everything as it is.
  control->txtOutputFileName->setText("mine");
  host->clear();
  // Keys match case-sensitively and only with their own code. "UPDATE" with 2 and the tree key
  // with 1 are both ignored, as is the resize below.
  form->events().RaiseActionEvent({2, ovpi::wiMain, "UPDATE"});
  form->events().RaiseActionEvent({1, ovpi::wiMain, "DIR_NETDICTATIONTREE"});
  form->events().RaiseWindowEvent({ovpi::weResize, ovpi::wiMain, nullptr, nullptr, form});
  EXPECT_EQ(control->txtOutputFileName->text(), "mine");
  EXPECT_TRUE(host->actions().empty());
}

TEST_F(Control, LaysItselfOutInTwipsAndSkipsWhatDoesNotFit) {
  StartUp();
  const int dpiX = control->logicalDpiX();
  const int dpiY = control->logicalDpiY();
  const TwipsRect button0 = GeometryInTwips(*control->cmdEvaluationOptions[0]);
  const TwipsRect button1 = GeometryInTwips(*control->cmdEvaluationOptions[1]);
  const TwipsRect paneBefore = GeometryInTwips(*control->wbEvaluation);
  const TwipsRect labelBefore = GeometryInTwips(*control->lblDescription);

  // The control is resized to 15000 by 10000 twips. Its real size is read back because pixels
  // round, and the checks below use that size.
  control->resize(TwipsToPixels(15000, dpiX), TwipsToPixels(10000, dpiY));
  const int width = PixelsToTwips(control->width(), dpiX);
  const int height = PixelsToTwips(control->height(), dpiY);
  const TwipsRect label = GeometryInTwips(*control->lblDescription);
  const TwipsRect pane = GeometryInTwips(*control->wbEvaluation);
  const TwipsRect placed0 = GeometryInTwips(*control->cmdEvaluationOptions[0]);
  const TwipsRect placed1 = GeometryInTwips(*control->cmdEvaluationOptions[1]);
  // Pixels round: a twip value is exact to within one pixel (15 twips at 96 DPI).
  const int pixel = PixelsToTwips(1, dpiX) + 1;
  // All margins are 60 twips. The label spans the width less both margins, for example 15000 − 120
  // = 14880 twips.
  EXPECT_NEAR(label.left, 60, pixel);
  EXPECT_NEAR(label.top, 60, pixel);
  EXPECT_NEAR(label.width, width - 120, pixel);
  EXPECT_NEAR(label.height, labelBefore.height, pixel);
  EXPECT_NEAR(pane.left, 60, pixel);
  EXPECT_NEAR(pane.top, paneBefore.top, pixel);
  EXPECT_NEAR(pane.width, width - 120, pixel);
  // The pane keeps its top and reaches down to 60 twips above the buttons. Its bottom edge adds
  // two rounded values, so the tolerance is twice the usual one.
  EXPECT_NEAR(pane.top + pane.height, placed0.top - 60, 2 * pixel);
  EXPECT_NEAR(placed0.left, 60, pixel);
  // Both buttons sit 60 twips above the bottom edge. The second follows the first with a gap of 60
  // twips.
  EXPECT_NEAR(placed0.top, height - button0.height - 60, pixel);
  EXPECT_NEAR(placed1.left, 60 + button0.width + 60, pixel);
  EXPECT_NEAR(placed1.top, height - button1.height - 60, pixel);

  // Smaller than the margins: the widths and the pane's height would be negative and are
  // skipped; the buttons are still placed.
  control->resize(TwipsToPixels(90, dpiX), TwipsToPixels(90, dpiY));
  // At 90 twips wide, 90 − 120 is negative, so the widths from the 15000-twip layout stay as they
  // were.
  EXPECT_NEAR(GeometryInTwips(*control->lblDescription).width, label.width, pixel);
  EXPECT_NEAR(GeometryInTwips(*control->wbEvaluation).width, pane.width, pixel);
  // The first button's top, 90 − height − 60, is negative, but it is applied anyway.
  EXPECT_NEAR(GeometryInTwips(*control->cmdEvaluationOptions[0]).top, 90 - button0.height - 60, pixel);
  EXPECT_NEAR(GeometryInTwips(*control->cmdEvaluationOptions[1]).left, 60 + button0.width + 60, pixel);
}

TEST(FindListItem, FindsTheTextWithoutRegardToCaseAfterTheStart) {
  QComboBox combo;
  combo.addItems({"2000", "Mai", "2001", "mai"});
  QListWidget list;
  list.addItems({"Anna", "Bea"});
  QLabel label("Mai");
  const struct {
    QWidget* control;
    const char* text;
    int start;
    int found;
  } cases[] = {
      {&combo, "2001", -1, 2}, {&combo, "MAI", -1, 1}, {&combo, "Mai", 1, 3}, {&combo, "Mai", 3, 1},
      {&combo, "Ma", -1, -1},  {&combo, "2000", 7, -1}, {&list, "bea", -1, 1}, {&list, "Carla", -1, -1},
      {&label, "Mai", -1, -1},
  };
  // Items are 0 "2000", 1 "Mai", 2 "2001", 3 "mai". The search begins after start (−1 means the
  // first item), ignores case and matches whole texts only, so "Ma" is not found. "Mai" after 1
  // finds 3, and after 3 it wraps round to 1. A start of 7 past the end gives −1, and a QLabel is
  // not searched at all.
  for (const auto& c : cases) {
    EXPECT_EQ(ctrlOVRoleStat::FindListItem(c.control, c.text, c.start), c.found) << c.text << " after " << c.start;
  }
  QComboBox empty;
  // An empty list gives −1.
  EXPECT_EQ(ctrlOVRoleStat::FindListItem(&empty, "x", -1), -1);
}

}  // namespace
}  // namespace ovr::plugin::testing
