// The one frame of every HTML page we write (the report's page and the insights'): the head
// with charset, viewport, title and the one stylesheet, the title as h1, the subtitles, and the
// page's own parts. No script, no other file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ovr::exports {

struct WebPage {
  std::string languageTag;  // "de", "en"; empty for none
  std::string title;        // also the page's h1; none when empty
  std::vector<std::string> subtitles;
  std::string body;  // markup, after the subtitles
  // The practice's name, as text: a line of its own above the title, on every page alike;
  // none when blank.
  std::string organisation = {};
};

// The page as HTML5, text in UTF-8, with the one stylesheet of our pages.
std::string BuildWebPage(const WebPage& page);

// That stylesheet.
std::string_view PageStyle();

// A page of another's making (the report's own rendering, as the pane shows it) with that
// stylesheet added at the end of its head, after its own style, so that names are isolated
// and wrap there too; a page without a head gets it first. A practice's name that is not
// blank goes first in its body, as on our own pages (after the stylesheet when it has none).
std::string WithPageStyle(std::string_view html, std::string_view organisation = {});

// Text with the characters that markup gives a meaning (& < > " ') written as references, and
// control characters (but tab and line ends) as U+FFFD, so that the markup stays well formed.
std::string EscapeMarkup(std::string_view text);

}  // namespace ovr::exports
