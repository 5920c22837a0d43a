// The one engine of the terminal's tables: a heading line, rows of cells, an optional rule
// before the last rows (a sum), short headings with their legend and names cut with "…" when
// the table would be wider than the terminal, and text broken into lines. Widths count the
// columns a terminal shows (a CJK character or an emoji takes two, a combining mark none).
// Control characters show as U+FFFD, so that every row stays one aligned line.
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
  // The column that gives way when even the short headings do not fit (the names), and the
  // width it keeps at least when it is that wide: it never gets narrower than its heading.
  std::size_t namesColumn = 0;
  std::size_t narrowestNames = 8;
};

// How a table fits a width: which headings, how wide each column, how many blanks between.
struct TextTableLayout {
  bool shortHeadings = false;
  std::vector<std::size_t> widths;
  std::size_t gap = 2;
  std::optional<std::size_t> lineWidth;  // the width the table was fitted to, for its legend
};

// The full headings where the table fits with them; else the short ones, and where even these
// do not fit the names give way, down to their narrowest; below that the columns close up to
// one blank. A terminal narrower still wraps the rows: no column is left out.
TextTableLayout FitTextTable(const TextTable& table, std::optional<std::size_t> width);

// The lines of the table in its layout, each ended by "\n"; names wider than their column are
// cut with "…". The legend follows where the short headings are used, broken into lines of the
// width the table was fitted to.
std::string RenderTextTable(const TextTable& table, const TextTableLayout& layout);
std::string RenderTextTable(const TextTable& table, std::optional<std::size_t> width);

// The table's width in columns without any cut.
std::size_t TextTableWidth(const TextTable& table);

// The first characters of a text that fill `width` columns, "…" (one column) last when the
// text is wider; blanks before the "…" are left out. A character is never split from its
// combining marks, and a wide one that would reach past the width is left out.
std::string CutToColumns(const std::string& text, std::size_t width);

// A text of words in lines of at most `width` columns, broken at blanks; a word wider than a
// line is broken where the line ends, between whole characters (no value: one line).
std::vector<std::string> WrapToColumns(const std::string& text, std::optional<std::size_t> width);

// Prose beside a table (titles, legends, notes) as the terminal shows it: control characters
// as U+FFFD, broken into lines of at most `width` columns, each ended by "\n".
std::string WrappedText(const std::string& text, std::optional<std::size_t> width);

}  // namespace ovr::exports
