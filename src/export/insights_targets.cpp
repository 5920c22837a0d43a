// The turnaround against targets and the overdue list as text, and on the terminal.
#include "export/insights_targets.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "evaluation/report_schema.h"
#include "export/insights_table.h"
#include "export/insights_text.h"
#include "export/text_table.h"
#include "platform/date_time_text.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace ovr::exports {
namespace {

using evaluation::Insights;
using evaluation::PersonInsights;

// The placeholder shown wherever a figure has no value.
const char* const kDash = "\xE2\x80\x93";

// The figures of class `index` of a person: measured, median, 90th percentile, within target.
std::vector<std::string> ClassCells(const Insights& insights, const PersonInsights& person, std::size_t index) {
  // Median and 90th percentile appear only when the class has a measured dictation. The
  // within-target share appears only when the class has a target. The measured count is always
  // shown, even when it is 0.
  const evaluation::ClassTurnaround& c = person.turnaround.byClass[index];
  const bool any = c.measured > 0;
  const bool target = insights.targets.seconds[index].has_value();
  return {std::to_string(c.measured), any ? FormatHoursMinutes(c.medianSeconds) : kDash,
          any ? FormatHoursMinutes(c.percentile90Seconds) : kDash,
          target ? SharePercent(c.withinTarget, c.measured) : kDash};
}

// The four headings and four short headings match the four cells ClassCells returns, in the same
// order. The short list adds the name heading in front.
std::string ClassTable(const Insights& insights, std::size_t index, std::optional<std::size_t> width) {
  TextTable table = PersonTextTable(
      insights,
      {env::GetText(env::kTextMeasured), env::GetText(env::kTextMedian), env::GetText(env::kTextPercentile90),
       env::GetText(env::kTextWithinTarget)},
      [&](const PersonInsights& person) { return ClassCells(insights, person, index); });
  table.shortHeadings = {env::GetText(env::kTextNameHeading), env::GetText(env::kTextMeasuredShort),
                         env::GetText(env::kTextMedianShort), env::GetText(env::kTextPercentile90Short),
                         env::GetText(env::kTextWithinTargetShort)};
  table.legend = env::GetText(env::kTextTargetsLegend);
  const std::string title = ClassTitle(insights.targets, index);
  // The class title is followed directly by its table, with no blank line between them.
  return WrappedText(title, width) + RenderTextTable(table, width);
}

// Counts dictations with a target and those within it. SharePercent gives the placeholder when no
// dictation had a target.
std::vector<std::string> OverallCells(const PersonInsights& person) {
  const auto& t = person.turnaround;
  return {std::to_string(t.withTarget), std::to_string(t.withinTarget), SharePercent(t.withinTarget, t.withTarget)};
}

}  // namespace

// Maps the class to its priority report column and uses that column's heading as the label.
std::string ClassLabel(evaluation::PriorityClass priorityClass) {
  return evaluation::ColumnHeading(evaluation::PriorityColumnOf(priorityClass));
}

// `index` indexes both kPriorityClasses and targets.seconds, so it must be valid in both.
std::string ClassTitle(const evaluation::TurnaroundTargets& targets, std::size_t index) {
  const std::string label = ClassLabel(evaluation::kPriorityClasses[index]);
  const auto& target = targets.seconds[index];
  return target ? env::GetText(env::kTextClassAgainstTarget, {label, FormatHoursMinutes(*target)})
                : env::GetText(env::kTextClassWithoutTarget, {label});
}

std::string FormatTarget(const std::optional<std::int64_t>& seconds) {
  return seconds ? FormatHoursMinutes(*seconds) : env::GetText(env::kTextNoTarget);
}

// Joins "label target" pairs with ", " in the order of targets.seconds. Each entry is labelled by
// kPriorityClasses at the same index, so that array must be at least as long.
std::string TargetsLine(const evaluation::TurnaroundTargets& targets) {
  std::string list;
  for (std::size_t i = 0; i < targets.seconds.size(); ++i) {
    if (i > 0) list += ", ";
    list += ClassLabel(evaluation::kPriorityClasses[i]) + " " + FormatTarget(targets.seconds[i]);
  }
  return env::GetText(env::kTextTargetsLine, {list});
}

// ShareBasisPoints yields no value in the case the header describes as a whole of 0, and the
// placeholder is then shown.
std::string SharePercent(std::int32_t part, std::int32_t whole) {
  const auto basisPoints = evaluation::ShareBasisPoints(part, whole);
  return basisPoints ? FormatShare(*basisPoints) : kDash;
}

// A class gets a table only if some dictation of all persons was measured in it. The table then
// lists every person, including those with 0 measured in it. If no class has one, only a note
// follows and the overall table is left out.
std::string TargetsText(const Insights& insights, std::optional<std::size_t> width) {
  std::string text = WrappedText(env::GetText(env::kTextTargetsTitle), width) +
                     WrappedText(TargetsLine(insights.targets), width) + "\n";
  bool any = false;
  for (std::size_t i = 0; i < insights.all.turnaround.byClass.size(); ++i) {
    if (insights.all.turnaround.byClass[i].measured == 0) continue;
    any = true;
    text += ClassTable(insights, i, width) + "\n";
  }
  if (!any) return text + WrappedText(env::GetText(env::kTextNothingMeasured), width);
  const TextTable overall = PersonTextTable(
      insights, {env::GetText(env::kTextWithTarget), env::GetText(env::kTextWithinTarget), env::GetText(env::kTextShare)},
      OverallCells);
  return text + WrappedText(env::GetText(env::kTextAllClassesWithTarget), width) + RenderTextTable(overall, width) +
         WrappedText(env::GetText(env::kTextTargetsNote), width);
}

// Without a backlog: the plain overdue heading and the no-backlog note. With a backlog but nothing
// overdue: the dated title and a none line. Otherwise the table shows at most
// kOverdueShownOnTerminal rows.
std::string OverdueText(const Insights& insights, std::optional<std::size_t> width) {
  if (!insights.backlogApplies) {
    return WrappedText(env::GetText(env::kTextOverdueHeading), width) +
           WrappedText(env::GetText(env::kTextNoBacklog), width);
  }
  const std::string moment = platform::FormatShortDateTime(insights.backlogMoment);
  std::string text = WrappedText(env::GetText(env::kTextOverdueTitle, {moment}), width);
  if (insights.overdue.empty()) return text + WrappedText(env::GetText(env::kTextNoneOverdue), width);
  TextTable table;
  table.headings = {env::GetText(env::kTextDayFolder), env::GetText(env::kTextAuthor), env::GetText(env::kTextTypist),
                    env::GetText(env::kTextPriority),  env::GetText(env::kTextAge),    env::GetText(env::kTextLogFile)};
  // Six alignment flags for the six headings; only the age column is right-aligned.
  table.rightAligned = {false, false, false, false, true, false};
  table.namesColumn = 5;
  const std::size_t shown = std::min(insights.overdue.size(), kOverdueShownOnTerminal);
  for (std::size_t i = 0; i < shown; ++i) {
    const evaluation::OverdueDictation& o = insights.overdue[i];
    // A dictation without a day, or without a typist, shows the placeholder in that cell.
    table.rows.push_back({o.day.HasValue() ? platform::FormatShortDate(o.day) : kDash, o.author,
                          o.typist.empty() ? kDash : o.typist, PriorityClassLetter(o.priorityClass), FormatAge(o.ageSeconds),
                          o.logFile});
  }
  text += RenderTextTable(table, width);
  // The rest are counted rather than listed: 27 overdue dictations give 20 rows and a line for the
  // remaining 7.
  if (shown < insights.overdue.size()) {
    text += WrappedText(env::GetText(env::kTextMoreOverdue, {std::to_string(insights.overdue.size() - shown)}), width);
  }
  return text + WrappedText(env::GetText(env::kTextPriorityLegend), width);
}

}  // namespace ovr::exports
