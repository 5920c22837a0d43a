// The insights page.
#include "export/insights_page.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "export/insights_charts.h"
#include "export/insights_comparison.h"
#include "export/insights_output.h"
#include "export/insights_page_parts.h"
#include "export/insights_targets.h"
#include "export/insights_text.h"
#include "export/web_page.h"
#include "platform/date_time_text.h"

#include <functional>
#include <vector>

namespace ovr::exports {
namespace {

// Builds the turnaround section: heading, the per-person table, a note, then the chart wrapped in
// a figure with its caption. Every piece of text passes through EscapeMarkup before it enters the
// markup; the chart's own markup does not.
std::string TurnaroundSection(const evaluation::Insights& insights) {
  std::string html = "<h2>" + EscapeMarkup(env::GetText(env::kTextTurnaroundTitle)) + "</h2>";
  html += PersonPageTable(insights, TurnaroundHeadings(), TurnaroundCells);
  html += "<p class=\"note\">" + EscapeMarkup(env::GetText(env::kTextTurnaroundNote)) + "</p>";
  html += "<figure>" + TurnaroundChart(insights) + "<figcaption>" + EscapeMarkup(env::GetText(env::kTextChartCaption)) +
          "</figcaption></figure>";
  return html;
}

std::string BacklogSection(const evaluation::Insights& insights) {
  // Without a backlog the section is reduced to a single note paragraph, with no heading and no
  // table.
  if (!insights.backlogApplies) return "<p class=\"note\">" + EscapeMarkup(env::GetText(env::kTextNoBacklog)) + "</p>";
  const std::string moment = platform::FormatShortDateTime(insights.backlogMoment);
  std::string html = "<h2>" + EscapeMarkup(env::GetText(env::kTextBacklogAsOf, {moment})) + "</h2>";
  html += PersonPageTable(insights, BacklogHeadings(), BacklogCells);
  return html + "<p class=\"note\">" + EscapeMarkup(env::GetText(env::kTextPriorityLegend)) + "</p>";
}

// Builds the load section: the chart, then a table whose columns are the bucket label, all
// dictations and one per person, and whose rows are one per bucket plus a final row for dictations
// begun elsewhere.
std::string LoadSection(const evaluation::Insights& insights) {
  std::string html = "<h2>" + EscapeMarkup(LoadTitle(insights)) + "</h2>";
  html += "<figure>" + LoadChart(insights) + "</figure>";
  // One row per bucket: all dictations, then each person's.
  html += "<div class=\"wide\"><table><thead><tr>" + PageHeadingCell(LoadBucketHeading(insights), kTextClass) +
          PageHeadingCell(env::GetText(env::kTextAll), kNumberClass);
  for (const auto& person : insights.persons) html += PageHeadingCell(PersonLabel(person), kNamedNumbersClass);
  html += "</tr></thead><tbody class=\"persons\">";
  // The row lambda appends to html by reference, and `count` picks one figure from a
  // PersonInsights. This lets the bucket rows and the elsewhere row share one routine, with the
  // all column always read from insights.all.
  auto row = [&](const std::string& label, const std::function<std::int32_t(const evaluation::PersonInsights&)>& count) {
    html += "<tr>" + PageCell(label, kTextClass) + PageCell(std::to_string(count(insights.all)), kNumberClass);
    for (const auto& person : insights.persons) html += PageCell(std::to_string(count(person)), kNumberClass);
    html += "</tr>";
  };
  // The bucket count comes from bucketStarts, and each person's load is indexed by it. So every
  // load vector, insights.all's included, must hold at least bucketStarts.size() entries.
  for (std::size_t i = 0; i < insights.bucketStarts.size(); ++i) {
    row(BucketLabel(insights, i), [i](const evaluation::PersonInsights& person) { return person.load[i]; });
  }
  // The elsewhere row sits in its own tbody of class "sum", so it is styled as a summary rather
  // than as one of the bucket rows.
  html += "</tbody><tbody class=\"sum\">";
  row(env::GetText(env::kTextElsewhere), [](const evaluation::PersonInsights& person) { return person.beganElsewhere; });
  html += "</tbody></table></div>";
  return html + "<p class=\"note\">" + EscapeMarkup(env::GetText(env::kTextElsewhereNote)) + "</p>";
}

}  // namespace

// The order of the appends below sets the order of the sections on the page. The subtitle gets the
// count of all dictations, joined after a separator.
std::string BuildInsightsPage(const evaluation::Insights& insights, const InsightsHeading& heading) {
  WebPage page{heading.languageTag, heading.title, {heading.subTitle + " \xC2\xB7 " + env::GetText(env::kTextDictations) +
                                                    ": " + std::to_string(insights.all.dictations)}, {},
               heading.organisation};
  // The date-order warning comes first and appears only when DateOrderSuspect holds. It shows both
  // the swapped begin dates and the dated-in-directories counts.
  if (insights.DateOrderSuspect()) {
    page.body += "<p class=\"warning\">" +
                 EscapeMarkup(env::GetText(env::kTextDateOrder, {std::to_string(insights.swappedBeginDates),
                                                                  std::to_string(insights.datedInDirectories)})) +
                 "</p>\n";
  }
  page.body += ComparisonSection(insights) + "\n";
  page.body += TurnaroundSection(insights) + "\n";
  page.body += TargetsPageSection(insights) + "\n";
  page.body += BacklogSection(insights) + "\n";
  page.body += OverduePageSection(insights) + "\n";
  page.body += TypistOutputSection(insights) + "\n";
  // TypistLoadSection is joined straight onto the load section, with no newline, so the minutes
  // per week or month follow the load table directly.
  page.body += LoadSection(insights) + TypistLoadSection(insights) + "\n";
  return BuildWebPage(page);
}

}  // namespace ovr::exports
