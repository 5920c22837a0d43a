// What both commands of ovrolestat do first: the process set up by the plug-in's start-up,
// with the language, regional settings and host answers the options give.
#pragma once

#include "command_line_host.h"
#include "logs/dictation_enums.h"
#include "options.h"
#include "plugin/evaluation_period.h"
#include "terminal_replies.h"

#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace ovr::cli {

inline constexpr int kExitWritten = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// Flushes standard output; false after saying why when what was written did not all arrive
// (a full disk, a closed pipe), so that a run never ends as a success with its output lost.
bool StandardOutputWritten();

// A run set up: the host, the absolute tree and output directories with separators, the
// evaluation type and the period.
struct StartedRun {
  std::shared_ptr<CommandLineHost> host;
  std::string tree;
  std::string out;
  logs::enumEvaluationType evaluationType = logs::etByAll;
  plugin::EvaluationPeriod period;
};

// Sets up the process for a run of the options: messages to stderr, language, regional
// settings, the host's answers, the workflow setting. No value after saying why the run
// cannot start (no language file, a period that ends before it starts), `exitCode` then set.
std::optional<StartedRun> StartRun(const RunOptions& options, int& exitCode);

}  // namespace ovr::cli
