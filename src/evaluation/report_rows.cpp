// The report-row reader.
#include "evaluation/report_rows.h"

#include "platform/report_xml.h"

#include <libxml/tree.h>

namespace ovr::evaluation {

using platform::report_xml::LibraryScope;

// The scan is linear in document order, so when a row repeats an element name, the first one wins.
// The value is returned as a copy.
std::optional<std::string> ReportRow::Find(std::string_view element) const {
  for (const auto& [name, value] : values) {
    if (name == element) return value;
  }
  return std::nullopt;
}

// The field is mapped to its element through the schema, so callers need not spell element names.
std::optional<std::string> ReportRow::Find(ReportField field) const { return Find(ElementOf(field)); }

// A missing element and an empty one both give "", so use Find when the two must be told apart.
std::string ReportRow::ValueOf(std::string_view element) const { return Find(element).value_or(""); }

std::string ReportRow::ValueOf(ReportField field) const { return ValueOf(ElementOf(field)); }

// When Parse gives no document, this returns no value and leaves `error` as Parse left it.
std::optional<std::vector<ReportRow>> ReadReportRows(std::string_view xmlPath, std::string& error) {
  LibraryScope scope;
  const platform::report_xml::Document document = scope.Parse(xmlPath, "report", error);
  if (document == nullptr) return std::nullopt;
  const xmlNode* root = xmlDocGetRootElement(document.get());
  const std::string rootElement(kRootElement);
  const std::string rowElement(kRowElement);
  // The root must be an element named exactly "data" with no namespace. A namespaced root is
  // refused even when its local name is "data".
  if (root == nullptr || root->ns != nullptr || !xmlStrEqual(root->name, BAD_CAST rootElement.c_str())) {
    error = "The report \"" + std::string(xmlPath) + "\" has no \"" + rootElement + "\" root element";
    return std::nullopt;
  }
  std::vector<ReportRow> rows;
  // Only direct children of the root are read. Text, comments and elements other than "row" are
  // skipped.
  for (const xmlNode* node = root->children; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE || !xmlStrEqual(node->name, BAD_CAST rowElement.c_str())) continue;
    ReportRow row;
    row.type = LibraryScope::Attribute(node, std::string(kRowTypeAttribute).c_str());
    // Only a row's direct element children become values, kept with their names and order as they
    // stand, duplicates included.
    for (const xmlNode* value = node->children; value != nullptr; value = value->next) {
      if (value->type != XML_ELEMENT_NODE) continue;
      row.values.emplace_back(reinterpret_cast<const char*>(value->name), LibraryScope::Content(value));
    }
    rows.push_back(std::move(row));
  }
  // The error is cleared on success, so a message from an earlier call cannot linger.
  error.clear();
  return rows;
}

}  // namespace ovr::evaluation
