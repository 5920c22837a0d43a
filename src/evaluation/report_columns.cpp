// The report's columns.
#include "evaluation/report_columns.h"

#include "env/language.h"
#include "env/startup_values.h"
#include "logs/dictation_enums.h"

#include <array>

namespace ovr::evaluation {
namespace {

constexpr std::array<ReportColumn, 2> kLeadingColumns = {{
    {10101, "", "rownumber"},
    {10102, "", "description", true},
}};

// The five priority columns first, in the order of kPriorityClasses.
constexpr std::array<ReportColumn, 7> kTrailingColumns = {{
    {10105, "", "pnormal"},
    {10106, "", "phigh"},
    {10107, "", "pdeadline"},
    {10108, "", "purgentmessage"},
    {10111, "", "pblocked"},
    {10109, " (HH:MM:SS)", "totallength"},
    {10110, " (MB)", "totalsizemb"},
}};

}  // namespace

std::optional<ReportColumn> ThirdColumnOf(std::int32_t evaluationType) {
  if (evaluationType == logs::etByAuthor) return ReportColumn{10103, "", "total"};
  if (evaluationType == logs::etByTypist) {
    return env::Startup().WithCirculate ? ReportColumn{10112, "", "written"} : ReportColumn{10104, "", "finished"};
  }
  return std::nullopt;
}

std::vector<ReportColumn> ReportColumnsOf(std::int32_t evaluationType) {
  std::vector<ReportColumn> columns(kLeadingColumns.begin(), kLeadingColumns.end());
  if (const auto third = ThirdColumnOf(evaluationType)) columns.push_back(*third);
  columns.insert(columns.end(), kTrailingColumns.begin(), kTrailingColumns.end());
  return columns;
}

ReportColumn PriorityColumnOf(PriorityClass priorityClass) {
  for (std::size_t i = 0; i < std::size(kPriorityClasses); ++i) {
    if (kPriorityClasses[i] == priorityClass) return kTrailingColumns[i];
  }
  return kTrailingColumns[0];
}

std::string ColumnHeading(const ReportColumn& column) {
  return env::GetText(column.headingTextId) + std::string(column.headingSuffix);
}

}  // namespace ovr::evaluation
