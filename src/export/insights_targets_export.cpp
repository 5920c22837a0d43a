// The turnaround against targets and the overdue list in the delimited files and in JSON.
#include "export/insights_targets.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "evaluation/report_schema.h"
#include "export/insights_text.h"
#include "platform/date_time_text.h"

namespace ovr::exports {
namespace {

using evaluation::Insights;
using evaluation::PersonInsights;

// Gives "null" for a figure that is not known, so a JSON reader sees that it is absent and does
// not read it as zero.
std::string Number(bool known, std::int64_t value) { return known ? std::to_string(value) : "null"; }

}  // namespace

// Four headings for each class, in the order of kPriorityClasses, then the two totals.
// TargetFields writes its fields in this same order, so the two must change together.
std::vector<std::string> TargetColumnHeadings() {
  std::vector<std::string> headings;
  for (const auto priorityClass : evaluation::kPriorityClasses) {
    const std::string label = evaluation::ColumnHeading(evaluation::PriorityColumnOf(priorityClass));
    // Each heading joins the class's column label and one figure through kTextClassFigure.
    for (const std::int32_t id : {env::kTextMeasured, env::kTextMedian, env::kTextPercentile90, env::kTextWithinTarget}) {
      headings.push_back(env::GetText(env::kTextClassFigure, {label, env::GetText(id)}));
    }
  }
  headings.push_back(env::GetText(env::kTextWithTarget));
  headings.push_back(env::GetText(env::kTextWithinTarget));
  return headings;
}

// Durations as hours:minutes, empty where nothing was measured; within target empty for a
// class without a target.
std::vector<std::string> TargetFields(const Insights& insights, const PersonInsights& person) {
  std::vector<std::string> fields;
  const auto& t = person.turnaround;
  for (std::size_t i = 0; i < t.byClass.size(); ++i) {
    const evaluation::ClassTurnaround& c = t.byClass[i];
    // With nothing measured, the median and 90th percentile mean nothing, so their fields stay
    // empty while the count still shows 0.
    const bool any = c.measured > 0;
    fields.push_back(std::to_string(c.measured));
    fields.push_back(any ? FormatHoursMinutes(c.medianSeconds) : std::string());
    fields.push_back(any ? FormatHoursMinutes(c.percentile90Seconds) : std::string());
    // This takes targets.seconds by the same index as byClass, so both must hold the classes in
    // the same order. An empty field tells "no target" apart from a target that none met.
    fields.push_back(insights.targets.seconds[i] ? std::to_string(c.withinTarget) : std::string());
  }
  fields.push_back(std::to_string(t.withTarget));
  fields.push_back(std::to_string(t.withinTarget));
  return fields;
}

std::string OverdueDelimited(const Insights& insights, const DelimitedStyle& style) {
  // With no backlog the result is empty, so a caller that appends it adds nothing, not even the
  // headings.
  if (!insights.backlogApplies) return {};
  std::vector<std::string> headings;
  for (const std::int32_t id : {env::kTextDayFolder, env::kTextAuthor, env::kTextTypist, env::kTextPriority,
                                env::kTextAge, env::kTextLogFile}) {
    headings.push_back(env::GetText(id));
  }
  // The text opens with a line end. After text that ends with one, as DelimitedLine's output does,
  // this leaves an empty line before the overdue headings.
  std::string text = style.lineEnd + DelimitedLine(headings, style);
  for (const evaluation::OverdueDictation& o : insights.overdue) {
    // As people read them, as the load's days and the priorities' columns are headed.
    text += DelimitedLine({o.day.HasValue() ? platform::FormatShortDate(o.day) : std::string(),
                           GuardedName(o.author, style), GuardedName(o.typist, style), ClassLabel(o.priorityClass),
                           FormatHoursMinutes(o.ageSeconds), GuardedName(o.logFile, style)},
                          style);
  }
  return text;
}

// The two totals come first. After them comes one inline object per class, named by
// kPriorityClasses[i], so byClass must be in that order and no longer than it.
std::string TargetsJson(const Insights& insights, const PersonInsights& person, std::size_t indent) {
  const auto& t = person.turnaround;
  std::vector<JsonMember> members = {{"withTarget", std::to_string(t.withTarget)},
                                     {"withinTarget", std::to_string(t.withinTarget)}};
  for (std::size_t i = 0; i < t.byClass.size(); ++i) {
    const evaluation::ClassTurnaround& c = t.byClass[i];
    const bool any = c.measured > 0;
    members.push_back({evaluation::PriorityClassName(evaluation::kPriorityClasses[i]),
                       JsonInlineObject({{"measured", std::to_string(c.measured)},
                                         {"medianSeconds", Number(any, c.medianSeconds)},
                                         {"percentile90Seconds", Number(any, c.percentile90Seconds)},
                                         {"withinTarget", Number(insights.targets.seconds[i].has_value(), c.withinTarget)}})});
  }
  return JsonObject(members, indent);
}

// The class targets come first, then the overdue list, as two members of the caller's document.
std::vector<JsonMember> TargetsDocumentJson(const Insights& insights) {
  std::vector<JsonMember> targets;
  for (std::size_t i = 0; i < insights.targets.seconds.size(); ++i) {
    const auto& seconds = insights.targets.seconds[i];
    // value_or(0) only gives Number a value, and Number ignores it when there is no target. Such a
    // class gets null.
    targets.push_back({evaluation::PriorityClassName(evaluation::kPriorityClasses[i]), Number(seconds.has_value(), seconds.value_or(0))});
  }
  // Without a backlog the list is null. This tells it apart from "[]", which means a backlog with
  // nothing overdue.
  std::string overdue = "null";
  if (insights.backlogApplies) {
    overdue = "[";
    for (std::size_t i = 0; i < insights.overdue.size(); ++i) {
      const evaluation::OverdueDictation& o = insights.overdue[i];
      // Each dictation gets a line of its own at four blanks. Two dictations give "[\n    {…},\n
      // {…}\n  ]", and none give "[]".
      overdue += (i > 0 ? ",\n    " : "\n    ") +
                 JsonInlineObject({{"day", o.day.HasValue() ? JsonString(IsoDate(o.day)) : "null"},
                                   {"author", JsonString(o.author)},
                                   {"typist", JsonString(o.typist)},
                                   {"priority", JsonString(evaluation::PriorityClassName(o.priorityClass))},
                                   {"ageSeconds", std::to_string(o.ageSeconds)},
                                   {"logFile", JsonString(o.logFile)}});
    }
    // The closing bracket goes on its own line at two blanks only when something was listed.
    overdue += insights.overdue.empty() ? "]" : "\n  ]";
  }
  return {{"targetSeconds", JsonInlineObject(targets)}, {"overdue", overdue}};
}

}  // namespace ovr::exports
