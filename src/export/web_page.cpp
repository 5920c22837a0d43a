// The frame of the HTML pages.
#include "export/web_page.h"

namespace ovr::exports {

std::string BuildWebPage(const WebPage& page, std::string_view style) {
  std::string html = "<!DOCTYPE html>\n<html";
  if (!page.languageTag.empty()) html += " lang=\"" + EscapeMarkup(page.languageTag) + "\"";
  html += ">\n<head>\n<meta charset=\"utf-8\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  html += "<title>" + EscapeMarkup(page.title) + "</title>\n<style>";
  html.append(style);
  html += "</style>\n</head>\n<body>\n";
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
