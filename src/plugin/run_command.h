// The run command every host shares: checks the output directory, works out the period, title
// and report name, asks before replacing a report, runs the evaluation and has the host show
// the report. What differs between hosts (the panes and buttons of the user control, or the
// terminal of the command line) sits behind RunView.
#pragma once

#include "evaluation/record_filter.h"
#include "logs/dictation_enums.h"
#include "platform/file_lock.h"
#include "platform/message_box.h"
#include "plugin/evaluation_period.h"
#include "plugin/run_host.h"

#include <memory>
#include <string>

namespace ovr::plugin {

class RunView : public RunHost {
 public:
  // The previous report disappears.
  virtual void BlankReport() = 0;
  // The report this run wrote is shown.
  virtual void ShowReport(const std::string& reportPath) = 0;
  virtual void setCopyEnabled(bool enabled) = 0;

  // The period chosen. A free period's end takes the time 23:59:59, and the host's end picker
  // keeps it afterwards.
  virtual EvaluationPeriod ChosenPeriod() = 0;
  // etByAuthor or etByTypist.
  virtual logs::enumEvaluationType ChosenEvaluationType() = 0;
  // The report name as entered, and the proposal written back.
  virtual std::string OutputFileName() = 0;
  virtual void setOutputFileName(const std::string& name) = 0;
  // The records to count: all of them, unless a host offers filters.
  virtual evaluation::RecordCriteria ChosenCriteria() { return {}; }
};

struct RunResult {
  RunOutcome outcome = RunOutcome::EvaluationFailed;
  std::string reportPath;  // the report's path once it is known
  bool counted = false;    // the report counts at least one log record of the period
  bool found = false;      // the period has log files, whether or not the criteria chose any
  // The lock of the report's name (plugin/run_lock.h), taken before the question whether to
  // replace: a host that writes more files of the name keeps it until its last one is in place.
  std::shared_ptr<platform::FileLock> nameLock;
};

// The control's way to ask before replacing: a question box with Yes and No.
bool ConfirmInQuestionBox(const std::string& question, platform::WindowHandle owner);

// Proposes the report name for the period and type chosen: "EvalSB_" or "EvalSK_" and the
// dates.
void BuildDefaultOutputName(RunView& view);

// One evaluation, from the blank pane to the shown report. Every stop is told to the user in
// a message box owned by the view's window, except a declined replacement. A failing host
// call or evaluation passes to the caller, after the host's progress display was cleared.
RunResult RunEvaluation(RunView& view, const RunDirectories& directories);

}  // namespace ovr::plugin
