// The report as a text table for the terminal.
#include "export/report_table.h"

#include "env/language.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "evaluation/report_schema.h"
#include "platform/text.h"
#include "export/text_table.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string_view>

namespace ovr::exports {
namespace {

using evaluation::ReportField;
using evaluation::ReportRow;

// Blanks between two columns; one only where the table would not fit otherwise.
constexpr std::size_t kGap = 2;
constexpr std::size_t kNarrowGap = 1;

// The other priorities are no element of the report: the table works them out.
constexpr std::string_view kOtherPriorities = "";

struct TableColumn {
  std::string_view element;
  std::string heading;
  std::string shortHeading;
  bool isText = false;
};

std::vector<TableColumn> TableColumnsOf(std::int32_t evaluationType) {
  std::vector<TableColumn> columns;
  // The texts come from a language file: a control character in one must not break the table.
  auto add = [&](std::string_view element, const std::string& heading, const std::string& shortHeading, bool isText) {
    columns.push_back({element, platform::TerminalSafe(heading), platform::TerminalSafe(shortHeading), isText});
  };
  for (const auto& column : evaluation::ReportColumnsOf(evaluationType, env::Startup().WithCirculate)) {
    add(column.element, evaluation::ColumnHeading(column), evaluation::ShortColumnHeading(column), column.isText);
    if (column.field == ReportField::Blocked) {  // after the last priority
      add(kOtherPriorities, env::GetText(env::kTextOtherPriorityHeading), env::GetText(env::kTextOtherPriorityShort),
          false);
    }
  }
  return columns;
}

// A count as the report writes it; no value for anything else.
std::optional<std::int64_t> CountOf(std::string_view text) {
  std::int64_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return count;
}

// A value inserted into a language text as it is, even with a "%" in it.
std::string Literal(std::string_view value) { return platform::ReplaceAll(value, "%", "%%"); }

// The sum of every person's total: by typist the sum row has no total of its own. No value
// when a total is no count, or the sum no number (a report edited by hand may say anything).
std::optional<std::int64_t> PersonsTotal(const std::vector<ReportRow>& rows) {
  std::int64_t total = 0;
  for (const auto& row : rows) {
    if (row.type != "data") continue;
    const auto count = CountOf(row.ValueOf(ReportField::Total));
    if (!count || __builtin_add_overflow(total, *count, &total)) return std::nullopt;
  }
  return total;
}

// The dictations of a row that none of the five priorities counts; empty when that is unknown.
std::string OtherPriorities(const ReportRow& row, std::optional<std::int64_t> total) {
  if (!total) return {};
  std::int64_t rest = *total;
  for (const auto priorityClass : evaluation::kPriorityClasses) {
    const auto count = CountOf(row.ValueOf(evaluation::PriorityColumnOf(priorityClass).element));
    if (!count || __builtin_sub_overflow(rest, *count, &rest)) return {};
  }
  return std::to_string(rest);
}

// "6 persons" for the count of the sum row; anything but a count as it is.
std::string PersonsLabel(const std::string& count) {
  if (!CountOf(count)) return count;
  const std::string label = env::GetText(count == "1" ? env::kTextOnePerson : env::kTextPersons, {Literal(count)});
  return label.empty() ? count : label;
}

std::string Pad(const std::string& text, std::size_t width, bool left) {
  const std::size_t length = platform::CodePointCount(text);
  const std::string fill(width > length ? width - length : 0, ' ');
  return left ? text + fill : fill + text;
}

// A text of words in lines of at most `width` columns, broken at blanks; a word wider than a
// line is broken where the line ends.
std::vector<std::string> Wrap(const std::string& text, std::optional<std::size_t> width) {
  if (!width || platform::CodePointCount(text) <= *width) return {text};
  std::vector<std::string> lines;
  std::string line;
  std::size_t lineWidth = 0;
  auto addWord = [&](const std::string& word) {
    const std::size_t wordWidth = platform::CodePointCount(word);
    if (wordWidth == 0) return;
    if (lineWidth > 0 && lineWidth + 1 + wordWidth <= *width) {
      line += " " + word;
      lineWidth += 1 + wordWidth;
      return;
    }
    if (lineWidth > 0) lines.push_back(std::move(line));
    line.clear();
    lineWidth = 0;
    platform::ForEachCodePoint(word, [&](std::int32_t, std::string_view bytes) {
      if (lineWidth == *width) {
        lines.push_back(std::move(line));
        line.clear();
        lineWidth = 0;
      }
      line.append(bytes);
      ++lineWidth;
    });
  };
  std::size_t start = 0;
  for (std::size_t blank = text.find(' '); start <= text.size(); blank = text.find(' ', start)) {
    if (blank == std::string::npos) blank = text.size();
    addWord(text.substr(start, blank - start));
    start = blank + 1;
  }
  if (lineWidth > 0) lines.push_back(std::move(line));
  return lines;
}

struct TableLine {
  std::vector<std::string> cells;
  bool isSum = false;
};

// The report's rows as text: the titles, and the cells of each person and the sum.
struct Table {
  std::vector<std::string> titles;
  std::vector<TableLine> lines;
  const ReportRow* sum = nullptr;
  std::string personsCount;  // the sum row's count of persons
  std::optional<std::int64_t> personsTotal;
};

// Names come from file names and logs: a control character in one must not break the table on
// the terminal, so every text is made safe before the widths are taken.
Table ReadTable(const std::vector<ReportRow>& rows, const std::vector<TableColumn>& columns, std::size_t nameColumn) {
  Table table;
  table.personsTotal = PersonsTotal(rows);
  for (const auto& row : rows) {
    if (row.type == "title") {
      for (const auto& [name, value] : row.values) table.titles.push_back(platform::TerminalSafe(value));
      continue;
    }
    TableLine line{{}, row.type == "sum"};
    if (line.isSum) {
      table.sum = &row;
      table.personsCount = platform::TerminalSafe(row.ValueOf(ReportField::Name));
    }
    const auto total =
        line.isSum && row.ValueOf(ReportField::Total).empty() ? table.personsTotal : CountOf(row.ValueOf(ReportField::Total));
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (columns[c].element == kOtherPriorities) {
        line.cells.push_back(OtherPriorities(row, total));
      } else if (line.isSum && c == nameColumn) {
        line.cells.push_back(PersonsLabel(table.personsCount));
      } else {
        line.cells.push_back(platform::TerminalSafe(row.ValueOf(columns[c].element)));
      }
    }
    table.lines.push_back(std::move(line));
  }
  return table;
}

std::vector<std::size_t> ColumnWidths(const std::vector<std::string>& headings, const std::vector<TableLine>& lines) {
  std::vector<std::size_t> widths;
  for (std::size_t c = 0; c < headings.size(); ++c) {
    std::size_t width = platform::CodePointCount(headings[c]);
    for (const auto& line : lines) width = std::max(width, platform::CodePointCount(line.cells[c]));
    widths.push_back(width);
  }
  return widths;
}

std::size_t TableWidth(const std::vector<std::size_t>& widths, std::size_t gap) {
  return std::accumulate(widths.begin(), widths.end(), std::size_t{0}) + gap * (widths.size() - 1);
}

struct Layout {
  std::vector<std::string> headings;
  std::vector<std::size_t> widths;
  std::size_t gap = kGap;
  bool shortHeadings = false;
};

// The full headings where the table fits with them; else the short ones, and where even these
// do not fit the names give way, down to the width of their heading; below that the columns
// close up. A terminal narrower still wraps the rows: no column is left out. Cuts the names.
Layout FitTable(const std::vector<TableColumn>& columns, std::size_t nameColumn, Table& table,
                std::optional<std::size_t> width) {
  Layout layout;
  for (const auto& column : columns) layout.headings.push_back(column.heading);
  layout.widths = ColumnWidths(layout.headings, table.lines);
  if (!width || TableWidth(layout.widths, layout.gap) <= *width) return layout;

  layout.shortHeadings = true;
  for (std::size_t c = 0; c < columns.size(); ++c) layout.headings[c] = columns[c].shortHeading;
  layout.widths = ColumnWidths(layout.headings, table.lines);
  if (TableWidth(layout.widths, layout.gap) <= *width) return layout;

  auto& nameWidth = layout.widths[nameColumn];
  const std::size_t narrowest = platform::CodePointCount(layout.headings[nameColumn]);
  if (TableWidth(layout.widths, layout.gap) - nameWidth + narrowest > *width) layout.gap = kNarrowGap;
  const std::size_t tableWidth = TableWidth(layout.widths, layout.gap);
  const std::size_t excess = tableWidth > *width ? tableWidth - *width : 0;
  nameWidth = std::max(narrowest, nameWidth > excess ? nameWidth - excess : 0);
  for (auto& line : table.lines) {
    auto& name = line.cells[nameColumn];
    // A cut label would hide the count; the count alone says it, and the summary the rest.
    if (line.isSum && platform::CodePointCount(name) > nameWidth) name = table.personsCount;
    name = CutToColumns(name, nameWidth);
  }
  return layout;
}

// What the short headings stand for, and by typist that the priorities count all of a
// person's dictations while the third column counts the finished or written ones.
std::vector<std::string> LegendOf(const std::vector<TableColumn>& columns, std::int32_t evaluationType,
                                  bool shortHeadings) {
  std::vector<std::string> legend;
  if (shortHeadings) legend.push_back(env::GetText(env::kTextPriorityLegend));
  if (const auto third = evaluation::ThirdColumnOf(evaluationType, env::Startup().WithCirculate);
      third && third->field != ReportField::Total) {
    for (const auto& column : columns) {
      if (column.element != third->element) continue;
      legend.push_back(env::GetText(env::kTextPrioritiesAddUpToAll,
                                    {Literal(shortHeadings ? column.shortHeading : column.heading)}));
    }
  }
  return legend;
}

// Dictations, persons, total length and size, as the sum row has them; none without a sum row.
std::optional<std::string> SummaryOf(const Table& table) {
  if (!table.sum) return std::nullopt;
  const std::string totalText = table.sum->ValueOf(ReportField::Total);
  const auto dictations = totalText.empty() ? table.personsTotal : CountOf(totalText);
  if (!dictations) return std::nullopt;
  const std::int32_t dictationsText = *dictations == 1 ? env::kTextOneDictation : env::kTextDictationCount;
  return env::GetText(env::kTextSummary, {env::GetText(dictationsText, {std::to_string(*dictations)}),
                                          Literal(PersonsLabel(table.personsCount)),
                                          Literal(platform::TerminalSafe(table.sum->ValueOf(ReportField::Length))),
                                          Literal(platform::TerminalSafe(table.sum->ValueOf(ReportField::Size)))});
}

}  // namespace

std::string FormatReportTable(const std::vector<ReportRow>& rows, std::int32_t evaluationType,
                              std::optional<std::size_t> width) {
  const auto columns = TableColumnsOf(evaluationType);
  const auto nameColumn = static_cast<std::size_t>(
      std::find_if(columns.begin(), columns.end(), [](const TableColumn& column) { return column.isText; }) -
      columns.begin());
  Table table = ReadTable(rows, columns, nameColumn);
  const Layout layout = FitTable(columns, nameColumn, table, width);

  std::string out;
  auto addText = [&](const std::string& text) {
    for (const auto& line : Wrap(platform::TerminalSafe(text), width)) out += line + "\n";
  };
  for (const auto& title : table.titles) addText(title);
  if (!out.empty()) out += "\n";
  auto addLine = [&](const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c > 0) line.append(layout.gap, ' ');
      line += Pad(cells[c], layout.widths[c], columns[c].isText);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  };
  addLine(layout.headings);
  const std::string rule(TableWidth(layout.widths, layout.gap), '-');
  out += rule + "\n";
  for (const auto& line : table.lines) {
    if (line.isSum) out += rule + "\n";
    addLine(line.cells);
  }
  for (const auto& text : LegendOf(columns, evaluationType, layout.shortHeadings)) addText(text);
  if (const auto summary = SummaryOf(table)) {
    out += "\n";
    addText(*summary);
  }
  return out;
}

}  // namespace ovr::exports
