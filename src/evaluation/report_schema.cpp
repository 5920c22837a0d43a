// The report's schema.
#include "evaluation/report_schema.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "logs/dictation_enums.h"

#include <array>

namespace ovr::evaluation {
namespace {

// isText is derived from the kind, so only the Name column is text. A short heading id left at 0
// means the heading is short already. The parameters come in a different order from the struct's
// fields: the suffix precedes the short id there.
constexpr ReportColumn Column(ReportField field, std::string_view element, std::string_view machineName,
                              ValueKind kind, std::int32_t headingTextId, std::int32_t shortHeadingTextId = 0,
                              std::string_view headingSuffix = "") {
  return {field, element, machineName, kind, headingTextId, headingSuffix, shortHeadingTextId, kind == ValueKind::Name};
}

// In the order of ReportField; the five priorities in the order of kPriorityClasses.
constexpr std::array<ReportColumn, 13> kColumns = {{
    Column(ReportField::RowNumber, "rownumber", "number", ValueKind::RowNumber, env::kTextRowNumberHeading),
    Column(ReportField::Name, "description", "name", ValueKind::Name, env::kTextNameHeading),
    Column(ReportField::Total, "total", "total", ValueKind::Count, env::kTextTotalHeading, env::kTextTotalShort),
    Column(ReportField::Written, "written", "written", ValueKind::Count, env::kTextWrittenHeading,
           env::kTextWrittenShort),
    Column(ReportField::Finished, "finished", "finished", ValueKind::Count, env::kTextFinishedHeading,
           env::kTextFinishedShort),
    // No table shows the unfinished count: it has no short heading.
    Column(ReportField::Unfinished, "unfinished", "unfinished", ValueKind::Count, env::kTextUnfinishedHeading),
    Column(ReportField::Normal, "pnormal", "normal", ValueKind::Count, env::kTextNormalPriorityHeading,
           env::kTextNormalShort),
    Column(ReportField::High, "phigh", "high", ValueKind::Count, env::kTextHighPriorityHeading, env::kTextHighShort),
    Column(ReportField::DeadLine, "pdeadline", "deadline", ValueKind::Count, env::kTextDeadlineHeading,
           env::kTextDeadlineShort),
    Column(ReportField::UrgentMessage, "purgentmessage", "urgent", ValueKind::Count, env::kTextUrgentMessageHeading,
           env::kTextUrgentMessageShort),
    Column(ReportField::Blocked, "pblocked", "blocked", ValueKind::Count, env::kTextBlockedHeading,
           env::kTextBlockedShort),
    Column(ReportField::Length, "totallength", "lengthSeconds", ValueKind::Length, env::kTextTotalLengthHeading,
           env::kTextLengthShort, " (HH:MM:SS)"),
    Column(ReportField::Size, "totalsizemb", "sizeMB", ValueKind::SizeMB, env::kTextTotalSizeHeading,
           env::kTextSizeShort, " (MB)"),
}};

// ColumnOf indexes kColumns directly by the field's value, which is right only while entry i
// carries field i.
constexpr bool InFieldOrder() {
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    if (kColumns[i].field != static_cast<ReportField>(i)) return false;
  }
  return true;
}
// Checked at compile time, so reordering the enum or the table breaks the build instead of
// returning a wrong column.
static_assert(InFieldOrder(), "the columns stand in the order of their fields");

// Normal is field 6, so the five priority columns are kColumns[6] through kColumns[10].
constexpr std::size_t kFirstPriority = static_cast<std::size_t>(ReportField::Normal);

}  // namespace

std::span<const ReportColumn> AllReportColumns() { return kColumns; }

// The enum's 13 fields map to indices 0 to 12, one per entry of kColumns.
const ReportColumn& ColumnOf(ReportField field) { return kColumns[static_cast<std::size_t>(field)]; }

std::string_view ElementOf(ReportField field) { return ColumnOf(field).element; }

// This does the same as the report_columns variant, but the caller passes the circulation setting
// instead of it being read globally.
std::optional<ReportColumn> ThirdColumnOf(logs::enumEvaluationType evaluationType, bool withCirculate) {
  if (evaluationType == logs::etByAuthor) return ColumnOf(ReportField::Total);
  if (evaluationType == logs::etByTypist) return ColumnOf(withCirculate ? ReportField::Written : ReportField::Finished);
  return std::nullopt;
}

// A by-typist report without circulation gives rownumber, description, finished, pnormal through
// pblocked, totallength and totalsizemb, which is 10 columns. Unfinished never appears here, and
// each type shows only one of total, written and finished.
std::vector<ReportColumn> ReportColumnsOf(logs::enumEvaluationType evaluationType, bool withCirculate) {
  std::vector<ReportColumn> columns = {ColumnOf(ReportField::RowNumber), ColumnOf(ReportField::Name)};
  if (const auto third = ThirdColumnOf(evaluationType, withCirculate)) columns.push_back(*third);
  for (const auto priorityClass : kPriorityClasses) columns.push_back(PriorityColumnOf(priorityClass));
  columns.push_back(ColumnOf(ReportField::Length));
  columns.push_back(ColumnOf(ReportField::Size));
  return columns;
}

// The class at index i maps to kColumns[6 + i]. UrgentMessage is at i = 3, so it maps to
// kColumns[9], "purgentmessage".
const ReportColumn& PriorityColumnOf(PriorityClass priorityClass) {
  for (std::size_t i = 0; i < std::size(kPriorityClasses); ++i) {
    if (kPriorityClasses[i] == priorityClass) return kColumns[kFirstPriority + i];
  }
  return kColumns[kFirstPriority];
}

// This is the inverse of PriorityColumnOf. Field indices 6 to 10 map back by subtracting 6:
// Blocked at 10 gives kPriorityClasses[4]. Length at 11, like any other column, gives no value.
std::optional<PriorityClass> PriorityClassOf(const ReportColumn& column) {
  const auto index = static_cast<std::size_t>(column.field);
  if (index < kFirstPriority || index >= kFirstPriority + std::size(kPriorityClasses)) return std::nullopt;
  return kPriorityClasses[index - kFirstPriority];
}

std::string ColumnHeading(const ReportColumn& column) {
  return env::GetText(column.headingTextId) + std::string(column.headingSuffix);
}

// Row number, name and unfinished have no short id, so their full heading, suffix included, is
// returned.
std::string ShortColumnHeading(const ReportColumn& column) {
  return column.shortHeadingTextId != 0 ? env::GetText(column.shortHeadingTextId) : ColumnHeading(column);
}

}  // namespace ovr::evaluation
