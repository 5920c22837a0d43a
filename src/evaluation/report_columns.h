// The report's columns, in one table: the heading's text id and suffix, the element a row
// holds the value in, and whether the value is text. The stylesheet writer, the report writer,
// the report-row reader's users and every table a host prints take their columns from here.
#pragma once

#include "evaluation/priority_class.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovr::evaluation {

struct ReportColumn {
  std::int32_t headingTextId;
  std::string_view headingSuffix;  // after the heading text, such as " (MB)"
  std::string_view element;        // the child element of a row that holds the value
  bool isText = false;             // the name; every other column holds a number or a length
};

// The third column counts differently by evaluation type: by author the total, by typist the
// written (with circulation) or finished count; other types have none. Reads the
// process-wide circulation setting.
std::optional<ReportColumn> ThirdColumnOf(std::int32_t evaluationType);

// Every column of a report of that type, in order: number, name, the third column, the five
// priorities, length and size.
std::vector<ReportColumn> ReportColumnsOf(std::int32_t evaluationType);

// The column that counts the priority class (not PriorityClass::None).
ReportColumn PriorityColumnOf(PriorityClass priorityClass);

// The heading in the current language: the text of its id, then its suffix.
std::string ColumnHeading(const ReportColumn& column);

}  // namespace ovr::evaluation
