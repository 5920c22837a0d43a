// The frame of the HTML pages.
#include "export/web_page.h"

#include "platform/text.h"

#include <algorithm>
#include <cctype>

namespace ovr::exports {
namespace {

// Readable on screen, and on paper in landscape with the heading row on every page and no row
// split between pages. Names come from file names and logs: each is isolated, so that a
// right-to-left mark in one cannot reorder what follows, and breaks between words where the page
// is too narrow; only a word longer than the name column's cap of 20rem breaks inside, so
// that one long name cannot make a table wider than the page ("anywhere" would let a narrow
// window break every name inside its words); numbers never break. The report's own rendering (the pane shows it) has no classes: its names are the
// second cell of each row of the bordered table, left like the page's, and its table takes
// the page's font (the rendering's own style and its quirks mode give tables a font of their
// own). The practice's name above the title wraps, inside a word too where one is longer than
// the line, and stays with the title on paper.
constexpr std::string_view kPageStyle = R"(
:root { color-scheme: light; }
body { margin: 2rem; color: #1f1d2e; background: #ffffff;
  font-family: "Segoe UI", "Noto Sans", "DejaVu Sans", Arial, Helvetica, sans-serif; font-size: 15px; }
p.organisation { margin: 0 0 0.25rem; max-width: 60rem; color: #4b4864; font-size: 0.95rem; font-weight: 600; overflow-wrap: break-word; }
h1 { margin: 0 0 0.3rem; font-size: 1.3rem; font-weight: 600; }
h2 { margin: 1.8rem 0 0.5rem; font-size: 1.1rem; font-weight: 600; }
p.subtitle { margin: 0 0 1.2rem; color: #4b4864; }
p.note { margin: 0.4rem 0; color: #4b4864; font-size: 0.85rem; max-width: 60rem; }
p.warning { margin: 0 0 1rem; padding: 0.5rem 0.75rem; max-width: 60rem; background: #fff4d6; border-left: 4px solid #c98a00; }
table { border-collapse: collapse; margin: 0.4rem 0; max-width: 100%; }
th, td { padding: 0.4rem 0.75rem; border-bottom: 1px solid #dcd7ec; }
td { vertical-align: top; }
thead th { background: #e3daf6; border-bottom: 2px solid #8c80b8; font-weight: 600; vertical-align: bottom; }
.text { text-align: left; }
.number { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
thead th.number { white-space: normal; }
.name, table[border] td:nth-child(2) { unicode-bidi: isolate; overflow-wrap: break-word; word-break: normal; }
td.name, table[border] td:nth-child(2) { min-width: 8rem; }
td.name, th.name, table[border] td:nth-child(2) { max-width: 20rem; }
table[border], table[border] tr { font-family: inherit; font-size: inherit; }
table[border] td { padding: 0.35rem 0.5rem; }
table[border] td:nth-child(2) { text-align: left; }
svg.chart .name { unicode-bidi: isolate; }
tbody.persons tr:nth-child(even) td { background: #f7f5fc; }
tbody.sum td { background: #e3daf6; border-top: 2px solid #8c80b8; border-bottom: none; font-weight: 700; }
div.wide { overflow-x: auto; }
figure { margin: 0.8rem 0; }
figcaption { color: #4b4864; font-size: 0.85rem; margin-top: 0.2rem; }
svg.chart { max-width: 100%; height: auto; font-size: 11px; fill: #1f1d2e; }
svg.chart .grid { stroke: #dcd7ec; stroke-width: 1; }
svg.chart .bar { fill: #7b6cc2; }
svg.chart .range { fill: #7b6cc2; }
svg.chart .whisker { stroke: #4b4864; stroke-width: 1.5; }
svg.chart .median { stroke: #1f1d2e; stroke-width: 2.5; }
svg.chart .all { font-weight: 700; }
@media print {
  @page { size: A4 landscape; margin: 12mm; }
  body { margin: 0; font-size: 9.5pt; }
  thead { display: table-header-group; }
  tr, figure { break-inside: avoid; }
  th, td { padding: 0.25rem 0.5rem; print-color-adjust: exact; -webkit-print-color-adjust: exact; }
  div.wide { overflow: visible; }
  p.organisation { max-width: none; break-after: avoid; }
}
)";

// Where a tag of that lower-case opening begins, written in any case; npos for none.
std::size_t FindTag(std::string_view html, std::string_view tag) {
  const auto found = std::search(html.begin(), html.end(), tag.begin(), tag.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
  return found == html.end() ? std::string::npos : static_cast<std::size_t>(found - html.begin());
}

// The practice's name as the line above the title; nothing for a blank one.
std::string OrganisationLine(std::string_view organisation) {
  const std::string_view name = platform::TrimBlanks(organisation);
  if (name.empty()) return {};
  // Its own direction: a right-to-left name keeps its order whatever stands at its ends.
  return "<p class=\"organisation\" dir=\"auto\">" + EscapeMarkup(name) + "</p>\n";
}

}  // namespace

std::string_view PageStyle() { return kPageStyle; }

std::string WithPageStyle(std::string_view html, std::string_view organisation) {
  std::string page(html);
  const std::string style = "<style>" + std::string(kPageStyle) + "</style>\n";
  const std::size_t headEnd = FindTag(page, "</head>");  // before the stylesheet goes in
  page.insert(headEnd == std::string::npos ? 0 : headEnd, style);
  const std::string line = OrganisationLine(organisation);
  if (line.empty()) return page;
  // First in the body; without a body tag, right after the head, or after the stylesheet.
  constexpr std::string_view kHeadEnd = "</head>";
  std::size_t at = headEnd == std::string::npos ? style.size() : headEnd + style.size() + kHeadEnd.size();
  if (const std::size_t bodyStart = FindTag(page, "<body"); bodyStart != std::string::npos) {
    if (const std::size_t bodyEnd = page.find('>', bodyStart); bodyEnd != std::string::npos) at = bodyEnd + 1;
  }
  page.insert(at, "\n" + line);
  return page;
}

std::string BuildWebPage(const WebPage& page) {
  std::string html = "<!DOCTYPE html>\n<html";
  if (!page.languageTag.empty()) html += " lang=\"" + EscapeMarkup(page.languageTag) + "\"";
  html += ">\n<head>\n<meta charset=\"utf-8\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  html += "<title>" + EscapeMarkup(page.title) + "</title>\n<style>";
  html.append(kPageStyle);
  html += "</style>\n</head>\n<body>\n";
  html += OrganisationLine(page.organisation);
  if (!page.title.empty()) html += "<h1>" + EscapeMarkup(page.title) + "</h1>\n";
  for (const auto& subtitle : page.subtitles) html += "<p class=\"subtitle\">" + EscapeMarkup(subtitle) + "</p>\n";
  return html + page.body + "</body>\n</html>\n";
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default:
        // A control character has no place in a page: it shows as the replacement character.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
          escaped += "\xEF\xBF\xBD";
        } else {
          escaped.push_back(c);
        }
    }
  }
  return escaped;
}

}  // namespace ovr::exports
