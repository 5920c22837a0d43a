// The output per typist as the outputs show it: a table of each typist's finished dictations,
// minutes finished, working days and minutes per working day; where the load is counted per
// week or month, the minutes each typist finished per week or month beside the load table;
// and the JSON document's "typists" array.
#pragma once

#include "evaluation/insights.h"
#include "export/report_csv.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ovr::exports {

// Typist, finished, minutes finished, working days, minutes per working day.
std::vector<std::string> TypistOutputHeadings();
// Whole minutes, rounded; "–" per working day without a working day.
std::vector<std::string> TypistOutputCells(const evaluation::TypistOutput& typist);

// Whether the minutes per week or month are shown: the load counted per week or month.
bool ShowsTypistLoad(const evaluation::Insights& insights);

// The terminal's sections: the output table (after the backlog), and the minutes per bucket
// (after the load table; empty where the load is counted per day).
std::string TypistOutputText(const evaluation::Insights& insights, std::optional<std::size_t> width);
std::string TypistLoadText(const evaluation::Insights& insights, std::optional<std::size_t> width);

// The same as sections of the page.
std::string TypistOutputSection(const evaluation::Insights& insights);
std::string TypistLoadSection(const evaluation::Insights& insights);

// The delimited files' block: an empty line, the output table's heading row and a row per
// typist (minutes as whole numbers, empty per working day without a working day); empty
// without a typist.
std::string TypistOutputDelimited(const evaluation::Insights& insights, const DelimitedStyle& style);

// The JSON "typists" array: name, finished, finishedSeconds, workingDays and, where the load
// is counted per week or month, loadFinishedSeconds per bucket (else null).
std::string TypistsJson(const evaluation::Insights& insights, std::size_t indent);

}  // namespace ovr::exports
