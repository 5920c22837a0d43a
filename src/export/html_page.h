// The page "ovrolestat --html" writes: the report's own rendering through its stylesheet,
// taken apart with libxml2's HTML parser and put into a page of ours that any current browser
// shows and prints well: the report title as <title>, the heading row in <thead> (repeated on
// every printed page), names left and numbers right, print CSS, no script, no external file.
#pragma once

#include "evaluation/report_schema.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovr::exports {

struct HtmlPageContext {
  // The report's columns, in the order the stylesheet renders them; a text column is
  // left-aligned, every other right-aligned.
  std::vector<evaluation::ReportColumn> columns;
  // The "typ" of each report row that the stylesheet renders as a table row ("data", "sum"),
  // in order; the sum row is set apart. Ignored when the rendering has another number of rows.
  std::vector<std::string> rowTypes;
  std::string languageTag;  // "de", "en"; empty for none
  std::string organisation = {};  // the practice's name above the title; none when blank
};

// The page from the rendering's first table and its non-empty headings (h1 to h6): the first
// heading is the title, the others follow under it. The table's first row is the heading row;
// every cell keeps the text the stylesheet gave it. No value when the rendering has no table;
// `error` then says so.
std::optional<std::string> BuildHtmlPage(std::string_view renderedHtml, const HtmlPageContext& context,
                                         std::string& error);

}  // namespace ovr::exports
