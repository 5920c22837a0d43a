// Report rows as the report-row reader hands them over, for the tests of the formats built
// from them: a person's row with every value the report writer writes, and the sum row with
// only the third column of its type.
#pragma once

#include "evaluation/report_rows.h"
#include "export/exported_report.h"
#include "logs/dictation_enums.h"
#include "platform/ole_date.h"

#include <string>
#include <vector>

namespace ovr::testing {

// A person with counts that differ from column to column, so that a column holding another
// one's value shows.
inline evaluation::ReportRow PersonRow(const std::string& number, const std::string& name, const std::string& size,
                                       const std::string& length = "01:02:03") {
  return {"data",
          {{"rownumber", number}, {"description", name}, {"total", "12"}, {"written", "7"}, {"finished", "5"},
           {"unfinished", "6"}, {"pnormal", "1"}, {"phigh", "2"}, {"pdeadline", "3"}, {"purgentmessage", "4"},
           {"pblocked", "0"}, {"totallength", length}, {"totalsizemb", size}}};
}

inline evaluation::ReportRow SumRow(const std::string& persons, const std::string& size) {
  return {"sum",
          {{"rownumber", "-"}, {"description", persons}, {"total", "24"}, {"pnormal", "2"}, {"phigh", "4"},
           {"pdeadline", "6"}, {"purgentmessage", "8"}, {"pblocked", "0"}, {"totallength", "102:04:06"},
           {"totalsizemb", size}}};
}

// A report by author over November 2026 with the persons given and the sum.
inline exports::ExportedReport AuthorReport(std::vector<evaluation::ReportRow> persons, evaluation::ReportRow sum) {
  std::vector<evaluation::ReportRow> rows = {{"title", {{"title", "Dictations by author"}}},
                                             {"title", {{"subtitle", "Period: November 2026"}}}};
  for (auto& person : persons) rows.push_back(std::move(person));
  rows.push_back(std::move(sum));
  exports::ReportPeriod period;
  period.start = platform::OleDate::FromParts(2026, 11, 1);
  period.end = platform::OleDate::FromParts(2026, 11, 30, 23, 59, 59);
  return exports::ExportedReportOf(rows, logs::etByAuthor, period);
}

// Names as file names and logs may carry them: quotes, both list separators, line breaks,
// a tab, letters beyond ASCII, blanks at the ends.
inline const std::vector<std::string>& HostileNames() {
  static const std::vector<std::string> names = {
      "Meier, \"Hans\"", "Schmidt;Co", "Zeile\r\nzwei", "Nur\nLF", "Tab\there", "Müller ß € 東京", "\"", " Blank ", "",
  };
  return names;
}

}  // namespace ovr::testing
