// The report as a text table for the terminal.
#include "export/report_table.h"

#include "env/language.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "evaluation/report_schema.h"
#include "export/text_table.h"
#include "platform/display_width.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace ovr::exports {
namespace {

using evaluation::ReportField;
using evaluation::ReportRow;

// The other priorities are no element of the report: the table works them out.
constexpr std::string_view kOtherPriorities = "";

struct TableColumn {
  std::string_view element;
  std::string heading;
  std::string shortHeading;
  bool isText = false;
};

std::vector<TableColumn> TableColumnsOf(logs::enumEvaluationType evaluationType) {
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
    if (row.type != evaluation::kDataRow) continue;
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
    if (row.type == evaluation::kTitleRow) {
      for (const auto& [name, value] : row.values) table.titles.push_back(platform::TerminalSafe(value));
      continue;
    }
    TableLine line{{}, row.type == evaluation::kSumRow};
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

// The table as the engine lays it out: names left, every other column right. Where the names
// are cut, the sum line's label gives way to its count: a cut label would hide the count; the
// count alone says it, and the summary the rest.
struct RenderedTable {
  std::string text;
  bool shortHeadings = false;
};

RenderedTable RenderTable(const std::vector<TableColumn>& columns, std::size_t nameColumn, const Table& table,
                          std::optional<std::size_t> width) {
  TextTable text;
  for (const auto& column : columns) {
    text.headings.push_back(column.heading);
    text.shortHeadings.push_back(column.shortHeading);
    text.rightAligned.push_back(!column.isText);
  }
  text.namesColumn = nameColumn;
  text.narrowestNames = 0;  // as narrow as the names' heading
  for (const auto& line : table.lines) {
    text.rows.push_back(line.cells);
    text.summaryRows = line.isSum ? text.summaryRows + 1 : 0;
  }
  const TextTableLayout layout = FitTextTable(text, width);
  for (std::size_t r = 0; r < table.lines.size(); ++r) {
    auto& name = text.rows[r][nameColumn];
    if (table.lines[r].isSum && platform::DisplayWidth(name) > layout.widths[nameColumn]) name = table.personsCount;
  }
  return {RenderTextTable(text, layout), layout.shortHeadings};
}

// What the short headings stand for, and by typist that the priorities count all of a
// person's dictations while the third column counts the finished or written ones.
std::vector<std::string> LegendOf(const std::vector<TableColumn>& columns, logs::enumEvaluationType evaluationType,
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

std::string FormatReportTable(const std::vector<ReportRow>& rows, logs::enumEvaluationType evaluationType,
                              std::optional<std::size_t> width) {
  const auto columns = TableColumnsOf(evaluationType);
  const auto nameColumn = static_cast<std::size_t>(
      std::find_if(columns.begin(), columns.end(), [](const TableColumn& column) { return column.isText; }) -
      columns.begin());
  const Table table = ReadTable(rows, columns, nameColumn);

  std::string out;
  auto addText = [&](const std::string& text) { out += WrappedText(text, width); };
  for (const auto& title : table.titles) addText(title);
  if (!out.empty()) out += "\n";
  const RenderedTable rendered = RenderTable(columns, nameColumn, table, width);
  out += rendered.text;
  for (const auto& text : LegendOf(columns, evaluationType, rendered.shortHeadings)) addText(text);
  if (const auto summary = SummaryOf(table)) {
    out += "\n";
    addText(*summary);
  }
  return out;
}

}  // namespace ovr::exports
