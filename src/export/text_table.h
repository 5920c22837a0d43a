// A plain table of text for the terminal: a heading line, rows of cells, an optional rule
// before the last rows (a sum), names cut with "…" when the table would be wider than the
// terminal. Control characters show as U+FFFD, so that every row stays one aligned line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ovr::exports {

struct TextTable {
  std::vector<std::string> headings;
  // Shorter headings, and the line that explains them, for a table too wide with the others.
  std::vector<std::string> shortHeadings;
  std::string legend;
  std::vector<bool> rightAligned;  // per column; missing columns are left-aligned
  std::vector<std::vector<std::string>> rows;
  std::size_t summaryRows = 0;  // the last rows, set apart by a rule
};

// The lines of the table, each ended by "\n", two blanks between columns. Widths count code
// points. When `width` is smaller than the table, the short headings take the place of the
// others, with their legend under the table; when it is still smaller, the first column (the
// names) is cut, down to 8 columns.
std::string RenderTextTable(const TextTable& table, std::optional<std::size_t> width);

// The table's width in columns without any cut.
std::size_t TextTableWidth(const TextTable& table);

// The first code points of a text that fill `width` columns, "…" (one column) last when the
// text is longer; blanks before the "…" are left out.
std::string CutToColumns(const std::string& text, std::size_t width);

}  // namespace ovr::exports
