// The checks every run makes before it searches, in one order for the evaluation and the
// insights: the output directory, the period, the name of the file it writes, the log
// directory, the lock of the name and the question before an existing file is replaced.
// A check that fails stops the run with its outcome and tells the user why.
#pragma once

#include "platform/file_lock.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "plugin/evaluation_period.h"
#include "plugin/run_checks.h"
#include "plugin/run_host.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ovr::plugin {

struct PreflightRequest {
  EvaluationPeriod period;
  RunDirectories directories;
  // The extension of the file the run names (".xml" for the report, ".html" for the page).
  std::string extension;
  // The name of that file as the user gave it, or the proposal for a blank one; asked for only
  // once the period is known to be good. Null for a run that writes no file: such a run has no
  // output directory to make, no name to check, no lock to take and nothing to replace.
  std::function<std::string()> name;
};

// What the checks leave to the run, filled as far as the checks came.
struct RunTarget {
  std::string path;     // of the file the run writes; empty for none
  std::string logRoot;  // the dictation tree's log directory, with its separator
  std::optional<platform::FileIdentity> before;  // the file as it was before the run, if it was there
  // Held from before the question until the host's last file of the name is in place.
  std::shared_ptr<platform::FileLock> nameLock;
};

// Why a run stops early and what the user is told (nothing for a declined replacement).
struct RunStop {
  RunOutcome outcome = RunOutcome::EvaluationFailed;
  std::optional<std::string> message;
  std::uint32_t style = platform::message_box::kIconExclamation;
};

struct PreflightResult {
  std::optional<RunOutcome> stopped;  // no value: the run may search
  RunTarget target;
};

// Makes every check in order. The host's progress display starts once the output directory is
// there (`progress` clears it on the way out).
PreflightResult CheckBeforeRun(const PreflightRequest& request, RunHost& host, ProgressClearGuard& progress);

// Ends a run early: clears the progress display, tells the user in a message box the host owns,
// and gives the outcome.
RunOutcome StopRun(const RunStop& stop, RunHost& host, ProgressClearGuard& progress);

}  // namespace ovr::plugin
