// The report as JSON for programs: title, subtitle, the evaluation's type and period, one
// object per person and the sum, with numbers as numbers.
#pragma once

#include "export/exported_report.h"
#include "platform/regional_settings.h"

#include <string>

namespace ovr::exports {

// {"title", "subtitle", "by": "author" | "typist", "period": {"start", "end"}, "rows": [...],
//  "sum": {...}}, its names camelCase as the insights' are. A row has "number", "name",
// "total", "written", "finished", "unfinished", "priority" {"normal", "high", "deadline",
// "urgent", "blocked"}, "length" ("HH:MM:SS"), "lengthSeconds" and "sizeMB", the names of the
// report's columns; the sum has "persons" in place of number and name, and null for the counts
// its report row does not carry. Dates are ISO 8601 in local time without offset. Sizes are
// read in the regional settings in force when the report was written, `reportSettings`; a
// value that cannot be read is null. Ends with LF.
std::string FormatJson(const ExportedReport& report, const platform::RegionalSettings& reportSettings);

}  // namespace ovr::exports
