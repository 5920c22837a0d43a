// The command line's face of a run.
#include "terminal_run_host.h"

#include "export/report_files.h"
#include "signal_cleanup.h"
#include "terminal_replies.h"

namespace ovr::cli {

bool TerminalRunHost::ConfirmReplace(const std::string&, const std::string& question) {
  host_.EndProgressLine();
  return MayReplace(question, {}, yes_);
}

bool TerminalRunView::ConfirmReplace(const std::string& path, const std::string& question) {
  host_.EndProgressLine();
  // The files of the report's name are those of its path without its extension.
  const std::string base = exports::BesideReport(path, "");
  std::vector<PlannedChange> plan = PlanReplacement(base, companions_.html, companions_.csv);
  const bool replace = MayReplace(question, plan.empty() ? std::string() : DescribeReplacement(plan), yes_);
  if (replace) {
    plan_ = std::move(plan);
    WatchCompanionsOf(path, CompanionsIn(plan_));
  }
  return replace;
}

}  // namespace ovr::cli
