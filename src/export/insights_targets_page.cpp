// The turnaround against targets and the overdue list on the insights page.
#include "export/insights_targets.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "evaluation/report_schema.h"
#include "export/insights_text.h"
#include "export/web_page.h"
#include "platform/date_time_text.h"

#include <functional>

namespace ovr::exports {
namespace {

using evaluation::Insights;
using evaluation::PersonInsights;

const char* const kDash = "\xE2\x80\x93";

std::string Cell(const std::string& text, const char* cssClass) {
  return std::string("<td class=\"") + cssClass + "\">" + EscapeMarkup(text) + "</td>";
}

std::string HeadingCell(const std::string& text, const char* cssClass) {
  return std::string("<th class=\"") + cssClass + "\">" + EscapeMarkup(text) + "</th>";
}

std::string Paragraph(const std::string& text, const char* cssClass) {
  return std::string("<p class=\"") + cssClass + "\">" + EscapeMarkup(text) + "</p>";
}

std::string PersonTable(const Insights& insights, const std::vector<std::string>& headings,
                        const std::function<std::vector<std::string>(const PersonInsights&)>& cells) {
  std::string html = "<table><thead><tr>" + HeadingCell(env::GetText(env::kTextNameHeading), "text");
  for (const auto& heading : headings) html += HeadingCell(heading, "number");
  html += "</tr></thead><tbody class=\"persons\">";
  auto row = [&](const std::string& name, const PersonInsights& person) {
    html += "<tr>" + Cell(name, "text name");
    for (const auto& cell : cells(person)) html += Cell(cell, "number");
    html += "</tr>";
  };
  for (const auto& person : insights.persons) row(PersonLabel(person), person);
  html += "</tbody><tbody class=\"sum\">";
  row(env::GetText(env::kTextAll), insights.all);
  return html + "</tbody></table>";
}

std::string ClassLabel(evaluation::PriorityClass priorityClass) {
  return evaluation::ColumnHeading(evaluation::PriorityColumnOf(priorityClass));
}

std::string ClassSection(const Insights& insights, std::size_t index) {
  const std::string title = ClassTitle(insights.targets, index);
  const bool target = insights.targets.seconds[index].has_value();
  return "<h3>" + EscapeMarkup(title) + "</h3>" +
         PersonTable(insights,
                     {env::GetText(env::kTextMeasured), env::GetText(env::kTextMedian),
                      env::GetText(env::kTextPercentile90), env::GetText(env::kTextWithinTarget)},
                     [&](const PersonInsights& person) -> std::vector<std::string> {
                       const evaluation::ClassTurnaround& c = person.turnaround.byClass[index];
                       const bool any = c.measured > 0;
                       return {std::to_string(c.measured), any ? FormatHoursMinutes(c.medianSeconds) : kDash,
                               any ? FormatHoursMinutes(c.percentile90Seconds) : kDash,
                               target ? SharePercent(c.withinTarget, c.measured) : kDash};
                     });
}

}  // namespace

std::string TargetsPageSection(const Insights& insights) {
  std::string html = "<h2>" + EscapeMarkup(env::GetText(env::kTextTargetsTitle)) + "</h2>" +
                     Paragraph(TargetsLine(insights.targets), "targets");
  bool any = false;
  for (std::size_t i = 0; i < insights.all.turnaround.byClass.size(); ++i) {
    if (insights.all.turnaround.byClass[i].measured == 0) continue;
    any = true;
    html += ClassSection(insights, i);
  }
  if (!any) return html + Paragraph(env::GetText(env::kTextNothingMeasured), "note");
  html += "<h3>" + EscapeMarkup(env::GetText(env::kTextAllClassesWithTarget)) + "</h3>";
  html += PersonTable(
      insights, {env::GetText(env::kTextWithTarget), env::GetText(env::kTextWithinTarget), env::GetText(env::kTextShare)},
      [](const PersonInsights& person) -> std::vector<std::string> {
        const auto& t = person.turnaround;
        return {std::to_string(t.withTarget), std::to_string(t.withinTarget), SharePercent(t.withinTarget, t.withTarget)};
      });
  return html + Paragraph(env::GetText(env::kTextTargetsNote), "note");
}

std::string OverduePageSection(const Insights& insights) {
  if (!insights.backlogApplies) {
    return "<h2 id=\"overdue\">" + EscapeMarkup(env::GetText(env::kTextOverdueHeading)) + "</h2>" +
           Paragraph(env::GetText(env::kTextNoBacklog), "note");
  }
  const std::string moment = platform::FormatShortDateTime(insights.backlogMoment);
  // The list has an anchor of its own: "PAGE.html#overdue" opens the page at it.
  std::string html = "<h2 id=\"overdue\">" + EscapeMarkup(env::GetText(env::kTextOverdueTitle, {moment})) + "</h2>";
  if (insights.overdue.empty()) return html + Paragraph(env::GetText(env::kTextNoneOverdue), "note");
  html += "<div class=\"wide\"><table class=\"overdue\"><thead><tr>";
  for (const std::int32_t id : {env::kTextDayFolder, env::kTextAuthor, env::kTextTypist, env::kTextPriority}) {
    html += HeadingCell(env::GetText(id), "text");
  }
  html += HeadingCell(env::GetText(env::kTextAge), "number") + HeadingCell(env::GetText(env::kTextLogFile), "text") +
          "</tr></thead><tbody>";
  for (const evaluation::OverdueDictation& o : insights.overdue) {
    html += "<tr>" + Cell(o.day.HasValue() ? platform::FormatShortDate(o.day) : kDash, "text") +
            Cell(o.author, "text name") + Cell(o.typist.empty() ? kDash : o.typist, "text name") +
            Cell(ClassLabel(o.priorityClass), "text") + Cell(FormatAge(o.ageSeconds), "number") +
            Cell(o.logFile, "text name") + "</tr>";
  }
  return html + "</tbody></table></div>";
}

}  // namespace ovr::exports
