// The insights page.
#include "export/insights_page.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "export/insights_charts.h"
#include "export/insights_text.h"
#include "export/web_page.h"
#include "platform/date_time_text.h"

#include <functional>
#include <vector>

namespace ovr::exports {
namespace {

constexpr const char* kStyle = R"(
:root { color-scheme: light; }
body { margin: 2rem; color: #1f1d2e; background: #ffffff;
  font-family: "Segoe UI", "Noto Sans", "DejaVu Sans", Arial, Helvetica, sans-serif; font-size: 15px; }
h1 { margin: 0 0 0.3rem; font-size: 1.3rem; font-weight: 600; }
h2 { margin: 1.8rem 0 0.5rem; font-size: 1.1rem; font-weight: 600; }
p.subtitle { margin: 0 0 1.2rem; color: #4b4864; }
p.note { margin: 0.4rem 0; color: #4b4864; font-size: 0.85rem; max-width: 60rem; }
p.warning { margin: 0 0 1rem; padding: 0.5rem 0.75rem; max-width: 60rem; background: #fff4d6; border-left: 4px solid #c98a00; }
table { border-collapse: collapse; margin: 0.4rem 0; }
th, td { padding: 0.35rem 0.7rem; border-bottom: 1px solid #dcd7ec; }
thead th { background: #e3daf6; border-bottom: 2px solid #8c80b8; font-weight: 600; vertical-align: bottom; }
.text { text-align: left; white-space: nowrap; }
td.text { white-space: normal; overflow-wrap: anywhere; max-width: 22rem; }
.number { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
tbody.persons tr:nth-child(even) td { background: #f7f5fc; }
tbody.sum td { background: #e3daf6; border-top: 2px solid #8c80b8; border-bottom: none; font-weight: 700; }
div.wide { overflow-x: auto; }
figure { margin: 0.8rem 0; }
figcaption { color: #4b4864; font-size: 0.85rem; margin-top: 0.2rem; }
svg.chart { max-width: 100%; height: auto; font-size: 11px; fill: #1f1d2e; }
svg.chart .grid { stroke: #dcd7ec; stroke-width: 1; }
svg.chart .bar { fill: #7b6cc2; }
svg.chart .range { fill: #7b6cc2; }
svg.chart .whisker { stroke: #4b4864; stroke-width: 1.5; }
svg.chart .median { stroke: #1f1d2e; stroke-width: 2.5; }
svg.chart .all { font-weight: 700; }
@media print {
  @page { size: A4 landscape; margin: 12mm; }
  body { margin: 0; font-size: 9.5pt; }
  thead { display: table-header-group; }
  tr, figure { break-inside: avoid; }
  th, td { padding: 0.2rem 0.45rem; print-color-adjust: exact; -webkit-print-color-adjust: exact; }
  div.wide { overflow: visible; }
}
)";

std::string Cell(const std::string& text, bool number) {
  return std::string("<td class=\"") + (number ? "number" : "text") + "\">" + EscapeMarkup(text) + "</td>";
}

std::string HeadingCell(const std::string& text, bool number) {
  return std::string("<th class=\"") + (number ? "number" : "text") + "\">" + EscapeMarkup(text) + "</th>";
}

// A table of one row per person and a sum row for all, with the cells `cells` gives a row.
std::string PersonTable(const evaluation::Insights& insights, const std::vector<std::string>& numberHeadings,
                        const std::function<std::vector<std::string>(const evaluation::PersonInsights&)>& cells) {
  std::string html = "<table><thead><tr>" + HeadingCell(env::GetText(env::kTextNameHeading), false);
  for (const auto& heading : numberHeadings) html += HeadingCell(heading, true);
  html += "</tr></thead><tbody class=\"persons\">";
  auto row = [&](const std::string& name, const evaluation::PersonInsights& person) {
    html += "<tr>" + Cell(name, false);
    for (const auto& cell : cells(person)) html += Cell(cell, true);
    html += "</tr>";
  };
  for (const auto& person : insights.persons) row(PersonLabel(person), person);
  html += "</tbody><tbody class=\"sum\">";
  row(env::GetText(env::kTextAll), insights.all);
  return html + "</tbody></table>";
}

std::string TurnaroundSection(const evaluation::Insights& insights) {
  std::string html = "<h2>" + EscapeMarkup(env::GetText(env::kTextTurnaroundTitle)) + "</h2>";
  html += PersonTable(insights, TurnaroundHeadings(), TurnaroundCells);
  html += "<p class=\"note\">" + EscapeMarkup(env::GetText(env::kTextTurnaroundNote)) + "</p>";
  html += "<figure>" + TurnaroundChart(insights) + "<figcaption>" + EscapeMarkup(env::GetText(env::kTextChartCaption)) +
          "</figcaption></figure>";
  return html;
}

std::string BacklogSection(const evaluation::Insights& insights) {
  if (!insights.backlogApplies) return "<p class=\"note\">" + EscapeMarkup(env::GetText(env::kTextNoBacklog)) + "</p>";
  const std::string moment = platform::FormatShortDateTime(insights.backlogMoment);
  std::string html = "<h2>" + EscapeMarkup(env::GetText(env::kTextBacklogAsOf, {moment})) + "</h2>";
  html += PersonTable(insights, BacklogHeadings(), BacklogCells);
  return html + "<p class=\"note\">" + EscapeMarkup(env::GetText(env::kTextPriorityLegend)) + "</p>";
}

std::string LoadSection(const evaluation::Insights& insights) {
  std::string html = "<h2>" + EscapeMarkup(LoadTitle(insights)) + "</h2>";
  html += "<figure>" + LoadChart(insights) + "</figure>";
  // One row per bucket: all dictations, then each person's.
  html += "<div class=\"wide\"><table><thead><tr>" + HeadingCell(LoadBucketHeading(insights), false) +
          HeadingCell(env::GetText(env::kTextAll), true);
  for (const auto& person : insights.persons) html += HeadingCell(PersonLabel(person), true);
  html += "</tr></thead><tbody class=\"persons\">";
  auto row = [&](const std::string& label, const std::function<std::int32_t(const evaluation::PersonInsights&)>& count) {
    html += "<tr>" + Cell(label, false) + Cell(std::to_string(count(insights.all)), true);
    for (const auto& person : insights.persons) html += Cell(std::to_string(count(person)), true);
    html += "</tr>";
  };
  for (std::size_t i = 0; i < insights.bucketStarts.size(); ++i) {
    row(BucketLabel(insights, i), [i](const evaluation::PersonInsights& person) { return person.load[i]; });
  }
  html += "</tbody><tbody class=\"sum\">";
  row(env::GetText(env::kTextElsewhere), [](const evaluation::PersonInsights& person) { return person.beganElsewhere; });
  html += "</tbody></table></div>";
  return html + "<p class=\"note\">" + EscapeMarkup(env::GetText(env::kTextElsewhereNote)) + "</p>";
}

}  // namespace

std::string BuildInsightsPage(const evaluation::Insights& insights, const InsightsHeading& heading) {
  WebPage page{heading.languageTag, heading.title, {heading.subTitle + " \xC2\xB7 " + env::GetText(env::kTextDictations) +
                                                    ": " + std::to_string(insights.all.dictations)}, {}};
  if (insights.DateOrderSuspect()) {
    page.body += "<p class=\"warning\">" +
                 EscapeMarkup(env::GetText(env::kTextDateOrder, {std::to_string(insights.swappedBeginDates),
                                                                  std::to_string(insights.datedInDirectories)})) +
                 "</p>\n";
  }
  page.body += TurnaroundSection(insights) + "\n";
  page.body += BacklogSection(insights) + "\n";
  page.body += LoadSection(insights) + "\n";
  return BuildWebPage(page, kStyle);
}

}  // namespace ovr::exports
