// Plain text tables.
#include "export/text_table.h"

#include "platform/display_width.h"
#include "platform/text.h"

#include <algorithm>
#include <numeric>

namespace ovr::exports {
namespace {

// Two blanks between columns normally; FitTextTable falls back to one only when the names cannot
// fit even at their narrowest.
constexpr std::size_t kGap = 2;
constexpr std::size_t kNarrowGap = 1;
// The mark a cut cell ends with; it takes one column.
const char* const kEllipsis = "\xE2\x80\xA6";

const std::vector<std::string>& HeadingsOf(const TextTable& table, bool shortHeadings) {
  return shortHeadings ? table.shortHeadings : table.headings;
}

std::vector<std::size_t> ColumnWidths(const TextTable& table, bool shortHeadings) {
  const auto& headings = HeadingsOf(table, shortHeadings);
  // Widths follow the number of headings in use, and cells beyond that count are ignored. Every
  // text is measured after TerminalSafe, as RenderTextTable prints it, so measured and printed
  // widths agree.
  std::vector<std::size_t> widths(headings.size(), 0);
  auto widen = [&](const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
      widths[c] = std::max(widths[c], platform::DisplayWidth(platform::TerminalSafe(cells[c])));
    }
  };
  widen(headings);
  for (const auto& row : table.rows) widen(row);
  return widths;
}

std::size_t Total(const std::vector<std::size_t>& widths, std::size_t gap) {
  const std::size_t total = std::accumulate(widths.begin(), widths.end(), std::size_t{0});
  // The gaps lie between columns only: three columns of 5 with a gap of 2 give 19, and no columns
  // give 0.
  return total + (widths.empty() ? 0 : gap * (widths.size() - 1));
}

}  // namespace

std::size_t TextTableWidth(const TextTable& table) { return Total(ColumnWidths(table, false), kGap); }

TextTableLayout FitTextTable(const TextTable& table, std::optional<std::size_t> width) {
  TextTableLayout layout;
  layout.lineWidth = width;
  layout.widths = ColumnWidths(table, false);
  // The attempts run in order: full headings, then short headings, then a narrower names column
  // and perhaps a narrower gap. Without a width the natural widths are kept.
  if (!width || Total(layout.widths, layout.gap) <= *width) return layout;
  if (!table.shortHeadings.empty()) {
    layout.shortHeadings = true;
    layout.widths = ColumnWidths(table, true);
    if (Total(layout.widths, layout.gap) <= *width) return layout;
  }
  // Without a usable names column nothing can shrink, and the layout may stay wider than `width`.
  if (table.namesColumn >= layout.widths.size()) return layout;

  auto& nameWidth = layout.widths[table.namesColumn];
  const std::size_t headingWidth =
      platform::DisplayWidth(platform::TerminalSafe(HeadingsOf(table, layout.shortHeadings)[table.namesColumn]));
  // The names column never gets narrower than its heading. narrowestNames only raises that floor,
  // up to the names' own width. With a heading of 4, names of 20 and narrowestNames 8 the floor is
  // 8; with narrowestNames 0 it is 4.
  const std::size_t narrowest = std::max(headingWidth, std::min(nameWidth, table.narrowestNames));
  if (Total(layout.widths, layout.gap) - nameWidth + narrowest > *width) layout.gap = kNarrowGap;
  const std::size_t tableWidth = Total(layout.widths, layout.gap);
  const std::size_t excess = tableWidth > *width ? tableWidth - *width : 0;
  // The names column loses the excess but stops at the floor. For example, total 90, width 80 and
  // names 30 give names 20. If the floor stops it, the table stays wider than `width`.
  nameWidth = std::max(narrowest, nameWidth > excess ? nameWidth - excess : 0);
  return layout;
}

std::string RenderTextTable(const TextTable& table, const TextTableLayout& layout) {
  const auto& widths = layout.widths;
  auto line = [&](const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      std::string cell = c < cells.size() ? platform::TerminalSafe(cells[c]) : std::string();
      // A cell too wide for its column is cut with the ellipsis before padding, so the padding
      // below can never be negative.
      if (platform::DisplayWidth(cell) > widths[c]) cell = CutToColumns(cell, widths[c]);
      const std::string padding(widths[c] - platform::DisplayWidth(cell), ' ');
      const bool right = c < table.rightAligned.size() && table.rightAligned[c];
      if (c > 0) text.append(layout.gap, ' ');
      // Right-aligned cells are padded in front. The last left-aligned column gets no padding, and
      // trailing blanks are trimmed, so no line ends in blanks.
      text += right ? padding + cell : cell + (c + 1 < widths.size() ? padding : std::string());
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text + "\n";
  };
  std::string text = line(HeadingsOf(table, layout.shortHeadings));
  // The rule is as long as the whole table, gaps included.
  const std::string rule(Total(widths, layout.gap), '-');
  text += rule + "\n";
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    // A second rule sets off the last summaryRows rows, the sum lines, from the persons above
    // them.
    if (table.summaryRows > 0 && r + table.summaryRows == table.rows.size()) text += rule + "\n";
    text += line(table.rows[r]);
  }
  // The legend is printed only when short headings were used, since it explains them.
  if (layout.shortHeadings && !table.legend.empty()) text += WrappedText(table.legend, layout.lineWidth);
  return text;
}

std::string RenderTextTable(const TextTable& table, std::optional<std::size_t> width) {
  return RenderTextTable(table, FitTextTable(table, width));
}

std::string CutToColumns(const std::string& text, std::size_t width) {
  if (platform::DisplayWidth(text) <= width) return text;
  if (width == 0) return {};
  // The cut keeps what fits in width-1 columns, drops trailing blanks and adds the one-column
  // ellipsis. For example, "Alexander" at width 5 becomes "Alex…"; width 0 gives empty text.
  std::string cut(platform::LeadingColumns(text, width - 1));
  cut.erase(cut.find_last_not_of(' ') + 1);
  return cut + kEllipsis;
}

std::vector<std::string> WrapToColumns(const std::string& text, std::optional<std::size_t> width) {
  // Text that fits is returned whole, repeated blanks included. Empty text therefore gives one
  // empty line.
  if (!width || platform::DisplayWidth(text) <= *width) return {text};
  std::vector<std::string> lines;
  std::string line;
  std::size_t lineWidth = 0;
  auto endLine = [&] {
    lines.push_back(std::move(line));
    line.clear();
    lineWidth = 0;
  };
  auto addWord = [&](const std::string& word) {
    const std::size_t wordWidth = platform::DisplayWidth(word);
    // Empty words, from repeated or edge blanks, are dropped, so only single blanks are left
    // between words when the text is wrapped.
    if (wordWidth == 0) return;
    if (lineWidth > 0 && lineWidth + 1 + wordWidth <= *width) {
      line += " " + word;
      lineWidth += 1 + wordWidth;
      return;
    }
    // A word that does not fit on the current line starts a new one. A word wider than the line is
    // then broken between character clusters.
    if (lineWidth > 0) endLine();
    for (const std::string_view character : platform::CharacterClusters(word)) {
      const std::size_t characterWidth = platform::DisplayWidth(character);
      // A character wider than the whole line still gets a line of its own.
      if (lineWidth > 0 && lineWidth + characterWidth > *width) endLine();
      line.append(character);
      lineWidth += characterWidth;
    }
  };
  std::size_t start = 0;
  // The loop runs once more after the last blank to take the final word, and ends when `start`
  // passes the end of the text.
  for (std::size_t blank = text.find(' '); start <= text.size(); blank = text.find(' ', start)) {
    if (blank == std::string::npos) blank = text.size();
    addWord(text.substr(start, blank - start));
    start = blank + 1;
  }
  // Text made only of blanks and wider than `width` gives no lines at all.
  if (lineWidth > 0) lines.push_back(std::move(line));
  return lines;
}

std::string WrappedText(const std::string& text, std::optional<std::size_t> width) {
  std::string wrapped;
  // Every line, the last one included, ends with LF.
  for (const auto& line : WrapToColumns(platform::TerminalSafe(text), width)) wrapped += line + "\n";
  return wrapped;
}

}  // namespace ovr::exports
