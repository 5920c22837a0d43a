// The turnaround against targets and the overdue list on the insights page.
#include "export/insights_targets.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "evaluation/report_schema.h"
#include "export/insights_page_parts.h"
#include "export/insights_text.h"
#include "export/web_page.h"
#include "platform/date_time_text.h"

#include <functional>

namespace ovr::exports {
namespace {

using evaluation::Insights;
using evaluation::PersonInsights;

const char* const kDash = "\xE2\x80\x93";

// Heads a class with its title, then gives a table row per person. Within target is shown as a
// share of that person's measured dictations, or a dash for every person when the class has no
// target.
std::string ClassSection(const Insights& insights, std::size_t index) {
  const std::string title = ClassTitle(insights.targets, index);
  const bool target = insights.targets.seconds[index].has_value();
  return "<h3>" + EscapeMarkup(title) + "</h3>" +
         PersonPageTable(insights,
                     {env::GetText(env::kTextMeasured), env::GetText(env::kTextMedian),
                      env::GetText(env::kTextPercentile90), env::GetText(env::kTextWithinTarget)},
                     [&](const PersonInsights& person) -> std::vector<std::string> {
                       const evaluation::ClassTurnaround& c = person.turnaround.byClass[index];
                       const bool any = c.measured > 0;
                       // As in the delimited files, a class with nothing measured shows its count
                       // but no durations.
                       return {std::to_string(c.measured), any ? FormatHoursMinutes(c.medianSeconds) : kDash,
                               any ? FormatHoursMinutes(c.percentile90Seconds) : kDash,
                               target ? SharePercent(c.withinTarget, c.measured) : kDash};
                     });
}

}  // namespace

// Only a class that has at least one measured dictation across all persons (insights.all) gets a
// section.
std::string TargetsPageSection(const Insights& insights) {
  std::string html = "<h2>" + EscapeMarkup(env::GetText(env::kTextTargetsTitle)) + "</h2>" +
                     PageParagraph(TargetsLine(insights.targets), "targets");
  bool any = false;
  for (std::size_t i = 0; i < insights.all.turnaround.byClass.size(); ++i) {
    if (insights.all.turnaround.byClass[i].measured == 0) continue;
    any = true;
    html += ClassSection(insights, i);
  }
  // With nothing measured in any class, the page skips both the totals table and the targets note.
  if (!any) return html + PageParagraph(env::GetText(env::kTextNothingMeasured), "note");
  html += "<h3>" + EscapeMarkup(env::GetText(env::kTextAllClassesWithTarget)) + "</h3>";
  // The totals table counts the dictations that have a target and those within it. Its share is
  // taken against those with a target, not against all measured ones.
  html += PersonPageTable(
      insights, {env::GetText(env::kTextWithTarget), env::GetText(env::kTextWithinTarget), env::GetText(env::kTextShare)},
      [](const PersonInsights& person) -> std::vector<std::string> {
        const auto& t = person.turnaround;
        return {std::to_string(t.withTarget), std::to_string(t.withinTarget), SharePercent(t.withinTarget, t.withTarget)};
      });
  return html + PageParagraph(env::GetText(env::kTextTargetsNote), "note");
}

// Both branches give the heading the "overdue" id, so a link to the anchor still lands when no
// backlog applies.
std::string OverduePageSection(const Insights& insights) {
  if (!insights.backlogApplies) {
    return "<h2 id=\"overdue\">" + EscapeMarkup(env::GetText(env::kTextOverdueHeading)) + "</h2>" +
           PageParagraph(env::GetText(env::kTextNoBacklog), "note");
  }
  // The moment the backlog was taken goes into the list's title.
  const std::string moment = platform::FormatShortDateTime(insights.backlogMoment);
  // The list has an anchor of its own: "PAGE.html#overdue" opens the page at it.
  std::string html = "<h2 id=\"overdue\">" + EscapeMarkup(env::GetText(env::kTextOverdueTitle, {moment})) + "</h2>";
  // With no overdue dictation the heading stays, followed by a note in place of an empty table.
  if (insights.overdue.empty()) return html + PageParagraph(env::GetText(env::kTextNoneOverdue), "note");
  html += "<div class=\"wide\"><table class=\"overdue\"><thead><tr>";
  for (const std::int32_t id : {env::kTextDayFolder, env::kTextAuthor, env::kTextTypist, env::kTextPriority}) {
    html += PageHeadingCell(env::GetText(id), "text");
  }
  // The age heading carries the "number" class like its cells, so the column lines up as numbers.
  html += PageHeadingCell(env::GetText(env::kTextAge), "number") + PageHeadingCell(env::GetText(env::kTextLogFile), "text") +
          "</tr></thead><tbody>";
  for (const evaluation::OverdueDictation& o : insights.overdue) {
    // A missing day and a blank typist show a dash, but the author is shown as it is. The age goes
    // through FormatAge and so shows days, unlike the delimited file's hours:minutes.
    html += "<tr>" + PageCell(o.day.HasValue() ? platform::FormatShortDate(o.day) : kDash, "text") +
            PageCell(o.author, "text name") + PageCell(o.typist.empty() ? kDash : o.typist, "text name") +
            PageCell(ClassLabel(o.priorityClass), "text") + PageCell(FormatAge(o.ageSeconds), "number") +
            PageCell(o.logFile, "text name") + "</tr>";
  }
  return html + "</tbody></table></div>";
}

}  // namespace ovr::exports
