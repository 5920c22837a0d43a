// What every run of a host checks before it searches (the period, the name of the files it
// writes, the log directory) and the guard that clears the host's progress display
// when a run ends early: shared by the evaluation and the insights.
#pragma once

#include "plugin/evaluation_period.h"
#include "plugin/run_host.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ovr::plugin {

// The host's progress display of one run: started by Start(), cleared once, by Clear() on every
// regular way out or, when an error leaves the run, on destruction.
class ProgressClearGuard {
 public:
  ProgressClearGuard() = default;
  ProgressClearGuard(const ProgressClearGuard&) = delete;
  ProgressClearGuard& operator=(const ProgressClearGuard&) = delete;
  ~ProgressClearGuard();
  void Start();
  // Clears the display if it was started and not cleared yet.
  void Clear();

 private:
  bool armed_ = false;
};

// Why a run cannot evaluate the period (its start lies after its end); no value when it can.
std::optional<std::string> PeriodRefusal(const EvaluationPeriod& period);

// Why the files of a run cannot take that name (`baseName` is the name without directory
// and extension); no value when they can.
std::optional<std::string> NameRefusal(const std::string& name, const std::string& baseName,
                                       const RunDirectories& directories);

// Why the dictation tree's log directory cannot be searched, in a whole sentence; no value
// when it can.
std::optional<std::string> LogRootRefusal(const std::string& logRoot);

}  // namespace ovr::plugin
