// The options of "ovrolestat evaluate", read with CLI11, and the period they name.
#pragma once

#include "plugin/evaluation_period.h"

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace ovr::cli {

struct EvaluateOptions {
  std::string tree;
  std::string by;  // "author" or "typist"
  std::string from, to, months, years;
  bool today = false, yesterday = false, lastWeek = false;
  std::string out = ".";
  std::string name;
  std::optional<bool> withCirculate;
  std::string ovmcf;
  std::string language;  // ID[.SUB]
  std::string regional;  // de-DE, en-US, system
  std::string trace;
  bool html = false;
  std::string format = "table";  // what stdout shows: table, csv, tsv or json
  bool csv = false;              // also write NAME.csv
  bool yes = false;
  bool quiet = false;
};

// Adds the "evaluate" subcommand with its options to the application.
CLI::App* AddEvaluateCommand(CLI::App& app, EvaluateOptions& options);

// The period the options name, read after the regional settings are in force. Throws
// CLI::ValidationError with a message for a period that cannot be read.
plugin::EvaluationPeriod PeriodOf(const EvaluateOptions& options);

// "de", "en", "7", "9.1": the language (7 German, 9 English) and sub-language; no value for
// anything else.
std::optional<std::pair<std::int32_t, std::int32_t>> ParseLanguage(const std::string& text);

// True when the regional settings are chosen outside the options: by OVROLESTAT_REGIONAL, or
// by a process locale other than unset, "C", "POSIX" or "C.UTF-8".
bool RegionalSettingsChosenOutside();

// 7 for a German process locale, else 9.
std::int32_t LanguageOfProcessLocale();

}  // namespace ovr::cli
