// The guarded way in which a report and its stylesheet are parsed with libxml2, shared by the
// report renderer and the report-row reader.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct _xmlDoc;   // libxml2's document and node, kept out of this header
struct _xmlNode;

namespace ovr::platform {

namespace report_xml {

struct DocumentDeleter {
  void operator()(_xmlDoc* document) const noexcept;
};
using Document = std::unique_ptr<_xmlDoc, DocumentDeleter>;

// While it lives, libxml2 and libxslt report into it instead of printing to stderr, and no
// external entity is fetched over the network. Those settings are process-wide, so scopes
// take turns: a second one waits until the first has restored the previous settings.
class LibraryScope {
 public:
  LibraryScope();
  ~LibraryScope();
  LibraryScope(const LibraryScope&) = delete;
  LibraryScope& operator=(const LibraryScope&) = delete;

  // Reads and parses one file without entity substitution, DTD loading or network access.
  // A file that declares iso-8859-1 is read in the system code page, since the report
  // writer declares that but writes the code page's bytes. `what` names the file in the
  // message ("report", "stylesheet"). No document when it fails; `error` then says why.
  Document Parse(std::string_view path, std::string_view what, std::string& error);

  // What the libraries reported since the last call, as one line; empty when nothing.
  std::string TakeMessages();

  // The text content of a node as UTF-8 (empty for none), and an attribute's value.
  static std::string Content(const _xmlNode* node);
  static std::string Attribute(const _xmlNode* node, const char* name);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace report_xml
}  // namespace ovr::platform
