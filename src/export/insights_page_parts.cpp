// The pieces of the insights page's sections.
#include "export/insights_page_parts.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "export/insights_text.h"
#include "export/web_page.h"

namespace ovr::exports {

// Only the text is escaped; cssClass is inserted as given, so it must already be valid inside an
// attribute, as the k…Class constants are.
std::string PageCell(const std::string& text, const char* cssClass) {
  return std::string("<td class=\"") + cssClass + "\">" + EscapeMarkup(text) + "</td>";
}

std::string PageHeadingCell(const std::string& text, const char* cssClass) {
  return std::string("<th class=\"") + cssClass + "\">" + EscapeMarkup(text) + "</th>";
}

std::string PageParagraph(const std::string& text, const char* cssClass) {
  return std::string("<p class=\"") + cssClass + "\">" + EscapeMarkup(text) + "</p>";
}

// Rows come per person in insights.persons order, then the all row in a separate "sum" tbody. For
// example, three persons give three striped rows and one sum row. `cells` should return as many
// entries as numberHeadings, or the columns drift.
std::string PersonPageTable(const evaluation::Insights& insights, const std::vector<std::string>& numberHeadings,
                            const std::function<std::vector<std::string>(const evaluation::PersonInsights&)>& cells) {
  std::string html = "<table><thead><tr>" + PageHeadingCell(env::GetText(env::kTextNameHeading), kTextClass);
  for (const auto& heading : numberHeadings) html += PageHeadingCell(heading, kNumberClass);
  html += "</tr></thead><tbody class=\"persons\">";
  auto row = [&](const std::string& name, const evaluation::PersonInsights& person) {
    html += "<tr>" + PageCell(name, kNameClass);
    for (const auto& cell : cells(person)) html += PageCell(cell, kNumberClass);
    html += "</tr>";
  };
  for (const auto& person : insights.persons) row(PersonLabel(person), person);
  html += "</tbody><tbody class=\"sum\">";
  row(env::GetText(env::kTextAll), insights.all);
  return html + "</tbody></table>";
}

std::string RowsPageTable(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& rows,
                          const char* firstClass) {
  std::string html = "<table><thead><tr>";
  // The first heading gets the text class and every later one the number class.
  for (std::size_t i = 0; i < headings.size(); ++i) html += PageHeadingCell(headings[i], i == 0 ? kTextClass : kNumberClass);
  html += "</tr></thead><tbody class=\"persons\">";
  for (const auto& row : rows) {
    html += "<tr>";
    // Each row's first cell takes firstClass and the rest are numbers. A row's length is not
    // checked against the headings.
    for (std::size_t i = 0; i < row.size(); ++i) html += PageCell(row[i], i == 0 ? firstClass : kNumberClass);
    html += "</tr>";
  }
  return html + "</tbody></table>";
}

}  // namespace ovr::exports
