// Guarded parsing of report files with libxml2.
#include "platform/report_xml.h"

#include "platform/code_page.h"
#include "platform/file_system.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlversion.h>
#include <libxslt/xsltutils.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>

namespace ovr::platform {
namespace report_xml {
namespace {

// libxml2 2.12 made the structured handler's error const.
#if LIBXML_VERSION >= 21200
using StructuredError = const xmlError*;
#else
using StructuredError = xmlError*;
#endif

// Long enough for any library message worth showing; the rest would only repeat context.
constexpr std::size_t kMaxMessageLength = 400;

// Frees text that libxml2 allocated, such as the strings from xmlNodeGetContent and xmlGetNoNsProp
// below.
struct XmlFree {
  void operator()(xmlChar* text) const noexcept { xmlFree(text); }
};
using XmlText = std::unique_ptr<xmlChar, XmlFree>;

struct ParserContextDeleter {
  void operator()(xmlParserCtxt* context) const noexcept { xmlFreeParserCtxt(context); }
};

// One mutex for the whole process, created on first use, so that every LibraryScope waits on the
// same lock.
std::mutex& LibraryMutex() {
  static std::mutex mutex;
  return mutex;
}

// Appends printf-style output of any length. The first vsnprintf only measures and uses a copy
// because it consumes the va_list; the buffer gets one extra byte for the terminator vsnprintf
// writes, which the last resize drops. Zero or negative lengths (nothing, or a format error)
// append nothing.
void AppendFormatted(std::string& out, const char* format, va_list arguments) {
  va_list copy;
  va_copy(copy, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0) return;
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(length) + 1);
  std::vsnprintf(out.data() + start, static_cast<std::size_t>(length) + 1, format, arguments);
  out.resize(start + static_cast<std::size_t>(length));
}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Strips XML whitespace from both ends; an all-space text becomes empty.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// True when the XML declaration names ISO-8859-1 under one of its usual labels.
bool DeclaresLatin1(std::string_view bytes) {
  // The declaration must begin the bytes exactly: a byte-order mark or leading whitespace before
  // "<?xml" makes this false.
  if (bytes.size() < 6 || !bytes.starts_with("<?xml") || !IsXmlSpace(bytes[5])) return false;
  const auto end = bytes.find("?>");
  if (end == std::string_view::npos) return false;
  // Starts at the whitespace after "<?xml" and ends before "?>". For encoding = 'Latin1' the steps
  // below skip "encoding", whitespace, "=" and whitespace, take the text between the matching
  // quotes and lower it to "latin1", which is in the list.
  std::string_view declaration = bytes.substr(5, end - 5);
  const auto name = declaration.find("encoding");
  if (name == std::string_view::npos) return false;
  declaration = Trim(declaration.substr(name + 8));
  if (declaration.empty() || declaration.front() != '=') return false;
  declaration = Trim(declaration.substr(1));
  if (declaration.empty() || (declaration.front() != '"' && declaration.front() != '\'')) return false;
  const auto close = declaration.find(declaration.front(), 1);
  if (close == std::string_view::npos) return false;
  static constexpr std::array<std::string_view, 6> kLabels = {
      "iso-8859-1", "iso_8859-1", "iso8859-1", "latin1", "latin-1", "l1"};
  // Only the exact lowered label counts, so a label with inner spaces or another spelling is not
  // ISO-8859-1 here.
  const std::string label = Lower(declaration.substr(1, close - 1));
  return std::find(kLabels.begin(), kLabels.end(), label) != kLabels.end();
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

struct LibraryScope::State {
  // Locked when State is built, so a second scope blocks in make_unique until the first scope's
  // State is destroyed, which is after its destructor body has put the old handlers back.
  std::unique_lock<std::mutex> lock{LibraryMutex()};
  xmlGenericErrorFunc previousXmlError = nullptr;
  void* previousXmlContext = nullptr;
  xmlStructuredErrorFunc previousStructuredError = nullptr;
  void* previousStructuredContext = nullptr;
  xmlGenericErrorFunc previousXsltError = nullptr;
  void* previousXsltContext = nullptr;
  xmlExternalEntityLoader previousLoader = nullptr;
  std::string messages;
  // Cleared by Parse before each parse, so only a fatal error of that parse is kept.
  std::string firstFatalError;  // of the current parse, with its line: it names the cause

  static void Collect(void* context, const char* format, ...) {
    auto* state = static_cast<State*>(context);
    va_list arguments;
    va_start(arguments, format);
    AppendFormatted(state->messages, format, arguments);
    va_end(arguments);
  }

  static void CollectStructured(void* context, StructuredError error) {
    auto* state = static_cast<State*>(context);
    if (error == nullptr || error->message == nullptr) return;
    const std::string_view message = Trim(error->message);
    state->messages.append(message).push_back('\n');
    if (error->level == XML_ERR_FATAL && state->firstFatalError.empty()) {
      state->firstFatalError = error->line > 0 ? "line " + std::to_string(error->line) + ": " : "";
      state->firstFatalError += message;
    }
  }
};

// Each previous handler and its context is saved before the scope's own handlers are installed, so
// that the destructor can restore them.
LibraryScope::LibraryScope() : state_(std::make_unique<State>()) {
  static std::once_flag initialised;
  // xmlInitParser runs once per process, however many scopes are created.
  std::call_once(initialised, [] { xmlInitParser(); });
  state_->previousXmlError = xmlGenericError;
  state_->previousXmlContext = xmlGenericErrorContext;
  state_->previousStructuredError = xmlStructuredError;
  state_->previousStructuredContext = xmlStructuredErrorContext;
  state_->previousXsltError = xsltGenericError;
  state_->previousXsltContext = xsltGenericErrorContext;
  state_->previousLoader = xmlGetExternalEntityLoader();
  xmlSetGenericErrorFunc(state_.get(), &State::Collect);
  // libxml2 hands its errors with their line to a structured handler when there is one.
  xmlSetStructuredErrorFunc(state_.get(), &State::CollectStructured);
  xsltSetGenericErrorFunc(state_.get(), &State::Collect);
  // Entities the libraries load on their own (in documents read by a stylesheet) stay local.
  xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
}

// Restores in the reverse order of installation.
LibraryScope::~LibraryScope() {
  xmlSetExternalEntityLoader(state_->previousLoader);
  xsltSetGenericErrorFunc(state_->previousXsltContext, state_->previousXsltError);
  xmlSetStructuredErrorFunc(state_->previousStructuredContext, state_->previousStructuredError);
  xmlSetGenericErrorFunc(state_->previousXmlContext, state_->previousXmlError);
}

// Empties messages, so each message is returned once.
std::string LibraryScope::TakeMessages() {
  // libxslt writes a message in pieces and adds context lines: keep the lines with words in
  // them and join them.
  std::string line;
  // Splits on newlines; a last piece without a newline is kept too.
  std::string_view rest = state_->messages;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    const std::string_view piece = Trim(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // Skips empty pieces and those made only of carets and spaces, which point at a column and
    // carry no words.
    if (piece.find_first_not_of("^ ") == std::string_view::npos) continue;
    if (!line.empty()) line += "; ";
    line += piece;
  }
  state_->messages.clear();
  // Cuts to kMaxMessageLength bytes, moving back over UTF-8 continuation bytes (10xxxxxx) so that
  // no character is split, and marks the cut with "...".
  if (line.size() > kMaxMessageLength) {
    std::size_t cut = kMaxMessageLength;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    line.resize(cut);
    line += "...";
  }
  return line;
}

// The text content of the node and its descendants as UTF-8; empty when libxml2 returns none.
std::string LibraryScope::Content(const xmlNode* node) {
  const XmlText text(xmlNodeGetContent(node));
  return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text.get()));
}

// The value of the attribute without namespace; a missing attribute gives an empty string, the
// same as an empty one.
std::string LibraryScope::Attribute(const xmlNode* node, const char* name) {
  const XmlText text(xmlGetNoNsProp(node, BAD_CAST name));
  return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text.get()));
}

void DocumentDeleter::operator()(_xmlDoc* document) const noexcept { xmlFreeDoc(document); }

Document LibraryScope::Parse(std::string_view path, std::string_view what, std::string& error) {
  const std::string name = std::string(what) + " " + Quoted(path);
  std::error_code readError;
  // The whole file is read into memory before any parsing.
  auto bytes = ReadWholeFile(path, readError);
  if (!bytes) {
    // The file system layer refuses FIFOs and devices with "invalid argument".
    const std::string reason =
        readError == std::errc::invalid_argument ? "not a regular file" : readError.message();
    error = "Cannot read the " + name + ": " + reason;
    return nullptr;
  }
  int options = XML_PARSE_NONET | XML_PARSE_NOCDATA;
  const char* encoding = nullptr;
  // The bytes are turned into UTF-8 from the code page, and the parser is told to ignore the
  // declared encoding and take UTF-8 instead.
  if (DeclaresLatin1(*bytes)) {
    *bytes = SystemCodePage().Decode(*bytes);
    options |= XML_PARSE_IGNORE_ENC;
    encoding = "UTF-8";
  }
  // Checked after decoding, which may make the bytes longer, because xmlCtxtReadMemory takes the
  // size as an int.
  if (bytes->size() > static_cast<std::size_t>(INT_MAX)) {
    error = "The " + name + " is too large to be read";
    return nullptr;
  }
  std::unique_ptr<xmlParserCtxt, ParserContextDeleter> context(xmlNewParserCtxt());
  if (context == nullptr) {
    error = "Cannot read the " + name + ": out of memory";
    return nullptr;
  }
  state_->firstFatalError.clear();
  // The path is given as the document's URL, so that the libraries resolve relative references and
  // name the file in messages by it.
  const std::string url(path);
  Document document(xmlCtxtReadMemory(context.get(), bytes->data(), static_cast<int>(bytes->size()),
                                      url.c_str(), encoding, options));
  // Warnings (such as the old dialect's "xml:stylesheet" name) are no reason to refuse.
  const std::string messages = TakeMessages();
  if (document == nullptr) {
    // The first fatal error names the cause; all collected messages are the fallback, and no
    // parentheses are added when there is nothing to show.
    const std::string& reason = state_->firstFatalError.empty() ? messages : state_->firstFatalError;
    error = "The " + name + " is not well-formed XML" + (reason.empty() ? "" : " (" + reason + ")");
    return nullptr;
  }
  return document;
}

}  // namespace report_xml

}  // namespace ovr::platform
