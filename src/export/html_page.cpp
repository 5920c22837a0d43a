// The HTML page around the report's rendering.
#include "export/html_page.h"

#include "export/web_page.h"

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/tree.h>

#include <climits>
#include <memory>

namespace ovr::exports {
namespace {

// Lets a unique_ptr own a libxml2 document and free it with xmlFreeDoc.
struct DocumentDeleter {
  void operator()(xmlDoc* document) const noexcept { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, DocumentDeleter>;

// Names compare without regard to case, so "TABLE" and "TD" as the stylesheet writes them match as
// well.
bool IsElement(const xmlNode* node, const char* name) {
  return node != nullptr && node->type == XML_ELEMENT_NODE && xmlStrcasecmp(node->name, BAD_CAST name) == 0;
}

bool IsHeading(const xmlNode* node) {
  for (const char* name : {"h1", "h2", "h3", "h4", "h5", "h6"}) {
    if (IsElement(node, name)) return true;
  }
  return false;
}

// Gives the text of the node and all its descendants joined together; no content gives an empty
// string.
std::string TextOf(const xmlNode* node) {
  xmlChar* content = xmlNodeGetContent(node);
  std::string text = content == nullptr ? std::string() : reinterpret_cast<const char*>(content);
  xmlFree(content);
  return text;
}

// Only spaces, tabs, CR and LF count as blank, and an empty text is blank.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// What the page takes from the rendering.
struct Rendering {
  const xmlNode* table = nullptr;
  std::vector<std::string> headings;
};

// Walks the node and its following siblings depth first. Headings are not searched inside. Only
// the first table is kept, but the walk still goes into it, so a heading inside a table is
// collected as well.
void Collect(const xmlNode* node, Rendering& rendering) {
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (IsHeading(node)) {
      if (std::string text = TextOf(node); !IsBlank(text)) rendering.headings.push_back(std::move(text));
      continue;
    }
    if (IsElement(node, "table") && rendering.table == nullptr) rendering.table = node;
    Collect(node->children, rendering);
  }
}

// The rows of a table, its own only (not those of a table inside a cell), in order.
void CollectRows(const xmlNode* node, std::vector<const xmlNode*>& rows) {
  for (; node != nullptr; node = node->next) {
    if (IsElement(node, "tr")) {
      rows.push_back(node);
    } else if (node->type == XML_ELEMENT_NODE && !IsElement(node, "table")) {
      CollectRows(node->children, rows);
    }
  }
}

// Takes only the row's direct td and th children, in order.
std::vector<std::string> CellTexts(const xmlNode* row) {
  std::vector<std::string> cells;
  for (const xmlNode* cell = row->children; cell != nullptr; cell = cell->next) {
    if (IsElement(cell, "td") || IsElement(cell, "th")) cells.push_back(TextOf(cell));
  }
  return cells;
}

// An empty text gives an element with no content; xmlNewTextChild escapes any text it is given.
xmlNode* Add(xmlNode* parent, const char* name, const std::string& text = {}) {
  return xmlNewTextChild(parent, nullptr, BAD_CAST name, text.empty() ? nullptr : BAD_CAST text.c_str());
}

void SetClass(xmlNode* node, const char* name) { xmlNewProp(node, BAD_CAST "class", BAD_CAST name); }

// The report's one text column holds the names.
const char* AlignmentClass(const HtmlPageContext& context, std::size_t column, bool heading) {
  if (column >= context.columns.size() || !context.columns[column].isText) return "number";
  return heading ? "text" : "text name";
}

void AddRow(xmlNode* group, const std::vector<std::string>& cells, const HtmlPageContext& context, bool heading) {
  xmlNode* row = Add(group, "tr");
  for (std::size_t c = 0; c < cells.size(); ++c) {
    xmlNode* cell = Add(row, heading ? "th" : "td", cells[c]);
    SetClass(cell, AlignmentClass(context, c, heading));
    if (heading) xmlNewProp(cell, BAD_CAST "scope", BAD_CAST "col");
  }
}

// Builds the new table as the root of `page`; the rendering's nodes are only read.
xmlNode* BuildTable(xmlDoc* page, const std::vector<const xmlNode*>& rows, const HtmlPageContext& context) {
  xmlNode* table = xmlNewDocNode(page, nullptr, BAD_CAST "table", nullptr);
  xmlDocSetRootElement(page, table);
  SetClass(table, "report");
  if (rows.empty()) return table;
  // The rendering's first row becomes the single heading row.
  AddRow(Add(table, "thead"), CellTexts(rows.front()), context, true);
  // Row types apply only when there is one for each body row: 3 persons and a sum make 5 rows and
  // need 4 types. Otherwise every row goes into one persons body.
  const bool typed = context.rowTypes.size() == rows.size() - 1;
  // The persons in one body, the sum in one of its own; a change of kind starts a new body.
  xmlNode* group = nullptr;
  bool groupIsSum = false;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const bool sum = typed && context.rowTypes[r - 1] == evaluation::kSumRow;
    // A new body starts at the first row and at every change between person rows and the sum row.
    if (group == nullptr || sum != groupIsSum) {
      group = Add(table, "tbody");
      SetClass(group, sum ? "sum" : "persons");
      groupIsSum = sum;
    }
    AddRow(group, CellTexts(rows[r]), context, false);
  }
  return table;
}

}  // namespace

std::optional<std::string> BuildHtmlPage(std::string_view renderedHtml, const HtmlPageContext& context,
                                         std::string& error) {
  // htmlReadMemory takes its size as an int.
  if (renderedHtml.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "the report's rendering is too large";
    return std::nullopt;
  }
  // Parse errors and warnings are silenced and network access is off. A failed parse leads to the
  // no-table error below.
  const Document rendering(htmlReadMemory(renderedHtml.data(), static_cast<int>(renderedHtml.size()), nullptr, "UTF-8",
                                          HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET));
  Rendering parts;
  if (rendering != nullptr) Collect(xmlDocGetRootElement(rendering.get()), parts);
  if (parts.table == nullptr) {
    error = "the report's stylesheet rendered no table";
    return std::nullopt;
  }
  std::vector<const xmlNode*> rows;
  // Collects the rows of the first table only, leaving out those of tables nested in its cells.
  CollectRows(parts.table->children, rows);

  const Document tableDocument(htmlNewDocNoDtD(nullptr, nullptr));
  xmlNode* table = BuildTable(tableDocument.get(), rows, context);

  // An output without encoder keeps the text UTF-8, as the page says; libxml2's own HTML
  // output would write every other character as an entity.
  xmlOutputBuffer* output = xmlAllocOutputBuffer(nullptr);
  if (output == nullptr) {
    error = "out of memory";
    return std::nullopt;
  }
  // Writes only the new table, indented.
  htmlNodeDumpFormatOutput(output, tableDocument.get(), table, nullptr, 1);
  std::optional<std::string> text;
  // The page is built only if the flush succeeded and the buffer recorded no error.
  if (xmlOutputBufferFlush(output) >= 0 && output->error == 0) {
    // The first heading becomes the page title, or an empty one when there is none; every later
    // heading becomes a subtitle.
    WebPage page{context.languageTag, parts.headings.empty() ? std::string() : parts.headings.front(), {}, {},
                 context.organisation};
    for (std::size_t h = 1; h < parts.headings.size(); ++h) page.subtitles.push_back(parts.headings[h]);
    // The body is copied by its size from the buffer.
    page.body.assign(reinterpret_cast<const char*>(xmlOutputBufferGetContent(output)), xmlOutputBufferGetSize(output));
    page.body += "\n";
    text = BuildWebPage(page);
  } else {
    error = "out of memory";
  }
  // The buffer is closed on both paths.
  xmlOutputBufferClose(output);
  return text;
}

}  // namespace ovr::exports
