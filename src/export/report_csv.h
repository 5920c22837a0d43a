// The report as delimited text: CSV for spreadsheets (NAME.csv) and for programs (stdout), and
// TSV. A heading row in the current language, one row per person with every value the report
// carries, and the sum row last.
#pragma once

#include "export/exported_report.h"
#include "platform/regional_settings.h"

#include <string>
#include <vector>

namespace ovr::exports {

struct DelimitedStyle {
  std::string separator;
  std::string decimalMark;
  std::string lineEnd;
  bool byteOrderMark = false;
  // RFC 4180: a field with the separator, a quote, CR or LF is quoted, its quotes doubled.
  // Without quoting (TSV) TAB, CR and LF in a text become a blank.
  bool quoted = true;
  // A name a spreadsheet would take for a formula ("=", "+", "-", "@" first) gets a leading
  // apostrophe, so that opening the file never runs what a file name in the tree says. Every
  // CSV has it, on stdout too, since it may end up in a spreadsheet all the same; TSV and JSON
  // keep names as they are, for scripts.
  bool guardFormulas = false;
};

// One line of fields, each quoted as the style asks, ended by the style's line end.
std::string DelimitedLine(const std::vector<std::string>& fields, const DelimitedStyle& style);

// A name as the style writes it: with guardFormulas, an apostrophe before a first character
// that would make a spreadsheet read a formula.
std::string GuardedName(const std::string& name, const DelimitedStyle& style);

// The list separator of the regional settings: ";" where the decimal separator is ",", else ",".
std::string ListSeparatorOf(const platform::RegionalSettings& settings);

// CSV on stdout, for programs: regional separators, names guarded, no byte-order mark, LF.
// Every CSV starts from it.
DelimitedStyle CsvStreamStyle(const platform::RegionalSettings& settings);
// NAME.csv, for spreadsheets: the same with a UTF-8 byte-order mark and CR LF.
DelimitedStyle CsvFileStyle(const platform::RegionalSettings& settings);
// TSV on stdout: TAB, the decimal mark ".", LF, no quoting.
DelimitedStyle TsvStyle();

// The sum row's number is "-" and its name the count of persons; the counts it does not carry
// are empty. Sizes are read in the regional settings in force when the report was written,
// `reportSettings`, and written with the style's decimal mark.
std::string FormatDelimited(const ExportedReport& report, const DelimitedStyle& style,
                            const platform::RegionalSettings& reportSettings);

}  // namespace ovr::exports
