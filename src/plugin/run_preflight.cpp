// The checks every run makes before it searches.
#include "plugin/run_preflight.h"

#include "env/diagnostics.h"
#include "env/file_helpers.h"
#include "env/language.h"
#include "env/text_ids.h"
#include "logs/path_text.h"
#include "plugin/run_lock.h"

namespace ovr::plugin {
namespace {

// The checks of the file's name and the log directory; the target's path once it is known.
std::optional<RunStop> CheckNameAndLogRoot(const PreflightRequest& request, RunTarget& target, std::string& baseName) {
  const RunDirectories& directories = request.directories;
  // A request without a name callback writes no file: it skips the name check and leaves
  // target.path empty, but its log directory is still checked.
  if (request.name) {
    // The callback runs only here, after PeriodRefusal has passed in Check, so a proposal for a
    // blank name is built from a good period.
    const std::string name = request.name();
    baseName = logs::GetFileName(name, false);
    if (const auto refusal = NameRefusal(name, baseName, directories)) return RunStop{RunOutcome::NameRefused, *refusal};
    // The output directory carries its trailing separator, so this joins without one: "out/" +
    // "EvalSB_x" + ".xml" gives "out/EvalSB_x.xml".
    target.path = directories.output + baseName + request.extension;
  }
  // The log root is the tree's "_Log" directory with a separator: a tree of "T/" gives "T/_Log/".
  target.logRoot = directories.dictationTree + "_Log" + "/";
  if (const auto refusal = LogRootRefusal(target.logRoot)) return RunStop{RunOutcome::LogRootMissing, *refusal};
  return std::nullopt;
}

std::optional<RunStop> Check(const PreflightRequest& request, RunHost& host, ProgressClearGuard& progress,
                             RunTarget& target) {
  const bool writesFile = static_cast<bool>(request.name);
  const std::string& output = request.directories.output;
  // The output directory is made before the progress display starts, so a run that stops here has
  // no display to clear, and StopRun's Clear does nothing.
  if (writesFile && !env::EnsureDirectory(output)) {
    return RunStop{RunOutcome::OutputDirectoryFailed, env::GetText(env::kTextDirectoryNotCreated, {output})};
  }
  // Every later stop passes through StopRun in CheckBeforeRun, which clears the display started
  // here.
  progress.Start();
  if (auto refusal = PeriodRefusal(request.period)) return RunStop{RunOutcome::PeriodInverted, std::move(refusal)};
  std::string baseName;
  if (auto stop = CheckNameAndLogRoot(request, target, baseName)) return stop;
  if (!writesFile) return std::nullopt;
  // The lock is taken before the old file's identity is read and before the question, so the
  // answer covers the file this run will find. It is shared so that RunResult keeps it after the
  // checks return.
  target.nameLock = std::make_shared<platform::FileLock>(ClaimOutputName(output, baseName, target.path));
  // RunEvaluation compares this identity with the file's identity afterwards to tell whether this
  // run wrote the report.
  target.before = platform::IdentityOf(target.path);
  if (target.before &&
      !host.ConfirmReplace(target.path, env::GetText(env::kTextReplaceFile, {target.path}))) {
    // A declined replacement carries no message, so StopRun shows no box.
    return RunStop{RunOutcome::ReplaceDeclined, std::nullopt};
  }
  return std::nullopt;
}

}  // namespace

PreflightResult CheckBeforeRun(const PreflightRequest& request, RunHost& host, ProgressClearGuard& progress) {
  PreflightResult result;
  // Whatever the checks filled stays in result.target even on a stop, e.g. the path and lock of a
  // declined replacement.
  if (const auto stop = Check(request, host, progress, result.target)) result.stopped = StopRun(*stop, host, progress);
  return result;
}

RunOutcome StopRun(const RunStop& stop, RunHost& host, ProgressClearGuard& progress) {
  progress.Clear();
  if (stop.message) env::ShowMessage(*stop.message, stop.style, {}, host.MessageOwner());
  return stop.outcome;
}

}  // namespace ovr::plugin
