// The user control: its controls at their design-time places, start-up from the host, the
// form's events, the translation of captions and the layout on resize.
#include "plugin/control/ctrlOVRoleStat.h"

#include "env/configuration.h"
#include "env/diagnostics.h"
#include "env/failure_causes.h"
#include "env/host_actions.h"
#include "env/language.h"
#include "env/plugin_startup.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "ovpi/action_names.h"
#include "platform/regional_settings.h"
#include "platform/text.h"
#include "plugin/connector.h"
#include "plugin/control/report_pane.h"
#include "plugin/control/twips.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

namespace ovr::plugin {
namespace {

// Used as the margin to the control's edges and as the space between the buttons at the bottom.
constexpr int kGap = 60;  // twips between the parts the layout places

// The picker shows the regional short date and long time.
QString PickerFormat() {
  const auto& regional = platform::CurrentRegionalSettings();
  // Regional "tt" (the AM/PM designator) becomes the picker's "AP"; a lone "t" becomes "A" only
  // when no "tt" was found, e.g. "h:mm:ss tt" gives "h:mm:ss AP" and "h:mm t" gives "h:mm A".
  std::string time = platform::ReplaceAll(regional.longTimeFormat, "tt", "AP");
  if (time.find("AP") == std::string::npos) time = platform::ReplaceAll(time, "t", "A");
  return QString::fromStdString(regional.shortDateFormat + " " + time);
}

// A caption that names a language text, translated when the control starts.
std::string Caption(std::int32_t textId) { return "#" + std::to_string(textId); }

template <typename Widget>
Widget* Make(QWidget* parent, const char* name, const std::string& caption, const TwipsRect& place) {
  auto* widget = new Widget(parent);
  widget->setObjectName(name);
  // Only buttons, labels and text boxes take the caption; combo boxes, pickers and frames get
  // their caption argument ignored.
  if constexpr (std::is_base_of_v<QAbstractButton, Widget> || std::is_same_v<Widget, QLabel> ||
                std::is_same_v<Widget, QLineEdit>) {
    widget->setText(QString::fromStdString(caption));
  }
  // The widget is owned by `parent` as its Qt child and placed in twips converted to pixels.
  PlaceInTwips(*widget, place);
  return widget;
}

}  // namespace

ctrlOVRoleStat::ctrlOVRoleStat(QWidget* parent) : QWidget(parent) {
  // The controls are made before ConnectHandlers runs.
  setObjectName("ctrlOVRoleStat");
  CreateControls();
  ConnectHandlers();
}

ctrlOVRoleStat::~ctrlOVRoleStat() = default;

// Design-time places and captions; captions "#id" name language texts.
void ctrlOVRoleStat::CreateControls() {
  // Each "#id" caption stays as it is until InitControlCaptions translates it after a successful
  // start-up.
  lblDescription = Make<QLabel>(this, "lblDescription", Caption(env::kTextControlDescription), {60, 60, 11880, 300});
  Make<QLabel>(this, "lblPeriod", Caption(env::kTextPeriodHeading),
               {60, 420, 8500, 270})->setStyleSheet("font-weight: bold");

  optEval[0] = Make<QRadioButton>(this, "optEval_0", Caption(env::kTextPeriodOption), {120, 750, 1900, 300});
  Make<QLabel>(this, "lblEvalFrom", Caption(env::kTextFromLabel), {2100, 780, 600, 270});
  dtpEvalStart = Make<QDateTimeEdit>(this, "dtpEvalStart", "", {2700, 735, 2800, 330});
  Make<QLabel>(this, "lblEvalTo", Caption(env::kTextToLabel), {5560, 780, 500, 270});
  dtpEvalEnd = Make<QDateTimeEdit>(this, "dtpEvalEnd", "", {6080, 735, 2800, 330});
  cmdEvalToday = Make<QPushButton>(this, "cmdEvalToday", Caption(env::kTextTodayButton), {2700, 1140, 1500, 360});
  cmdEvalYesterday = Make<QPushButton>(this, "cmdEvalYesterday", Caption(env::kTextYesterdayButton),
                                       {4260, 1140, 1500, 360});
  cmdEvalLastWeek = Make<QPushButton>(this, "cmdEvalLastWeek", Caption(env::kTextLastWeekButton),
                                      {5820, 1140, 1700, 360});

  optEval[1] = Make<QRadioButton>(this, "optEval_1", Caption(env::kTextMonthsOption), {120, 1620, 1900, 300});
  cboEvalMonthStart = Make<QComboBox>(this, "cboEvalMonthStart", "", {2700, 1590, 1500, 330});
  cboEvalYearStart = Make<QComboBox>(this, "cboEvalYearStart", "", {4260, 1590, 940, 330});
  Make<QLabel>(this, "lblEvalListTo", Caption(env::kTextToLabel), {5560, 1620, 500, 270});
  cboEvalMonthEnd = Make<QComboBox>(this, "cboEvalMonthEnd", "", {6080, 1590, 1500, 330});
  cboEvalYearEnd = Make<QComboBox>(this, "cboEvalYearEnd", "", {7640, 1590, 940, 330});
  optEval[2] = Make<QRadioButton>(this, "optEval_2", Caption(env::kTextYearsOption), {120, 2040, 1900, 300});

  Make<QLabel>(this, "lblEvalType", Caption(env::kTextKindHeading),
               {9240, 420, 2700, 270})->setStyleSheet("font-weight: bold");
  picEvalType = Make<QFrame>(this, "picEvalType", "", {9240, 735, 2700, 1000});
  // These places are relative to the frame picEvalType, not to the control.
  optEvalType[0] = Make<QRadioButton>(picEvalType, "optEvalType_0", Caption(env::kTextPerTypist), {90, 120, 2520, 300});
  optEvalType[1] = Make<QRadioButton>(picEvalType, "optEvalType_1", Caption(env::kTextPerAuthor), {90, 540, 2520, 300});

  Make<QLabel>(this, "lblOutputFileName", Caption(env::kTextFileNameLabel), {120, 2520, 1900, 270});
  txtOutputFileName = Make<QLineEdit>(this, "txtOutputFileName", "", {2700, 2475, 6180, 330});

  wbEvaluation = new ReportPane(this);
  // The report pane is placed directly; its bottom edge is set again by LayoutControls on each
  // resize.
  PlaceInTwips(*wbEvaluation, {60, 2940, 11880, 4500});
  cmdEvaluationOptions[0] = Make<QPushButton>(this, "cmdEvaluationOptions_0", Caption(env::kTextEvaluateButton),
                                              {60, 7560, 1700, 420});
  cmdEvaluationOptions[1] = Make<QPushButton>(this, "cmdEvaluationOptions_1", Caption(env::kTextCopyButton),
                                              {1820, 7560, 1700, 420});

  // Both pickers open a calendar to choose the date from.
  for (auto* picker : {dtpEvalStart, dtpEvalEnd}) picker->setCalendarPopup(true);
  // One choice of period mode; the kinds of evaluation share their frame and so are one choice.
  auto* periodModes = new QButtonGroup(this);
  for (auto* option : optEval) periodModes->addButton(option);
  // Last: the layout on resize places the parts made above.
  resize(TwipsToPixels(12000, logicalDpiX()), TwipsToPixels(8400, logicalDpiY()));
}

void ctrlOVRoleStat::Init(const std::shared_ptr<ovpi::icPlugin>& plugIn,
                          const std::shared_ptr<ovpi::icExtendableForm>& form) {
  auto& startup = env::Startup();
  // The plug-in goes into the process-wide start-up values first, so every later host call made
  // through them finds it.
  startup.plugIn = plugIn;
  m_icExtendableForm = form;
  m_cEventSource = form ? form->FormEvents() : nullptr;
  subscription_.reset();
  if (m_cEventSource) {
    // QPointer becomes null once the control is destroyed, so an event delivered afterwards is
    // dropped instead of reaching a deleted object.
    const QPointer<ctrlOVRoleStat> self(this);
    subscription_ = m_cEventSource->Subscribe({[self](const ovpi::ActionEvent& event) {
                                                 if (self) self->m_cEventSource_ActionEvent(event);
                                               },
                                               [self](const ovpi::WindowEvent& event) {
                                                 if (self) self->m_cEventSource_WindowEvent(event);
                                               }});
  }
  // Language ids, files and directories are all read from the host before StartUp runs.
  ReadHostLanguage(plugIn);
  startup.networkOVMCFFile = env::ExecuteHostAction(plugIn, ovpi::kGetNetworkOVMCFFile);
  localIniFile_ = env::ExecuteHostAction(plugIn, ovpi::kGetLocalINIFile);
  dictationTree_ = env::ExecuteHostAction(plugIn, ovpi::kGetDirectory, {ovpi::kDirectoryDictationTree});
  outputDirectory_ = env::ExecuteHostAction(plugIn, ovpi::kGetDirectory, {ovpi::kDirectoryOutput});
  // Writes -1 under SettingsCopied in the section OVRoleStat.ctrlOVRoleStat of the local INI file,
  // before StartUp.
  env::WriteINIInteger("OVRoleStat.ctrlOVRoleStat", "SettingsCopied", -1, localIniFile_);
  // On a failed start-up Init stops here: captions stay "#id", the host gets no description and
  // the form is not told the control is initialized.
  if (!env::StartUp()) return;
  plugIn->setPlugInDescription(startup.caption);
  // The pickers show dates as the regional settings the start-up put in force.
  for (auto* picker : {dtpEvalStart, dtpEvalEnd}) picker->setDisplayFormat(PickerFormat());
  InitControlCaptions();
  InitPeriodControls();
  // The form hears of the control only after its captions and period controls are set.
  if (form) form->PlugInControlInitialized(plugIn);
  BuildDefaultOutputName();
}

void ctrlOVRoleStat::m_cEventSource_ActionEvent(const ovpi::ActionEvent& event) {
  // Keys are compared upper-cased, so the case the host sends does not matter.
  const std::string key = platform::ToUpper(event.sKey);
  if (event.eEventCode == ovpi::aeUpdate && key == ovpi::kKeyUpdate) {
    BuildDefaultOutputName();
  } else if (event.eEventCode == ovpi::aeCommand && key == ovpi::kKeyInsights) {
    // Guarded turns a thrown error into a trace and a message box instead of letting it reach the
    // host.
    Guarded("ShowInsights", [this] { ShowInsights(); });
  } else if (event.eEventCode == ovpi::aeCommand &&
             (key == ovpi::kKeySavePage || key == ovpi::kKeySavePdf || key == ovpi::kKeyExportSpreadsheet)) {
    // The key is captured by value, so WriteShownReportFile learns which of the three commands it
    // serves.
    Guarded("WriteShownReportFile", [this, key] { WriteShownReportFile(key); });
  } else if (event.eEventCode == ovpi::aeChanged && key == ovpi::kKeyDictationTree) {
    // The directory is asked again before the default name is rebuilt, so the name uses the new
    // dictation tree.
    dictationTree_ =
        env::ExecuteHostAction(env::Startup().plugIn, ovpi::kGetDirectory, {ovpi::kDirectoryDictationTree});
    BuildDefaultOutputName();
  }
}

// Window events of the form are accepted and ignored.
void ctrlOVRoleStat::m_cEventSource_WindowEvent(const ovpi::WindowEvent&) {}

void ctrlOVRoleStat::InitControlCaptions() {
  const auto translate = [](const QString& text) {
    return QString::fromStdString(env::TranslateCaption(text.toStdString()));
  };
  // findChildren searches all descendants, so the kind options inside picEvalType are translated
  // too.
  for (QWidget* child : findChildren<QWidget*>()) {
    if (auto* label = qobject_cast<QLabel*>(child)) {
      label->setText(translate(label->text()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
      button->setText(translate(button->text()));
    } else if (auto* textBox = qobject_cast<QLineEdit*>(child)) {
      // Only the control's own text boxes: the pickers and lists hold editors of their own.
      if (textBox->parentWidget() == this) textBox->setText(translate(textBox->text()));
    }
  }
}

void ctrlOVRoleStat::resizeEvent(QResizeEvent* event) {
  // The base handler runs first, then the layout reads the new size.
  QWidget::resizeEvent(event);
  LayoutControls();
}

// Every step that the platform would refuse (a negative size) is skipped; the rest go on.
void ctrlOVRoleStat::LayoutControls() {
  const int width = PixelsToTwips(this->width(), logicalDpiX());
  const int height = PixelsToTwips(this->height(), logicalDpiY());
  // The band kept free below the report pane: the first bottom button's height plus one gap.
  const int bottomBand = GeometryInTwips(*cmdEvaluationOptions[0]).height + kGap;

  const TwipsRect description = GeometryInTwips(*lblDescription);
  // The description keeps its height and stretches to the width minus a gap on each side.
  PlaceInTwips(*lblDescription, {kGap, kGap, width - 2 * kGap, description.height});
  const TwipsRect pane = GeometryInTwips(*wbEvaluation);
  // Example: at 8400 twips high with the pane at top 2940 and buttons 420 high, bottomBand is 480
  // and the pane gets 8400 - 2940 - 60 - 480 = 4920, ending 60 twips above the buttons.
  PlaceInTwips(*wbEvaluation, {kGap, pane.top, width - 2 * kGap, height - pane.top - kGap - bottomBand});

  int left = kGap;
  // Buttons keep their size and sit side by side one gap above the bottom: lefts 60 then 60 + 1700
  // + 60 = 1820.
  for (QPushButton* button : cmdEvaluationOptions) {
    const TwipsRect place = GeometryInTwips(*button);
    PlaceInTwips(*button, {left, height - place.height - kGap, place.width, place.height});
    left += place.width + kGap;
  }
}

void ctrlOVRoleStat::Guarded(std::string_view handlerName, const std::function<void()>& handler) {
  try {
    // Only std::exception and its kinds are caught; anything else passes on.
    handler();
  } catch (const std::exception& error) {
    try {
      // The trace names the handler and the error text.
      env::WriteHostTrace(env::Startup().plugIn, std::string(handlerName) + ": " + error.what());
    } catch (const std::exception&) {
      // Without a host to trace to, the message box below still tells the user.
    }
    // DescribeFailure gives the user's text for the error; MessageOwner owns the box.
    env::ShowMessage(env::DescribeFailure(error), platform::message_box::kIconExclamation, {}, MessageOwner());
  }
}

}  // namespace ovr::plugin
