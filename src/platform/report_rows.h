// The rows of a report written by the report writer, and the guarded way in which the report
// and its stylesheet are parsed, shared with the report renderer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _xmlDoc;  // libxml2's document, kept out of this header

namespace ovr::platform {

struct ReportRow {
  std::string type;  // the row's "typ" attribute ("title", "data", "sum"); empty when missing
  // Each child element's name and text content, in document order, as UTF-8.
  std::vector<std::pair<std::string, std::string>> values;

  bool operator==(const ReportRow&) const = default;
};

// Every "row" child of the report's "data" root in document order. No value when the file
// cannot be read, is not well formed or has another root; `error` then says so in one line
// naming the file.
std::optional<std::vector<ReportRow>> ReadReportRows(std::string_view xmlPath, std::string& error);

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

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace report_xml
}  // namespace ovr::platform
