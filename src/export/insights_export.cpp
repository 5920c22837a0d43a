// The insights as delimited text and as JSON.
#include "export/insights_export.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "evaluation/priority_class.h"
#include "evaluation/report_schema.h"
#include "export/insights_comparison.h"
#include "export/insights_output.h"
#include "export/insights_targets.h"
#include "export/insights_text.h"
#include "export/json_head.h"
#include "export/json_text.h"

namespace ovr::exports {
namespace {

using evaluation::Insights;
using evaluation::PersonInsights;

// One row of the delimited table. Its cells must stay in the order of the headings
// FormatInsightsDelimited builds, including one per priority class and one per load bucket, or
// values shift under the wrong column.
std::vector<std::string> Fields(const Insights& insights, const PersonInsights& person, const std::string& name) {
  const auto& t = person.turnaround;
  const bool measured = t.measured > 0;
  // Durations stay empty when nothing was measured, so a person without a turnaround shows blank
  // cells instead of formatted zero seconds.
  auto duration = [measured](std::int64_t seconds) {
    return measured ? FormatHoursMinutes(seconds) : std::string();
  };
  std::vector<std::string> fields = {name,
                                     std::to_string(person.dictations),
                                     std::to_string(t.measured),
                                     duration(t.medianSeconds),
                                     duration(t.percentile90Seconds),
                                     duration(t.maximumSeconds),
                                     std::to_string(t.missingDate),
                                     std::to_string(t.implausibleDate),
                                     std::to_string(t.inconsistent)};
  const auto& b = person.backlog;
  // Where the backlog does not apply, its cells are still written but empty, so every row keeps
  // the same number of columns as the headings.
  const bool backlog = insights.backlogApplies;
  fields.push_back(backlog ? std::to_string(b.Open()) : "");
  // There is one cell per entry of openByClass; the headings take one per kPriorityClasses entry,
  // so the two must have the same length.
  for (const std::int32_t count : b.openByClass) fields.push_back(backlog ? std::to_string(count) : "");
  fields.push_back(backlog ? std::to_string(b.openOther) : "");
  // The oldest age is empty both without a backlog and where no age is known.
  fields.push_back(backlog && b.oldestAgeSeconds ? FormatHoursMinutes(*b.oldestAgeSeconds) : "");
  fields.push_back(std::to_string(person.beganElsewhere));
  // There is one count per load entry; the headings take one per bucketStarts entry, so both must
  // be equally long.
  for (const std::int32_t count : person.load) fields.push_back(std::to_string(count));
  for (auto& field : TargetFields(insights, person)) fields.push_back(std::move(field));
  return fields;
}

std::string LoadPer(evaluation::LoadBucket bucket) {
  switch (bucket) {
    case evaluation::LoadBucket::Day: return "day";
    case evaluation::LoadBucket::Week: return "week";
    case evaluation::LoadBucket::Month: return "month";
  }
  // A value outside the three named buckets is reported as "day".
  return "day";
}

// An unknown duration becomes JSON null instead of 0.
std::string Seconds(bool known, std::int64_t seconds) { return known ? std::to_string(seconds) : "null"; }

std::string PersonJson(const Insights& insights, const PersonInsights& person, const std::string& name,
                       std::size_t indent) {
  const auto& t = person.turnaround;
  const bool measured = t.measured > 0;
  std::vector<JsonMember> members;
  // The name is left out only for insights.all passed with an empty name; a person whose
  // description is empty still gets "name": "". The check compares addresses, so only the very
  // object insights.all qualifies.
  if (!name.empty() || &person != &insights.all) members.push_back({"name", JsonString(name)});
  members.push_back({"dictations", std::to_string(person.dictations)});
  members.push_back({"finished", std::to_string(person.finished)});
  members.push_back({"finishedSeconds", std::to_string(person.finishedSeconds)});
  // The three durations are null while measured is 0; the counts of undated, implausible and
  // inconsistent dictations are always written.
  members.push_back({"turnaround", JsonInlineObject({{"measured", std::to_string(t.measured)},
                                                     {"medianSeconds", Seconds(measured, t.medianSeconds)},
                                                     {"percentile90Seconds", Seconds(measured, t.percentile90Seconds)},
                                                     {"longestSeconds", Seconds(measured, t.maximumSeconds)},
                                                     {"noDate", std::to_string(t.missingDate)},
                                                     {"implausibleDate", std::to_string(t.implausibleDate)},
                                                     {"inconsistent", std::to_string(t.inconsistent)}})});
  if (insights.backlogApplies) {
    const auto& b = person.backlog;
    std::vector<JsonMember> backlog = {{"open", std::to_string(b.Open())}};
    for (std::size_t i = 0; i < b.openByClass.size(); ++i) {
      // Keys come from kPriorityClasses at the same index as openByClass, so the two must list the
      // classes in the same order.
      backlog.push_back({evaluation::PriorityClassName(evaluation::kPriorityClasses[i]), std::to_string(b.openByClass[i])});
    }
    backlog.push_back({"other", std::to_string(b.openOther)});
    // value_or(0) only supplies a number that Seconds ignores; without an age it prints null.
    backlog.push_back({"oldestAgeSeconds", Seconds(b.oldestAgeSeconds.has_value(), b.oldestAgeSeconds.value_or(0))});
    members.push_back({"backlog", JsonInlineObject(backlog)});
  } else {
    members.push_back({"backlog", "null"});
  }
  std::string load = "[";
  for (std::size_t i = 0; i < person.load.size(); ++i) load += (i > 0 ? ", " : "") + std::to_string(person.load[i]);
  members.push_back({"load", load + "]"});
  members.push_back({"begunElsewhere", std::to_string(person.beganElsewhere)});
  // Targets are indented two further, since they nest inside this person's object.
  members.push_back({"targets", TargetsJson(insights, person, indent + 2)});
  return JsonObject(members, indent);
}

}  // namespace

std::string FormatInsightsDelimited(const Insights& insights, const DelimitedStyle& style) {
  std::vector<std::string> headings = {env::GetText(env::kTextNameHeading), env::GetText(env::kTextDictations)};
  for (auto& heading : TurnaroundHeadings()) headings.push_back(std::move(heading));
  headings.push_back(env::GetText(env::kTextOpen));
  for (const auto priorityClass : evaluation::kPriorityClasses) {
    headings.push_back(evaluation::ColumnHeading(evaluation::PriorityColumnOf(priorityClass)));
  }
  headings.push_back(env::GetText(env::kTextOtherPriorityHeading));
  headings.push_back(env::GetText(env::kTextOldestFor));
  headings.push_back(env::GetText(env::kTextElsewhere));
  for (std::size_t i = 0; i < insights.bucketStarts.size(); ++i) headings.push_back(BucketLabel(insights, i));
  for (auto& heading : TargetColumnHeadings()) headings.push_back(std::move(heading));

  // The UTF-8 byte order mark goes first, and only when the style asks for it.
  std::string text = style.byteOrderMark ? "\xEF\xBB\xBF" : "";
  text += DelimitedLine(headings, style);
  for (const auto& person : insights.persons) {
    // Person rows come in the order of insights.persons, then the row for all under the localized
    // word, then the overdue, comparison and typist blocks in that order.
    text += DelimitedLine(Fields(insights, person, GuardedName(person.description, style)), style);
  }
  text += DelimitedLine(Fields(insights, insights.all, env::GetText(env::kTextAll)), style);
  return text + OverdueDelimited(insights, style) + ComparisonDelimited(insights, style) +
         TypistOutputDelimited(insights, style);
}

std::string FormatInsightsJson(const Insights& insights, const std::string& title, const std::string& subTitle) {
  std::string buckets = "[";
  for (std::size_t i = 0; i < insights.bucketStarts.size(); ++i) {
    buckets += (i > 0 ? ", " : "") + JsonString(IsoDate(insights.bucketStarts[i]));
  }
  buckets += "]";
  std::string persons = "[";
  for (std::size_t i = 0; i < insights.persons.size(); ++i) {
    persons += (i > 0 ? ", " : "") + PersonJson(insights, insights.persons[i], insights.persons[i].description, 2);
  }
  persons += "]";
  std::vector<JsonMember> members = JsonHead(title, subTitle, insights.evaluationType, insights.from, insights.to);
  // backlogAsOf is null exactly when every person's backlog object is null.
  members.push_back({"backlogAsOf", insights.backlogApplies ? JsonDateTime(insights.backlogMoment) : "null"});
  members.push_back({"loadPer", JsonString(LoadPer(insights.bucket))});
  members.push_back({"loadStarts", buckets});
  members.push_back({"persons", persons});
  // The all object is given an empty name, so PersonJson leaves out its name member.
  members.push_back({"all", PersonJson(insights, insights.all, "", 2)});
  // The targets' members are spliced in at the top level rather than nested in one object.
  for (auto& member : TargetsDocumentJson(insights)) members.push_back(std::move(member));
  members.push_back({"typists", TypistsJson(insights, 2)});
  members.push_back({"comparison", ComparisonJson(insights, 2)});
  // The document's object starts at indent 0 and ends with a newline.
  return JsonObject(members, 0) + "\n";
}

}  // namespace ovr::exports
