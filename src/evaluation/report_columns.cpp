// The report's columns.
#include "evaluation/report_columns.h"

#include "env/language.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "logs/dictation_enums.h"

#include <array>

namespace ovr::evaluation {
namespace {

// Only the name column sets isText. The row-number column takes the default of false.
constexpr std::array<ReportColumn, 2> kLeadingColumns = {{
    {env::kTextRowNumberHeading, "", "rownumber"},
    {env::kTextNameHeading, "", "description", true},
}};

// The five priority columns first, in the order of kPriorityClasses.
constexpr std::array<ReportColumn, 7> kTrailingColumns = {{
    {env::kTextNormalPriorityHeading, "", "pnormal"},
    {env::kTextHighPriorityHeading, "", "phigh"},
    {env::kTextDeadlineHeading, "", "pdeadline"},
    {env::kTextUrgentMessageHeading, "", "purgentmessage"},
    {env::kTextBlockedHeading, "", "pblocked"},
    {env::kTextTotalLengthHeading, " (HH:MM:SS)", "totallength"},
    {env::kTextTotalSizeHeading, " (MB)", "totalsizemb"},
}};

}  // namespace

// The circulation setting is read from the process-wide startup values on each call, so a changed
// setting takes effect on the next call.
std::optional<ReportColumn> ThirdColumnOf(std::int32_t evaluationType) {
  if (evaluationType == logs::etByAuthor) return ReportColumn{env::kTextTotalHeading, "", "total"};
  if (evaluationType == logs::etByTypist) {
    return env::Startup().WithCirculate ? ReportColumn{env::kTextWrittenHeading, "", "written"}
                                        : ReportColumn{env::kTextFinishedHeading, "", "finished"};
  }
  return std::nullopt;
}

// The order is the two leading columns, the optional third, then the seven trailing ones. A
// by-author or by-typist report gets 10 columns, and any other type gets 9.
std::vector<ReportColumn> ReportColumnsOf(std::int32_t evaluationType) {
  std::vector<ReportColumn> columns(kLeadingColumns.begin(), kLeadingColumns.end());
  if (const auto third = ThirdColumnOf(evaluationType)) columns.push_back(*third);
  columns.insert(columns.end(), kTrailingColumns.begin(), kTrailingColumns.end());
  return columns;
}

// Position i in kPriorityClasses matches position i of kTrailingColumns, because that table lists
// the five priorities first in the same order. DeadLine is at index 2, which gives "pdeadline".
ReportColumn PriorityColumnOf(PriorityClass priorityClass) {
  for (std::size_t i = 0; i < std::size(kPriorityClasses); ++i) {
    if (kPriorityClasses[i] == priorityClass) return kTrailingColumns[i];
  }
  return kTrailingColumns[0];
}

// The suffix is appended as it stands and is not translated. The length column gets its heading
// text followed by " (HH:MM:SS)".
std::string ColumnHeading(const ReportColumn& column) {
  return env::GetText(column.headingTextId) + std::string(column.headingSuffix);
}

}  // namespace ovr::evaluation
