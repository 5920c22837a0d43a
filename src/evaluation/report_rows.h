// The rows of a report written by the report writer, read back for the tables a host prints.
#pragma once

#include "evaluation/report_schema.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ovr::evaluation {

struct ReportRow {
  std::string type;  // the row's "typ" attribute ("title", "data", "sum"); empty when missing
  // Each child element's name and text content, in document order, as UTF-8.
  std::vector<std::pair<std::string, std::string>> values;

  // The text of the first child element of that name; no value when there is none (the sum
  // row has only the columns of its type).
  std::optional<std::string> Find(std::string_view element) const;
  std::optional<std::string> Find(ReportField field) const;
  // The same, empty when there is none.
  std::string ValueOf(std::string_view element) const;
  std::string ValueOf(ReportField field) const;

  bool operator==(const ReportRow&) const = default;
};

// Every "row" child of the report's "data" root in document order. No value when the file
// cannot be read, is not well formed or has another root; `error` then says so in one line
// naming the file.
std::optional<std::vector<ReportRow>> ReadReportRows(std::string_view xmlPath, std::string& error);

}  // namespace ovr::evaluation
