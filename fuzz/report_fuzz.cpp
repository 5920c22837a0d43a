// Fuzz target: a report with any person names under any report name. Either the stylesheet
// name is refused for the link, or the report in the code page is well-formed XML whose
// stylesheet instruction names exactly that stylesheet, with one data row per person that
// carries the person's name.
// Input: the report file name, then one person name a line.
#include "evaluation/clsPersons.h"
#include "evaluation/xml_report.h"
#include "input_lines.h"
#include "logs/clsLogFile.h"
#include "logs/dictation_enums.h"
#include "logs/path_text.h"
#include "platform/code_page.h"
#include "platform/text.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ovr::evaluation::clsPersons;

struct DocumentDeleter {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, DocumentDeleter>;

std::string TextOf(const xmlNode* node) {
  std::unique_ptr<xmlChar, decltype(xmlFree)> text(xmlNodeGetContent(node), xmlFree);
  return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text.get()));
}

const xmlNode* ChildElement(const xmlNode* parent, const char* name) {
  for (const xmlNode* node = parent->children; node != nullptr; node = node->next) {
    if (node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, BAD_CAST name)) return node;
  }
  return nullptr;
}

// The XML 1.0 Char production: what a parsed document can give back as it was written.
bool IsXmlText(std::string_view text) {
  bool fits = true;
  ovr::platform::ForEachCodePoint(text, [&](std::int32_t c, std::string_view) {
    if (c < 0 || (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || (c >= 0xD800 && c <= 0xDFFF) ||
        c == 0xFFFE || c == 0xFFFF) {
      fits = false;
    }
  });
  return fits;
}

// The href of the prolog's stylesheet instruction as libxml2 read it (UTF-8 of the declared
// iso-8859-1), turned back into the bytes written and read in the code page.
std::string StylesheetHref(const xmlDoc* document) {
  for (const xmlNode* node = document->children; node != nullptr; node = node->next) {
    if (node->type != XML_PI_NODE) continue;
    if (!xmlStrEqual(node->name, BAD_CAST "xml:stylesheet") && !xmlStrEqual(node->name, BAD_CAST "xml-stylesheet")) {
      continue;
    }
    const std::string content = node->content == nullptr ? "" : reinterpret_cast<const char*>(node->content);
    const auto start = content.find("href=\"");
    if (start == std::string::npos) std::abort();
    const auto end = content.find('"', start + 6);
    if (end == std::string::npos) std::abort();
    std::string bytes;
    ovr::platform::ForEachCodePoint(std::string_view(content).substr(start + 6, end - start - 6),
                                    [&](std::int32_t c, std::string_view) {
                                      if (c < 0 || c > 0xFF) std::abort();
                                      bytes.push_back(static_cast<char>(c));
                                    });
    return ovr::platform::SystemCodePage().Decode(bytes);
  }
  std::abort();
}

void CheckRows(const xmlDoc* document, const clsPersons& persons) {
  const xmlNode* root = xmlDocGetRootElement(document);
  if (root == nullptr || !xmlStrEqual(root->name, BAD_CAST "data")) std::abort();
  std::int32_t dataRows = 0;
  for (const xmlNode* row = root->children; row != nullptr; row = row->next) {
    if (row->type != XML_ELEMENT_NODE) continue;
    std::unique_ptr<xmlChar, decltype(xmlFree)> type(xmlGetProp(row, BAD_CAST "typ"), xmlFree);
    const std::string_view typ = type == nullptr ? "" : reinterpret_cast<const char*>(type.get());
    const xmlNode* description = ChildElement(row, "description");
    if (typ == "data") {
      ++dataRows;
      if (dataRows > persons.Count() || description == nullptr) std::abort();
      const std::string& name = persons.Item(dataRows)->Description();
      if (IsXmlText(name) && TextOf(description) != name) std::abort();
    } else if (typ == "sum") {
      if (description == nullptr || TextOf(description) != std::to_string(persons.Count())) std::abort();
    }
  }
  if (dataRows != persons.Count()) std::abort();
}

void CheckReport(ovr::logs::enumEvaluationType evaluationType, std::string_view reportFile,
                 const std::vector<std::string_view>& names) {
  clsPersons persons;
  for (const auto name : names) {
    ovr::logs::clsLogFile record;
    record.setDictationAuthor(name);
    record.setDictationTypist(name);
    persons.Add(evaluationType, record, false);
  }
  persons.Sort();

  // Encoded piece by piece, as the evaluation streams the report to its file.
  const std::string stylesheet = ovr::logs::GetFileName(reportFile, false) + ".xsl";
  const auto& codePage = ovr::platform::SystemCodePage();
  std::string text;
  ovr::evaluation::AddDocumentHead(text, stylesheet, "Title", "Subtitle");
  std::string bytes = codePage.Encode(text);
  for (std::int32_t i = 1; i <= persons.Count(); ++i) {
    bytes += codePage.Encode(ovr::evaluation::GetDataRow(*persons.Item(i), i));
  }
  text.clear();
  ovr::evaluation::AddSumRow(text, persons, evaluationType);
  ovr::evaluation::AddDocumentFoot(text);
  bytes += codePage.Encode(text);

  if (ovr::evaluation::FirstCharacterTheLinkCannotCarry(stylesheet)) return;
  const Document document(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "report.xml", nullptr,
                                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (document == nullptr) std::abort();
  if (StylesheetHref(document.get()) != stylesheet) std::abort();
  CheckRows(document.get(), persons);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Western and Central European: each holds characters the other refuses.
  static const std::array codePages = {ovr::platform::CodePage::Named("windows-1252"),
                                       ovr::platform::CodePage::Named("windows-1250")};
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view reportFile = ovr::fuzz::TakeLine(input);
  std::vector<std::string_view> names;
  while (!input.empty()) names.push_back(ovr::fuzz::TakeLine(input));

  for (const auto& codePage : codePages) {
    ovr::platform::SetSystemCodePage(codePage);
    for (const auto type : {ovr::logs::etByAll, ovr::logs::etByAuthor, ovr::logs::etByTypist}) {
      CheckReport(type, reportFile, names);
    }
  }
  return 0;
}
