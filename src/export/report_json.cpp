// The report as JSON.
#include "export/report_json.h"

#include "evaluation/report_schema.h"
#include "export/json_head.h"
#include "export/json_text.h"
#include "export/report_numbers.h"

#include <string_view>
#include <utility>
#include <vector>

namespace ovr::exports {
namespace {

using evaluation::ReportColumn;
using evaluation::ReportField;
using evaluation::ValueKind;
using Member = JsonMember;

// Turns one report row into JSON literals, each accessor giving "null" for a missing or unreadable
// value. It holds references only, so the row and the settings must outlive it, as they do in
// PersonRow and SumRow.
class RowValues {
 public:
  RowValues(const evaluation::ReportRow& row, const platform::RegionalSettings& settings)
      : row_(row), settings_(settings) {}

  std::string Text(ReportField field) const {
    const auto value = row_.Find(field);
    return value ? JsonString(*value) : "null";
  }
  std::string Count(ReportField field) const {
    const auto value = row_.Find(field);
    // Counts go through the regional decimal separator, so that a grouped "1.234" under "," reads
    // as 1234 and not as a decimal.
    const auto count = value ? ReadCount(*value, settings_.decimalSeparator) : std::nullopt;
    return count ? std::to_string(*count) : "null";
  }
  std::string LengthSeconds() const {
    const auto value = row_.Find(ReportField::Length);
    // Lengths have no regional form: only "H:MM:SS" is read.
    const auto seconds = value ? ReadLengthSeconds(*value) : std::nullopt;
    return seconds ? std::to_string(*seconds) : "null";
  }
  std::string SizeMB() const {
    const auto value = row_.Find(ReportField::Size);
    const auto size = value ? ReadDecimal(*value, settings_.decimalSeparator) : std::nullopt;
    // ReadDecimal already gives plain notation such as "1737.453", a valid JSON number, so it goes
    // in unquoted.
    return size ? *size : "null";
  }
  std::string Priorities() const {
    std::vector<Member> priorities;
    for (const auto priorityClass : evaluation::kPriorityClasses) {
      const ReportColumn& column = evaluation::PriorityColumnOf(priorityClass);
      // The members follow kPriorityClasses order and are keyed by each priority column's machine
      // name.
      priorities.push_back({column.machineName, Count(column.field)});
    }
    return JsonInlineObject(priorities);
  }

 private:
  const evaluation::ReportRow& row_;
  const platform::RegionalSettings& settings_;
};

Member Named(ReportField field, std::string value) {
  return {evaluation::ColumnOf(field).machineName, std::move(value)};
}

// The members after number and name, the same in a person's row and in the sum: every count
// the report carries, the priorities in an object of their own where the first of them
// stands, the length as the report writes it and in seconds, and the size.
std::vector<Member> Counts(const RowValues& values) {
  std::vector<Member> members;
  for (const auto& column : evaluation::AllReportColumns()) {
    switch (column.kind) {
      // Number and name are left out here because PersonRow and SumRow each put their own first
      // members in front.
      case ValueKind::RowNumber:
      case ValueKind::Name:
        break;
      case ValueKind::Count:
        // Each plain count becomes its own member. The priority columns collapse into one
        // "priority" object, emitted at the first priority class and skipped for the others, so it
        // stands where the first of them stands.
        if (const auto priorityClass = evaluation::PriorityClassOf(column); !priorityClass) {
          members.push_back({column.machineName, values.Count(column.field)});
        } else if (*priorityClass == evaluation::kPriorityClasses[0]) {
          members.push_back({"priority", values.Priorities()});
        }
        break;
      case ValueKind::Length:
        // The length appears twice: first as the report's text, then in seconds under the column's
        // machine name.
        members.push_back({"length", values.Text(column.field)});
        members.push_back({column.machineName, values.LengthSeconds()});
        break;
      case ValueKind::SizeMB:
        members.push_back({column.machineName, values.SizeMB()});
        break;
    }
  }
  return members;
}

std::string PersonRow(const evaluation::ReportRow& row, const platform::RegionalSettings& settings) {
  const RowValues values(row, settings);
  std::vector<Member> members = {Named(ReportField::RowNumber, values.Count(ReportField::RowNumber)),
                                 Named(ReportField::Name, values.Text(ReportField::Name))};
  for (auto& member : Counts(values)) members.push_back(std::move(member));
  // Indent 4 because a person's object sits inside the "rows" array; the sum object sits directly
  // in the top object, hence 2.
  return JsonObject(members, 4);
}

std::string SumRow(const evaluation::ReportRow& row, const platform::RegionalSettings& settings) {
  const RowValues values(row, settings);
  // The sum row's name column holds the count of persons.
  std::vector<Member> members = {{"persons", values.Count(ReportField::Name)}};
  for (auto& member : Counts(values)) members.push_back(std::move(member));
  return JsonObject(members, 2);
}

}  // namespace

std::string FormatJson(const ExportedReport& report, const platform::RegionalSettings& reportSettings) {
  // The array is assembled as text: each object on its own line after four blanks, the closing
  // bracket after two. No persons gives a bare "[]".
  std::string rows = "[";
  for (std::size_t i = 0; i < report.persons.size(); ++i) {
    rows += i == 0 ? "\n    " : ",\n    ";
    rows += PersonRow(report.persons[i], reportSettings);
  }
  rows += report.persons.empty() ? "]" : "\n  ]";
  std::vector<Member> members =
      JsonHead(report.title, report.subtitle, report.evaluationType, report.period.start, report.period.end);
  // The pre-formatted array goes in as a raw value and is not quoted again.
  members.push_back({"rows", rows});
  // A report without a sum row gives "sum": null.
  members.push_back({"sum", report.sum ? SumRow(*report.sum, reportSettings) : "null"});
  return JsonObject(members, 0) + "\n";
}

}  // namespace ovr::exports
