// Report rendering with libxslt.
#include "platform/report_renderer.h"

#include "platform/paths.h"
#include "platform/report_xml.h"

#include <libxml/tree.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <array>
#include <memory>
#include <utility>

namespace ovr::platform {
namespace {

constexpr std::string_view kOldXslNamespace = "uri:xsl";

struct StylesheetDeleter {
  void operator()(xsltStylesheet* stylesheet) const noexcept { xsltFreeStylesheet(stylesheet); }
};
struct TransformContextDeleter {
  void operator()(xsltTransformContext* context) const noexcept { xsltFreeTransformContext(context); }
};
struct SecurityPrefsDeleter {
  void operator()(xsltSecurityPrefs* prefs) const noexcept { xsltFreeSecurityPrefs(prefs); }
};
struct XmlFree {
  void operator()(xmlChar* text) const noexcept { xmlFree(text); }
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

struct StylesheetLink {
  std::string type;
  std::optional<std::string> href;
};

// The pseudo-attributes of a stylesheet instruction (type="..." href="..."). Reading stops
// at the first thing that is not one; what was read until then counts.
StylesheetLink ParseLink(std::string_view content) {
  StylesheetLink link;
  for (;;) {
    while (!content.empty() && IsXmlSpace(content.front())) content.remove_prefix(1);
    const auto equals = content.find('=');
    if (equals == std::string_view::npos) break;
    std::string_view name = content.substr(0, equals);
    while (!name.empty() && IsXmlSpace(name.back())) name.remove_suffix(1);
    content.remove_prefix(equals + 1);
    while (!content.empty() && IsXmlSpace(content.front())) content.remove_prefix(1);
    if (content.empty() || (content.front() != '"' && content.front() != '\'')) break;
    const auto close = content.find(content.front(), 1);
    if (close == std::string_view::npos) break;
    const std::string value(content.substr(1, close - 1));
    content.remove_prefix(close + 1);
    if (name == "type") link.type = value;
    else if (name == "href") link.href = value;
  }
  return link;
}

bool IsXslType(std::string_view type) {
  static constexpr std::array<std::string_view, 5> kTypes = {
      "", "text/xsl", "application/xslt+xml", "text/xml", "application/xml"};
  for (const auto known : kTypes) {
    if (type == known) return true;
  }
  return false;
}

// The first stylesheet instruction of the prolog that links an XSL stylesheet; a CSS link
// or the like is passed over.
std::optional<StylesheetLink> FindStylesheetLink(const xmlDoc* document) {
  for (const xmlNode* node = document->children; node != nullptr; node = node->next) {
    if (node->type == XML_ELEMENT_NODE) break;
    if (node->type != XML_PI_NODE) continue;
    if (!xmlStrEqual(node->name, BAD_CAST "xml:stylesheet") &&
        !xmlStrEqual(node->name, BAD_CAST "xml-stylesheet")) {
      continue;
    }
    const char* content = reinterpret_cast<const char*>(node->content);
    StylesheetLink link = ParseLink(content == nullptr ? "" : content);
    if (IsXslType(link.type)) return link;
  }
  return std::nullopt;
}

// Only a file beside the report may be used, so a report cannot point the renderer at
// files elsewhere.
bool IsBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    if (IsPathSeparator(c) || c == ':') return false;
  }
  return true;
}

// Turns the old dialect's namespace into the XSLT one wherever it is declared, so that
// libxslt sees its own elements; everything else the dialect uses is XSLT 1.0 already.
void RenameOldNamespace(xmlNode* node) {
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    for (xmlNs* ns = node->nsDef; ns != nullptr; ns = ns->next) {
      if (ns->href == nullptr || !xmlStrEqual(ns->href, BAD_CAST kOldXslNamespace.data())) continue;
      xmlFree(const_cast<xmlChar*>(ns->href));
      ns->href = xmlStrdup(XSLT_NAMESPACE);
    }
    RenameOldNamespace(node->children);
  }
}

void ReadOldDialectAsXslt(xmlDoc* stylesheet) {
  xmlNode* root = xmlDocGetRootElement(stylesheet);
  if (root == nullptr) return;
  const bool oldDialect = root->ns != nullptr && root->ns->href != nullptr &&
                          xmlStrEqual(root->ns->href, BAD_CAST kOldXslNamespace.data());
  RenameOldNamespace(root);
  // The old dialect has no version; without one libxslt warns that this may be no stylesheet.
  if (oldDialect && !xmlHasNsProp(root, BAD_CAST "version", nullptr)) {
    xmlSetNsProp(root, nullptr, BAD_CAST "version", BAD_CAST "1.0");
  }
}

// Forbids writing files, creating directories and the network, for the transformation and,
// as the default, for loading imported stylesheets; the previous default comes back after.
class SecurityScope {
 public:
  SecurityScope() : prefs_(xsltNewSecurityPrefs()), previous_(xsltGetDefaultSecurityPrefs()) {
    if (prefs_ == nullptr) return;
    for (const auto option : {XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                              XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK}) {
      xsltSetSecurityPrefs(prefs_.get(), option, xsltSecurityForbid);
    }
    xsltSetDefaultSecurityPrefs(prefs_.get());
  }
  ~SecurityScope() {
    if (prefs_ != nullptr) xsltSetDefaultSecurityPrefs(previous_);
  }
  SecurityScope(const SecurityScope&) = delete;
  SecurityScope& operator=(const SecurityScope&) = delete;

  xsltSecurityPrefs* get() const { return prefs_.get(); }

 private:
  std::unique_ptr<xsltSecurityPrefs, SecurityPrefsDeleter> prefs_;
  xsltSecurityPrefs* previous_;
};

std::string WithReason(std::string message, const std::string& reason) {
  return reason.empty() ? message : message + " (" + reason + ")";
}

// The path of the stylesheet the report links, which must lie beside it; no value when the
// report links none that may be used, and then `error` says why.
std::optional<std::string> LinkedStylesheetPath(const xmlDoc* report, std::string_view xmlPath, std::string& error) {
  const auto link = FindStylesheetLink(report);
  if (!link || !link->href) {
    error = "The report " + Quoted(xmlPath) +
            (link ? " has a stylesheet instruction without href" : " names no stylesheet");
    return std::nullopt;
  }
  if (!IsBareFileName(*link->href)) {
    error = "The report " + Quoted(xmlPath) + " names the stylesheet " + Quoted(*link->href) +
            ", which is not a bare file name in the report's directory";
    return std::nullopt;
  }
  const auto separator = FindLastSeparator(xmlPath);
  return separator == std::string_view::npos ? *link->href
                                             : JoinPath(xmlPath.substr(0, separator + 1), *link->href);
}

using Stylesheet = std::unique_ptr<xsltStylesheet, StylesheetDeleter>;

// Compiles the parsed stylesheet and sets its output to UTF-8; no stylesheet when it is not
// a usable one, and then `error` says why.
Stylesheet CompileStylesheet(report_xml::LibraryScope& scope, report_xml::Document document,
                             const std::string& stylesheetPath, std::string& error) {
  // A compiled stylesheet owns its document; when compiling fails it stays with us.
  Stylesheet stylesheet(xsltParseStylesheetDoc(document.get()));
  if (stylesheet != nullptr) document.release();
  if (stylesheet == nullptr || stylesheet->errors != 0) {
    error = WithReason("The stylesheet " + Quoted(stylesheetPath) + " is not a usable XSLT stylesheet",
                       scope.TakeMessages());
    return nullptr;
  }
  scope.TakeMessages();  // warnings only, since it compiled
  // The browser pane and the command line host take the HTML as UTF-8, whatever the
  // stylesheet's xsl:output says.
  xmlFree(stylesheet->encoding);
  stylesheet->encoding = xmlStrdup(BAD_CAST "UTF-8");
  return stylesheet;
}

// The HTML the stylesheet makes of the report under the security preferences; no value when
// the transformation fails, and then `error` says why.
std::optional<std::string> Transform(report_xml::LibraryScope& scope, xsltStylesheet* stylesheet, xmlDoc* report,
                                     const SecurityScope& security, const std::string& failed, std::string& error) {
  std::unique_ptr<xsltTransformContext, TransformContextDeleter> context(xsltNewTransformContext(stylesheet, report));
  if (context == nullptr || xsltSetCtxtSecurityPrefs(security.get(), context.get()) != 0) {
    error = WithReason(failed, scope.TakeMessages());
    return std::nullopt;
  }
  const report_xml::Document result(
      xsltApplyStylesheetUser(stylesheet, report, nullptr, nullptr, nullptr, context.get()));
  // A transformation that reported an error (a refused write, a terminating xsl:message)
  // has failed, whatever libxslt hands back.
  if (result == nullptr || context->state != XSLT_STATE_OK) {
    error = WithReason(failed, scope.TakeMessages());
    return std::nullopt;
  }

  xmlChar* buffer = nullptr;
  int length = 0;
  if (xsltSaveResultToString(&buffer, &length, result.get(), stylesheet) != 0) {
    error = WithReason(failed, scope.TakeMessages());
    return std::nullopt;
  }
  const std::unique_ptr<xmlChar, XmlFree> html(buffer);
  error.clear();
  return html == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(html.get()),
                                                       static_cast<std::size_t>(length));
}

}  // namespace

std::optional<std::string> RenderReport(std::string_view xmlPath, std::string& error) {
  report_xml::LibraryScope scope;
  const report_xml::Document report = scope.Parse(xmlPath, "report", error);
  if (report == nullptr) return std::nullopt;
  const auto stylesheetPath = LinkedStylesheetPath(report.get(), xmlPath, error);
  if (!stylesheetPath) return std::nullopt;

  report_xml::Document stylesheetDocument = scope.Parse(*stylesheetPath, "stylesheet", error);
  if (stylesheetDocument == nullptr) {
    error += ", named by the report " + Quoted(xmlPath);
    return std::nullopt;
  }
  ReadOldDialectAsXslt(stylesheetDocument.get());

  // Set before compiling: the stylesheets it imports are loaded under the same rules.
  const SecurityScope security;
  if (security.get() == nullptr) {
    error = "Cannot render the report " + Quoted(xmlPath) + ": out of memory";
    return std::nullopt;
  }
  const Stylesheet stylesheet = CompileStylesheet(scope, std::move(stylesheetDocument), *stylesheetPath, error);
  if (stylesheet == nullptr) return std::nullopt;
  return Transform(scope, stylesheet.get(), report.get(), security,
                   "The stylesheet " + Quoted(*stylesheetPath) + " failed on the report " + Quoted(xmlPath), error);
}

}  // namespace ovr::platform
