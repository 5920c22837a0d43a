// The options of "ovrolestat evaluate" and "ovrolestat insights", read with CLI11, and the
// period and the filters they name.
#pragma once

#include "evaluation/record_filter.h"
#include "evaluation/turnaround_targets.h"
#include "logs/dictation_enums.h"
#include "plugin/evaluation_period.h"

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace ovr::cli {

// The options both commands take; --csv is evaluate's alone.
struct RunOptions {
  std::string tree;
  logs::enumEvaluationType by = logs::etByAll;  // --by author or typist
  std::string from, to, months, years;
  bool today = false, yesterday = false, lastWeek = false, thisMonth = false, lastMonth = false;
  std::string out = ".";
  std::string name;
  std::optional<bool> withCirculate;
  std::string ovmcf;
  std::string language;  // ID[.SUB]
  std::string regional;  // de-DE, en-US, system
  std::string trace;
  std::string requests;  // file requests in flight, 1 to 256; empty for the plug-in's default
  std::string organisation;  // the practice's name on the pages; empty for none
  bool html = false;
  std::string format = "table";  // what stdout shows: table, csv, tsv or json
  bool csv = false;              // also write NAME.csv
  std::string compare = "previous";  // insights: previous, year or none
  bool yes = false;
  bool quiet = false;
  // The filters.
  std::string author, typist;
  std::string priority;  // a priority class: normal, high, deadline, urgent, blocked
  bool finished = false, unfinished = false;
  std::string targets;  // insights: turnaround targets per priority class, "urgent=2h,high=8h"
};

// Adds the "evaluate" subcommand with its options to the application.
CLI::App* AddEvaluateCommand(CLI::App& app, RunOptions& options);
// Adds the "insights" subcommand with its options to the application.
CLI::App* AddInsightsCommand(CLI::App& app, RunOptions& options);

// The period the options name, read after the regional settings are in force. Throws
// CLI::ValidationError with a message for a period that cannot be read.
plugin::EvaluationPeriod PeriodOf(const RunOptions& options);

// The turnaround targets of --targets over the defaults (checked when the options were read).
evaluation::TurnaroundTargets TargetsOf(const RunOptions& options);

// The records the filters choose.
evaluation::RecordCriteria CriteriaOf(const RunOptions& options);

// "de", "en", "7", "9.1": the language (a language id the language files hold) and
// sub-language; no value for anything else.
std::optional<std::pair<std::int32_t, std::int32_t>> ParseLanguage(const std::string& text);

}  // namespace ovr::cli
