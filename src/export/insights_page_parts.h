// The pieces every section of the insights page is built of: cells and paragraphs with the
// stylesheet's classes, and the table of one row per person with a sum row for all.
#pragma once

#include "evaluation/insights.h"

#include <functional>
#include <string>
#include <vector>

namespace ovr::exports {

// The classes of the stylesheet: a name is isolated and breaks between its words.
inline constexpr const char* kTextClass = "text";
inline constexpr const char* kNameClass = "text name";
inline constexpr const char* kNumberClass = "number";
inline constexpr const char* kNamedNumbersClass = "number name";

// "<td class=…>", "<th class=…>", "<p class=…>" around the text, escaped.
std::string PageCell(const std::string& text, const char* cssClass);
std::string PageHeadingCell(const std::string& text, const char* cssClass);
std::string PageParagraph(const std::string& text, const char* cssClass);

// A table of one row per person and a sum row for all: the name, then the cells `cells` gives
// a person, under `numberHeadings`.
std::string PersonPageTable(const evaluation::Insights& insights, const std::vector<std::string>& numberHeadings,
                            const std::function<std::vector<std::string>(const evaluation::PersonInsights&)>& cells);

// A table of the rows given under `headings`: the first cell of a row of class `firstClass`,
// the others numbers; rows striped as the persons' are.
std::string RowsPageTable(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& rows,
                          const char* firstClass);

}  // namespace ovr::exports
