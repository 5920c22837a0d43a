// Plain text tables.
#include "export/text_table.h"

#include "platform/text.h"

#include <algorithm>

namespace ovr::exports {
namespace {

constexpr std::size_t kGap = 2;
constexpr std::size_t kNarrowestNames = 8;

std::vector<std::size_t> ColumnWidths(const TextTable& table) {
  std::vector<std::size_t> widths(table.headings.size(), 0);
  auto widen = [&](const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
      widths[c] = std::max(widths[c], platform::CodePointCount(platform::TerminalSafe(cells[c])));
    }
  };
  widen(table.headings);
  for (const auto& row : table.rows) widen(row);
  return widths;
}

std::size_t Total(const std::vector<std::size_t>& widths) {
  std::size_t total = 0;
  for (const std::size_t width : widths) total += width;
  return total + (widths.empty() ? 0 : kGap * (widths.size() - 1));
}

}  // namespace

std::size_t TextTableWidth(const TextTable& table) { return Total(ColumnWidths(table)); }

std::string RenderTextTable(const TextTable& given, std::optional<std::size_t> width) {
  TextTable shortened;
  const bool useShort = width && !given.shortHeadings.empty() && TextTableWidth(given) > *width;
  if (useShort) {
    shortened = given;
    shortened.headings = given.shortHeadings;
  }
  const TextTable& table = useShort ? shortened : given;
  std::vector<std::size_t> widths = ColumnWidths(table);
  if (width && !widths.empty() && Total(widths) > *width) {
    const std::size_t over = Total(widths) - *width;
    widths[0] = std::max(std::min(widths[0], kNarrowestNames), widths[0] > over ? widths[0] - over : 0);
  }
  auto line = [&](const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      std::string cell = c < cells.size() ? platform::TerminalSafe(cells[c]) : std::string();
      if (platform::CodePointCount(cell) > widths[c]) cell = CutToColumns(cell, widths[c]);
      const std::string padding(widths[c] - platform::CodePointCount(cell), ' ');
      const bool right = c < table.rightAligned.size() && table.rightAligned[c];
      if (c > 0) text += std::string(kGap, ' ');
      text += right ? padding + cell : cell + (c + 1 < widths.size() ? padding : std::string());
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text + "\n";
  };
  std::string text = line(table.headings);
  const std::string rule(Total(widths), '-');
  text += rule + "\n";
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    if (table.summaryRows > 0 && r + table.summaryRows == table.rows.size()) text += rule + "\n";
    text += line(table.rows[r]);
  }
  if (useShort && !table.legend.empty()) text += platform::TerminalSafe(table.legend) + "\n";
  return text;
}

std::string CutToColumns(const std::string& text, std::size_t width) {
  if (platform::CodePointCount(text) <= width) return text;
  if (width == 0) return {};
  std::string cut;
  std::size_t taken = 0;
  platform::ForEachCodePoint(text, [&](std::int32_t, std::string_view bytes) {
    if (taken++ < width - 1) cut.append(bytes);
  });
  cut.erase(cut.find_last_not_of(' ') + 1);
  return cut + "\xE2\x80\xA6";
}

}  // namespace ovr::exports
