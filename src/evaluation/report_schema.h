// The report's schema: the elements of its title rows, and its columns in one table, every
// value a report row can carry with the element that holds it, its name in the machine formats,
// what kind of value it is, its heading and short heading. The report writer, the stylesheet
// writer, the report-row reader's users and every table, page and file a host writes take
// their columns and names from here.
#pragma once

#include "evaluation/priority_class.h"
#include "logs/dictation_enums.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ovr::evaluation {

// The report's frame: its root element holds rows, and a row's type attribute says what it
// holds (the two title rows, a person's row, the sum row).
inline constexpr std::string_view kRootElement = "data";
inline constexpr std::string_view kRowElement = "row";
inline constexpr std::string_view kRowTypeAttribute = "typ";
inline constexpr std::string_view kTitleRow = "title";
inline constexpr std::string_view kDataRow = "data";
inline constexpr std::string_view kSumRow = "sum";

// The elements of the two title rows.
inline constexpr std::string_view kTitleElement = "title";
inline constexpr std::string_view kSubtitleElement = "subtitle";

// Every value a person's row carries, in the order the row holds them.
enum class ReportField {
  RowNumber,
  Name,
  Total,
  Written,
  Finished,
  Unfinished,
  Normal,
  High,
  DeadLine,
  UrgentMessage,
  Blocked,
  Length,
  Size,
};

enum class ValueKind {
  RowNumber,  // a person's number, "-" in the sum row
  Name,       // a person's name, the count of persons in the sum row
  Count,
  Length,     // "HH:MM:SS"
  SizeMB,     // in the regional number format
};

struct ReportColumn {
  ReportField field;
  std::string_view element;      // the child element of a row that holds the value
  // The value's name where programs read it: camelCase, a length in seconds ends in "Seconds",
  // a size is "sizeMB", the priorities are "normal", "high", "deadline", "urgent", "blocked".
  std::string_view machineName;
  ValueKind kind;
  std::int32_t headingTextId;
  std::string_view headingSuffix;   // after the heading text, such as " (MB)"
  std::int32_t shortHeadingTextId;  // 0 where the heading is short already
  bool isText;                      // the name; every other column holds a number or a length

  bool operator==(const ReportColumn&) const = default;
};

// Every column a person's row carries, in the row's order: number, name, total, written,
// finished, unfinished, the five priorities, length and size.
std::span<const ReportColumn> AllReportColumns();

const ReportColumn& ColumnOf(ReportField field);
std::string_view ElementOf(ReportField field);

// The third column counts differently by evaluation type: by author the total, by typist the
// written (with circulation) or finished count; other types have none.
std::optional<ReportColumn> ThirdColumnOf(logs::enumEvaluationType evaluationType, bool withCirculate);

// The columns a report of that type shows, in order: number, name, the third column, the five
// priorities, length and size. The sum row carries these and no other.
std::vector<ReportColumn> ReportColumnsOf(logs::enumEvaluationType evaluationType, bool withCirculate);

// The column that counts the priority class (not PriorityClass::None).
const ReportColumn& PriorityColumnOf(PriorityClass priorityClass);
// The priority class a column counts; none for every other column.
std::optional<PriorityClass> PriorityClassOf(const ReportColumn& column);

// The heading in the current language: the text of its id, then its suffix.
std::string ColumnHeading(const ReportColumn& column);
// The short heading in the current language; the heading where it is short already.
std::string ShortColumnHeading(const ReportColumn& column);

}  // namespace ovr::evaluation
