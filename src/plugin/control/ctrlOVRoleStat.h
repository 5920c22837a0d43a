// The plug-in's user control, its whole visible face inside the host: start-up from the host,
// the period and option controls, the run and copy commands and the browser pane with the
// report. A host's form creates it by program identifier and places its widget.
#pragma once

#include "logs/dictation_enums.h"
#include "ovpi/interfaces.h"
#include "plugin/run_command.h"
#include "plugin/shown_report.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QComboBox;
class QDateTimeEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ovr::plugin {

class ReportPane;

class ctrlOVRoleStat : public QWidget, public ovpi::IFormExtension, private RunView {
  Q_OBJECT

 public:
  explicit ctrlOVRoleStat(QWidget* parent = nullptr);
  ~ctrlOVRoleStat() override;

  // ovpi::IFormExtension: start-up from the host (IFormExtension_Init).
  void Init(const std::shared_ptr<ovpi::icPlugin>& plugIn, const std::shared_ptr<ovpi::icExtendableForm>& form) override;
  void* ControlWidget() override { return static_cast<QWidget*>(this); }

  // The form's events.
  void m_cEventSource_ActionEvent(const ovpi::ActionEvent& event);
  void m_cEventSource_WindowEvent(const ovpi::WindowEvent& event);

  // Translates every caption of the form "#id".
  void InitControlCaptions();
  // Fills and presets the period controls and blanks the browser pane.
  void InitPeriodControls();
  // Proposes the report name for the period and type chosen.
  void BuildDefaultOutputName();
  // The main command: runs the evaluation and shows the report.
  void RunEvaluation();
  // Copies the shown report to the clipboard.
  void CopyReport();

  // The position of the entry with that text (without regard to case) after the start index,
  // wrapping around as the platform's exact-text search does; -1 searches the whole list.
  // -1 when there is none, or for a control that is no list.
  static int FindListItem(QWidget* list, std::string_view text, int startIndex);

  // The values the host handed over.
  const std::string& DictationTreeDirectory() const { return dictationTree_; }
  const std::string& OutputDirectory() const { return outputDirectory_; }
  const std::string& LocalIniFile() const { return localIniFile_; }

  // The controls, named as the control defines them; tests reach them by these names too.
  QLabel* lblDescription = nullptr;
  std::array<QRadioButton*, 3> optEval{};
  std::array<QRadioButton*, 2> optEvalType{};
  QComboBox* cboEvalMonthStart = nullptr;
  QComboBox* cboEvalMonthEnd = nullptr;
  QComboBox* cboEvalYearStart = nullptr;
  QComboBox* cboEvalYearEnd = nullptr;
  QDateTimeEdit* dtpEvalStart = nullptr;
  QDateTimeEdit* dtpEvalEnd = nullptr;
  QPushButton* cmdEvalToday = nullptr;
  QPushButton* cmdEvalYesterday = nullptr;
  QPushButton* cmdEvalLastWeek = nullptr;
  std::array<QPushButton*, 2> cmdEvaluationOptions{};
  QFrame* picEvalType = nullptr;
  QLineEdit* txtOutputFileName = nullptr;
  ReportPane* wbEvaluation = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // RunView: what the shared run command asks of the control.
  void BlankReport() override;
  void ShowReport(const std::string& reportPath) override;
  void setCopyEnabled(bool enabled) override;
  bool ConfirmReplace(const std::string& path, const std::string& question) override;
  platform::WindowHandle MessageOwner() override;
  EvaluationPeriod ChosenPeriod() override;
  logs::enumEvaluationType ChosenEvaluationType() override;
  std::string OutputFileName() override;
  void setOutputFileName(const std::string& name) override;

  void CreateControls();
  void ConnectHandlers();
  void LayoutControls();

  // Handlers of the period and option controls.
  void optEval_Click(int index);
  void cmdEvalToday_Click();
  void cmdEvalYesterday_Click();
  void cmdEvalLastWeek_Click();
  void cmdEvaluationOptions_Click(int index);
  void SetQuickPeriod(const EvaluationPeriod& period);
  // The insights of the period and type chosen, as a page the host opens in the browser.
  void ShowInsights();
  // For the report last shown: its page, a PDF of it, or its spreadsheet file, as the host's
  // command key says, beside the report; the host is told the file, the user why not.
  void WriteShownReportFile(std::string_view key);

  // Runs a handler of a Qt signal: an error is traced to the host and shown, never thrown on.
  void Guarded(std::string_view handlerName, const std::function<void()>& handler);

  // Weak: the form owns the control, and the control must not keep its form alive.
  std::weak_ptr<ovpi::icExtendableForm> m_icExtendableForm;
  std::shared_ptr<ovpi::EventSource> m_cEventSource;
  ovpi::Subscription subscription_;
  std::string dictationTree_;
  std::string outputDirectory_;
  std::string localIniFile_;
  std::optional<ShownReport> shownReport_;  // the report this control's last run showed

};

}  // namespace ovr::plugin
