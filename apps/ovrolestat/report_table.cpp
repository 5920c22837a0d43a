// The report as an aligned text table.
#include "report_table.h"

#include "evaluation/report_columns.h"
#include "platform/text.h"

#include <algorithm>

namespace ovr::cli {
namespace {

// With `left` the blanks go after the text (left-aligned), otherwise before it; the width is
// measured in code points.
std::string Pad(const std::string& text, std::size_t width, bool left) {
  const std::size_t length = platform::CodePointCount(text);
  const std::string fill(width > length ? width - length : 0, ' ');
  return left ? text + fill : fill + text;
}

}  // namespace

std::string FormatReportTable(const std::vector<evaluation::ReportRow>& rows, std::int32_t evaluationType) {
  const auto columns = evaluation::ReportColumnsOf(evaluationType);
  std::vector<std::string> headings;
  // Names come from file names and logs: a control character in one must not break the
  // table on the terminal, so every text is made safe before the widths are taken.
  for (const auto& column : columns) headings.push_back(platform::TerminalSafe(evaluation::ColumnHeading(column)));
  std::vector<std::vector<std::string>> lines;
  std::vector<bool> isSum;
  std::string out;
  for (const auto& row : rows) {
    // Each value of a title row becomes a line of its own above the table and takes no part in the
    // columns or their widths.
    if (row.type == "title") {
      for (const auto& [name, value] : row.values) out += platform::TerminalSafe(value) + "\n";
      continue;
    }
    std::vector<std::string> cells;
    for (const auto& column : columns) cells.push_back(platform::TerminalSafe(row.ValueOf(column.element)));
    lines.push_back(std::move(cells));
    // Kept parallel to `lines`, one flag per table row.
    isSum.push_back(row.type == "sum");
  }
  // Each column is as wide as its widest text, the heading included: heading "Name" (4) with cells
  // "Al" and "Bertram" gives 7.
  std::vector<std::size_t> widths;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    std::size_t width = platform::CodePointCount(headings[c]);
    for (const auto& cells : lines) width = std::max(width, platform::CodePointCount(cells[c]));
    widths.push_back(width);
  }
  auto addLine = [&](const std::vector<std::string>& cells, bool isHeadingLine) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c > 0) line += "  ";
      // Headings and text columns are left-aligned, all other columns right-aligned.
      line += Pad(cells[c], widths[c], isHeadingLine || columns[c].isText);
    }
    // Drops the trailing blanks a left-aligned last cell leaves; a line of only blanks becomes
    // empty, as find_last_not_of gives npos and npos + 1 is 0.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  };
  // A blank line separates the title lines from the table only when there were title lines.
  if (!out.empty()) out += "\n";
  addLine(headings, true);
  std::size_t total = 0;
  for (const auto width : widths) total += width;
  // The rule spans every column plus the two blanks between neighbours: widths 7, 5 and 3 give 15
  // + 4 = 19 dashes.
  const std::string rule(total + 2 * (widths.size() - 1), '-');
  out += rule + "\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A second rule sets each sum line apart from the rows above it.
    if (isSum[i]) out += rule + "\n";
    addLine(lines[i], false);
  }
  return out;
}

}  // namespace ovr::cli
