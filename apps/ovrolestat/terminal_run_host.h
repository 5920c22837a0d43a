// The command line's face of a run: nothing to blank or show while the run goes on, the
// question before replacing asked on the terminal (or answered by --yes), and for the
// evaluation the period, type, name and filters of the options.
#pragma once

#include "command_line_host.h"
#include "logs/dictation_enums.h"
#include "plugin/run_command.h"
#include "plugin/run_host.h"
#include "report_replacement.h"

#include <string>
#include <vector>

namespace ovr::cli {

// The insights' host: they write one page, and replacing it touches no other file.
class TerminalRunHost : public plugin::RunHost {
 public:
  TerminalRunHost(CommandLineHost& host, bool yes) : host_(host), yes_(yes) {}
  bool ConfirmReplace(const std::string& path, const std::string& question) override;
  platform::WindowHandle MessageOwner() override { return 0; }

 private:
  CommandLineHost& host_;
  bool yes_;
};

// What the evaluation writes beside the report.
struct Companions {
  bool html = false;
  bool csv = false;
};

// The evaluation's host: replacing the report lists, and later carries out, what it does to
// the files of the report's name.
class TerminalRunView : public plugin::RunView {
 public:
  TerminalRunView(CommandLineHost& host, plugin::EvaluationPeriod period, logs::enumEvaluationType type,
                  std::string name, bool yes, Companions companions, evaluation::RecordCriteria criteria)
      : host_(host), period_(std::move(period)), type_(type), name_(std::move(name)), yes_(yes),
        companions_(companions), criteria_(std::move(criteria)) {}

  void BlankReport() override {}
  void ShowReport(const std::string&) override {}
  void setCopyEnabled(bool) override {}
  bool ConfirmReplace(const std::string& path, const std::string& question) override;
  // The files of the report's name that replacing it replaces or removes; empty when no report
  // was replaced.
  const std::vector<PlannedChange>& ReplacementPlan() const { return plan_; }
  platform::WindowHandle MessageOwner() override { return 0; }
  plugin::EvaluationPeriod ChosenPeriod() override { return period_; }
  logs::enumEvaluationType ChosenEvaluationType() override { return type_; }
  std::string OutputFileName() override { return name_; }
  void setOutputFileName(const std::string& name) override { name_ = name; }
  evaluation::RecordCriteria ChosenCriteria() override { return criteria_; }

 private:
  CommandLineHost& host_;
  plugin::EvaluationPeriod period_;
  logs::enumEvaluationType type_;
  std::string name_;
  bool yes_;
  Companions companions_;
  evaluation::RecordCriteria criteria_;
  std::vector<PlannedChange> plan_;
};

}  // namespace ovr::cli
