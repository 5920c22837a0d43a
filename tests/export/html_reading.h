// Reads an HTML page with libxml2's HTML parser for the tests of the pages ovrolestat writes:
// the texts of elements by name and the cells of table rows.
#pragma once

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ovr::testing {

struct HtmlDocumentDeleter {
  void operator()(xmlDoc* document) const noexcept { xmlFreeDoc(document); }
};
using HtmlDocument = std::unique_ptr<xmlDoc, HtmlDocumentDeleter>;

inline HtmlDocument ParseHtml(std::string_view html) {
  return HtmlDocument(htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
                                     HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET));
}

inline std::string HtmlText(const xmlNode* node) {
  xmlChar* content = xmlNodeGetContent(node);
  std::string text = content == nullptr ? std::string() : reinterpret_cast<const char*>(content);
  xmlFree(content);
  return text;
}

inline std::string HtmlAttribute(const xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, BAD_CAST name);
  std::string text = value == nullptr ? std::string() : reinterpret_cast<const char*>(value);
  xmlFree(value);
  return text;
}

// Every element of that name (lower case, as the parser gives it) below `node`, in order.
inline void HtmlElements(const xmlNode* node, std::string_view name, std::vector<const xmlNode*>& found) {
  for (; node != nullptr; node = node->next) {
    if (node->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char*>(node->name)) found.push_back(node);
    HtmlElements(node->children, name, found);
  }
}

inline std::vector<const xmlNode*> HtmlElements(const HtmlDocument& document, std::string_view name) {
  std::vector<const xmlNode*> found;
  if (document) HtmlElements(xmlDocGetRootElement(document.get()), name, found);
  return found;
}

// The texts of the cells (td and th) of every table row, row by row.
inline std::vector<std::vector<std::string>> HtmlTableCells(const HtmlDocument& document) {
  std::vector<std::vector<std::string>> rows;
  for (const xmlNode* row : HtmlElements(document, "tr")) {
    std::vector<std::string> cells;
    for (const xmlNode* cell = row->children; cell != nullptr; cell = cell->next) {
      if (cell->type != XML_ELEMENT_NODE) continue;
      const std::string_view name = reinterpret_cast<const char*>(cell->name);
      if (name == "td" || name == "th") cells.push_back(HtmlText(cell));
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

}  // namespace ovr::testing
