// The options of "ovrolestat evaluate" and "ovrolestat insights".
#include "options.h"

#include "env/plugin_startup.h"
#include "evaluation/priority_class.h"
#include "export/organisation.h"
#include "logs/dictation_enums.h"
#include "logs/requests_in_flight.h"
#include "ovpi/language_ids.h"
#include "platform/ole_date.h"
#include "platform/text.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <iterator>
#include <map>
#include <regex>
#include <vector>

namespace ovr::cli {
namespace {

using platform::OleDate;

// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS"; `endOfDay` gives a date alone the time 23:59:59.
OleDate ParseDate(const std::string& text, bool endOfDay, const char* option) {
  // Only the shape is checked here; two-digit fields such as month 13 or hour 25 pass the pattern
  // and are left for OleDate::FromParts and the check after it.
  static const std::regex pattern(R"((\d{4})-(\d{2})-(\d{2})(?:T(\d{2}):(\d{2}):(\d{2}))?)");
  std::smatch match;
  if (!std::regex_match(text, match, pattern)) {
    throw CLI::ValidationError(option, "\"" + text + "\" is not YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS");
  }
  // std::atoi only ever sees groups the pattern has matched as digits, and groups 4 to 6 are read
  // only when withTime is set.
  auto number = [&](int group) { return std::atoi(match[group].str().c_str()); };
  const bool withTime = match[4].matched;
  // Example: "2025-03-09" gives 2025-03-09 23:59:59 with endOfDay and 00:00:00 without it, while
  // "2025-03-09T08:30:00" keeps 08:30:00 either way.
  const OleDate date = OleDate::FromParts(number(1), number(2), number(3), withTime ? number(4) : endOfDay ? 23 : 0,
                                          withTime ? number(5) : endOfDay ? 59 : 0, withTime ? number(6) : endOfDay ? 59 : 0);
  // A text of the right shape that FromParts does not turn into a true OleDate is refused here,
  // with the option's name in the message.
  if (!date) throw CLI::ValidationError(option, "\"" + text + "\" is not a date");
  return date;
}

// "A" or "A..B" as two texts.
std::pair<std::string, std::string> Range(const std::string& text) {
  // Only the first ".." splits: "2024..2026" gives {"2024", "2026"}, "2024" gives {"2024",
  // "2024"}, and "2024.." leaves an empty second text that the parsers then refuse.
  const auto dots = text.find("..");
  if (dots == std::string::npos) return {text, text};
  return {text.substr(0, dots), text.substr(dots + 2)};
}

std::pair<int, int> ParseMonth(const std::string& text) {
  static const std::regex pattern(R"((\d{4})-(\d{2}))");
  std::smatch match;
  // A text off the pattern leaves month 0, so the one range check refuses both a wrong shape and a
  // month outside 1 to 12; the year group is read only after it passes.
  const int month = std::regex_match(text, match, pattern) ? std::atoi(match[2].str().c_str()) : 0;
  if (month < 1 || month > 12) throw CLI::ValidationError("--months", "\"" + text + "\" is not YYYY-MM");
  return {std::atoi(match[1].str().c_str()), month};
}

int ParseYear(const std::string& text) {
  static const std::regex pattern(R"(\d{4})");
  // Four digits alone would let "0042" through, so years below 100 are refused as well.
  if (!std::regex_match(text, pattern) || std::atoi(text.c_str()) < 100) {
    throw CLI::ValidationError("--years", "\"" + text + "\" is not YYYY");
  }
  return std::atoi(text.c_str());
}

// The tree, the kind of evaluation and the period; the period's options, of which one is needed.
std::vector<CLI::Option*> AddWhatToEvaluate(CLI::App* command, RunOptions& o) {
  command->add_option("--tree", o.tree, "The dictation tree (logs under _Log/, person lists under _OVData/)")
      ->required()
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  // kinds is static because the --by callback and the IsMember check use it while parsing, after
  // this function has returned; o is held by reference, so the RunOptions must outlive the parse.
  static const std::map<std::string, logs::enumEvaluationType> kinds = {{"author", logs::etByAuthor},
                                                                          {"typist", logs::etByTypist}};
  command->add_option_function<std::string>("--by", [&o](const std::string& by) { o.by = kinds.at(by); },
                                            "Per author or per typist")
      ->required()
      ->check(CLI::IsMember(kinds))
      ->option_text("author|typist");
  auto* from = command->add_option("--from", o.from, "First day, YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS")->option_text("DATE");
  auto* to = command->add_option("--to", o.to, "Last day, YYYY-MM-DD (until 23:59:59) or YYYY-MM-DDTHH:MM:SS")
                  ->option_text("DATE");
  // --from and --to need each other, so a free period always has both ends; --to stays out of
  // periods, so --from alone stands for the pair in the exclusions and in the callback's check.
  from->needs(to);
  to->needs(from);
  auto* months = command->add_option("--months", o.months, "One month or a range of months")
                      ->option_text("YYYY-MM[..YYYY-MM]");
  auto* years = command->add_option("--years", o.years, "One year or a range of years")->option_text("YYYY[..YYYY]");
  auto* today = command->add_flag("--today", o.today, "Today");
  auto* yesterday = command->add_flag("--yesterday", o.yesterday, "Yesterday");
  auto* lastWeek = command->add_flag("--last-week", o.lastWeek,
                                     "The previous calendar week, starting on the regional first day of the week");
  auto* thisMonth = command->add_flag("--this-month", o.thisMonth, "The current calendar month, the whole of it");
  auto* lastMonth = command->add_flag("--last-month", o.lastMonth, "The previous calendar month");
  const std::vector<CLI::Option*> periods = {from, months, years, today, yesterday, lastWeek, thisMonth, lastMonth};
  // Every period option excludes every other one, so at most one kind of period reaches PeriodOf.
  for (auto* a : periods) {
    for (auto* b : periods) {
      if (a != b) a->excludes(b);
    }
  }
  // --to gets the same exclusions as --from, apart from --from itself.
  for (auto* other : periods) {
    if (other != from) to->excludes(other);
  }
  // The list goes to the callback of AddRunOptions, which checks that one period was given.
  return periods;
}

// Where the files go and what they are called; the workflow and the language.
void AddWhereAndHow(CLI::App* command, RunOptions& o, const std::string& defaultName) {
  command->add_option("--out", o.out, "Output directory (default: the current directory)")->option_text("DIR");
  command->add_option("--name", o.name, "Name of the files written, without directory and extension (default: " +
                                            defaultName + ")")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // A validator's empty text means the value is accepted; a name with '/' is refused so
            // that the directory comes only from --out.
            return text.find('/') == std::string::npos
                       ? std::string()
                       : "\"" + text + "\" holds a directory: give the name alone and the directory with --out";
          },
          "NAME"))
      ->option_text("NAME");
  // With neither flag withCirculate keeps no value; each flag sets it through its own callback.
  command->add_flag_callback("--with-circulate", [&o] { o.withCirculate = true; },
                             "Finished dictations circulate as .wrk files");
  command->add_flag_callback("--without-circulate", [&o] { o.withCirculate = false; },
                             "Finished dictations are .erl files");
  // excludes by name looks the option up on the command, so both flags have to be added before
  // this line.
  command->get_option("--with-circulate")->excludes("--without-circulate");
  command->add_option("--ovmcf", o.ovmcf, "Network workflow configuration file (person lists fallback)")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  command->add_option("--lang", o.language, "Language: de or 7 German, en or 9 English, ID.SUB (default: from the locale)")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // The check and PeriodOf's caller rely on the same ParseLanguage, so a value accepted
            // here reads again in the run.
            return ParseLanguage(text) ? std::string() : "\"" + text + "\" is not a language: use de, en, 7 or 9";
          },
          "LANGUAGE"))
      ->option_text("LANGUAGE");
  command->add_option("--regional", o.regional,
                      "Date and number formats: de-DE, en-US or system (default: the locale's; without one, "
                      "the language's: de-DE for German, en-US for English)")
      ->check(CLI::IsMember({"de-DE", "en-US", "system"}))
      ->option_text("de-DE|en-US|system");
  command->add_option("--organisation", o.organisation, "The practice's name, above the title of the page --html writes")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // Only whether CleanOrganisation gives a value is tested; o.organisation keeps the
            // text as typed.
            return exports::CleanOrganisation(text) ? std::string()
                                                    : "the name holds a control character or is not UTF-8 text";
          },
          "PRACTICE"))
      ->option_text("PRACTICE");
}

// How the run behaves and what it shows.
void AddBehaviour(CLI::App* command, RunOptions& o) {
  command->add_option("--trace", o.trace, "Append the host's trace to FILE")->option_text("FILE");
  command->add_option("--requests", o.requests,
                      "File requests in flight at once while reading the logs, 1 to " +
                          std::to_string(logs::kMostRequestsInFlight) + " (default: " +
                          std::to_string(logs::kDefaultRequestsInFlight) + "; raise it for a tree on a slow share)")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // The value stays text: it is only checked here, and an empty one means the plug-in's
            // default.
            return logs::ParseRequestsInFlight(text)
                       ? std::string()
                       : "\"" + text + "\" is not a whole number from 1 to " + std::to_string(logs::kMostRequestsInFlight);
          },
          "N"))
      ->option_text("N");
  command->add_option("--format", o.format,
                      "What stdout shows: table (default), or csv, tsv or json for programs; the paths of the "
                      "files written then go to stderr")
      ->check(CLI::IsMember({"table", "csv", "tsv", "json"}))
      ->option_text("table|csv|tsv|json");
  command->add_flag("--yes", o.yes, "Replace existing files without asking");
  command->add_flag("--quiet", o.quiet,
                    "No progress, notes, table or paths of the files written; stdout keeps the csv, tsv or json "
                    "of --format, stderr the warnings and errors");
}

void AddFilters(CLI::App* command, RunOptions& o) {
  // aName refuses a name of blanks alone; CriteriaOf trims the accepted names again before they
  // filter.
  const CLI::Validator aName(
      [](const std::string& text) {
        return platform::TrimBlanks(text).empty() ? std::string("a name is needed") : std::string();
      },
      "NAME");
  command->add_option("--author", o.author, "Only the dictations of this author (compared as the report compares names)")
      ->check(aName)
      ->option_text("NAME")
      ->group("Filters");
  command->add_option("--typist", o.typist, "Only the dictations of this typist")
      ->check(aName)
      ->option_text("NAME")
      ->group("Filters");
  command->add_option("--priority", o.priority, "Only the dictations of this priority class")
      ->check(CLI::IsMember({"normal", "high", "deadline", "urgent", "blocked"}))
      ->option_text("normal|high|deadline|urgent|blocked")
      ->group("Filters");
  command->add_flag("--finished", o.finished, "Only finished dictations")->group("Filters");
  // excludes("--finished") looks that flag up by name, so it must be added first; the pair leaves
  // CriteriaOf at most one of the two set.
  command->add_flag("--unfinished", o.unfinished, "Only unfinished dictations")->excludes("--finished")->group("Filters");
}

// The options both commands take, on `command`.
void AddRunOptions(CLI::App* command, RunOptions& o, const std::string& defaultName) {
  const std::vector<CLI::Option*> periods = AddWhatToEvaluate(command, o);
  AddWhereAndHow(command, o, defaultName);
  AddBehaviour(command, o);
  AddFilters(command, o);
  command->footer(
      "Give one period: --from with --to, --months, --years, --today, --yesterday, --last-week, --this-month or "
      "--last-month. "
      "--with-circulate and --without-circulate, --finished and --unfinished exclude each other.");
  // The callback runs once the command's options are read; the periods list is copied into it and
  // o is held by reference.
  command->callback([periods, &o] {
    // --to is not in the list, but it cannot appear without --from, so checking --from covers a
    // free period.
    const bool anyPeriod = std::any_of(periods.begin(), periods.end(), [](CLI::Option* option) { return option->count() > 0; });
    if (!anyPeriod) {
      throw CLI::RequiredError(
          "a period: --from/--to, --months, --years, --today, --yesterday, --last-week, --this-month or --last-month");
    }
    // Without --lang the process locale's language is stored as number text, the form
    // ParseLanguage reads.
    if (o.language.empty()) o.language = std::to_string(env::LanguageOfProcessLocale());
  });
}

}  // namespace

CLI::App* AddEvaluateCommand(CLI::App& app, RunOptions& o) {
  CLI::App* evaluate = app.add_subcommand("evaluate", "Evaluate the dictation logs of a period and write the report");
  AddRunOptions(evaluate, o, "EvalSB_/EvalSK_ + dates");
  // --html and --csv are evaluate's; insights adds an --html of its own with another text.
  evaluate->add_flag("--html", o.html, "Also write NAME.html: the rendered report as a page for any browser, ready to print");
  evaluate->add_flag("--csv", o.csv, "Also write NAME.csv, for spreadsheets (UTF-8, regional separators)");
  return evaluate;
}

CLI::App* AddInsightsCommand(CLI::App& app, RunOptions& o) {
  CLI::App* insights = app.add_subcommand(
      "insights", "Turnaround, open backlog and load over time of the dictations of a period, per person");
  AddRunOptions(insights, o, "InsightsSB_/InsightsSK_ + dates");
  insights->add_flag("--html", o.html, "Also write NAME.html: the tables and charts as one page, ready to print");
  insights
      ->add_option("--targets", o.targets,
                   "Turnaround targets per priority, e.g. urgent=2h,high=8h (durations such as 30m, 4h, 2d, 1d12h, "
                   "or none); the others keep theirs (default: urgent=4h,high=24h,deadline=48h,normal=72h,"
                   "blocked=none)")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // The list is applied to throwaway defaults only to learn whether it reads; the
            // returned text is the message, empty when the list is good.
            evaluation::TurnaroundTargets targets;
            return evaluation::ApplyTargetList(text, targets);
          },
          "LIST"))
      ->option_text("CLASS=DURATION,...");
  insights
      ->add_option("--compare", o.compare,
                   "Set the summary beside that of the period before (previous, the default: as many months, "
                   "years or days just before), of the same period a year earlier (year), or of none (none)")
      ->check(CLI::IsMember({"previous", "year", "none"}))
      ->option_text("previous|year|none");
  return insights;
}

evaluation::TurnaroundTargets TargetsOf(const RunOptions& o) {
  evaluation::TurnaroundTargets targets;
  // The list was checked when the options were read, so ApplyTargetList's result is not looked at
  // here; without --targets the defaults stay.
  if (!o.targets.empty()) evaluation::ApplyTargetList(o.targets, targets);
  return targets;
}

evaluation::RecordCriteria CriteriaOf(const RunOptions& o) {
  evaluation::RecordCriteria criteria;
  // Trimming makes a name typed with blanks around it filter like the bare name.
  criteria.author = platform::TrimBlanks(o.author);
  criteria.typist = platform::TrimBlanks(o.typist);
  // Only a name PriorityClassNamed knows sets a priority; otherwise criteria.priority keeps its
  // default.
  if (const auto priorityClass = evaluation::PriorityClassNamed(o.priority)) {
    criteria.priority = evaluation::PriorityClassValue(*priorityClass);
  }
  // --finished is tested first, though the two flags exclude each other, so at most one is set.
  criteria.finishedType = o.finished ? logs::dftFinished : o.unfinished ? logs::dftUnFinished : logs::dftAll;
  return criteria;
}

plugin::EvaluationPeriod PeriodOf(const RunOptions& o) {
  // The clock is read at this call, so --today, --last-week and the others name the period around
  // when PeriodOf runs, not when the options were read.
  const OleDate today = OleDate::Now();
  // The exclusions let at most one period option through, so the order of these tests picks
  // nothing; --from and --to are what is left at the end.
  if (o.today) return plugin::TodayPeriod(today);
  if (o.yesterday) return plugin::YesterdayPeriod(today);
  if (o.lastWeek) return plugin::LastWeekPeriod(today);
  if (o.thisMonth) return plugin::ThisMonthPeriod(today);
  if (o.lastMonth) return plugin::LastMonthPeriod(today);
  if (!o.months.empty()) {
    // Example: "2024-11..2025-02" gives MonthPeriod(2024, 11, 2025, 2), and a single "2024-11"
    // names the same month at both ends.
    const auto [first, last] = Range(o.months);
    const auto [startYear, startMonth] = ParseMonth(first);
    const auto [endYear, endMonth] = ParseMonth(last);
    return plugin::MonthPeriod(startYear, startMonth, endYear, endMonth);
  }
  if (!o.years.empty()) {
    const auto [first, last] = Range(o.years);
    // A single year names both ends: "2025" gives YearPeriod(2025, 2025).
    return plugin::YearPeriod(ParseYear(first), ParseYear(last));
  }
  // A date alone starts at 00:00:00, and for --to it already carries 23:59:59 before FreePeriod
  // sees it.
  plugin::EvaluationPeriod period = plugin::FreePeriod(ParseDate(o.from, false, "--from"), ParseDate(o.to, true, "--to"));
  // A --to with a time of its own keeps it.
  if (o.to.find('T') != std::string::npos) period.end = ParseDate(o.to, true, "--to");
  return period;
}

std::optional<std::pair<std::int32_t, std::int32_t>> ParseLanguage(const std::string& text) {
  // The two words come first and carry no sub-language.
  if (text == "de") return std::pair{ovpi::kGermanLanguageId, 0};
  if (text == "en") return std::pair{ovpi::kEnglishLanguageId, 0};
  // Only the languages the language files hold; a sub-language picks a variant of one.
  static const std::regex pattern(R"(([79])(?:\.(\d{1,4}))?)");
  std::smatch match;
  if (!std::regex_match(text, match, pattern)) return std::nullopt;
  // Example: "9.1" gives {9, 1} and "7" gives {7, 0}; a sub-language longer than four digits or
  // any other id fails the pattern.
  return std::pair{std::atoi(match[1].str().c_str()), match[2].matched ? std::atoi(match[2].str().c_str()) : 0};
}

}  // namespace ovr::cli
