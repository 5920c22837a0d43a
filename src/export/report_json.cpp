// The report as JSON.
#include "export/report_json.h"

#include "export/json_text.h"
#include "logs/dictation_enums.h"
#include "platform/ole_date.h"
#include "export/report_numbers.h"

#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

namespace ovr::exports {
namespace {

using evaluation::ReportField;
using Member = JsonMember;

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
    const auto count = value ? ReadCount(*value, settings_.decimalSeparator) : std::nullopt;
    return count ? std::to_string(*count) : "null";
  }
  std::string LengthSeconds() const {
    const auto value = row_.Find(ReportField::Length);
    const auto seconds = value ? ReadLengthSeconds(*value) : std::nullopt;
    return seconds ? std::to_string(*seconds) : "null";
  }
  std::string SizeMB() const {
    const auto value = row_.Find(ReportField::Size);
    const auto size = value ? ReadDecimal(*value, settings_.decimalSeparator) : std::nullopt;
    return size ? *size : "null";
  }
  std::string Priorities() const {
    return JsonInlineObject({{"normal", Count(ReportField::Normal)},
                             {"high", Count(ReportField::High)},
                             {"deadline", Count(ReportField::DeadLine)},
                             {"urgent_message", Count(ReportField::UrgentMessage)},
                             {"blocked", Count(ReportField::Blocked)}});
  }

 private:
  const evaluation::ReportRow& row_;
  const platform::RegionalSettings& settings_;
};

// The members after number and name, the same in a person's row and in the sum.
std::vector<Member> Counts(const RowValues& values) {
  return {{"total", values.Count(ReportField::Total)},
          {"written", values.Count(ReportField::Written)},
          {"finished", values.Count(ReportField::Finished)},
          {"unfinished", values.Count(ReportField::Unfinished)},
          {"priority", values.Priorities()},
          {"length", values.Text(ReportField::Length)},
          {"length_seconds", values.LengthSeconds()},
          {"size_mb", values.SizeMB()}};
}

std::string PersonRow(const evaluation::ReportRow& row, const platform::RegionalSettings& settings) {
  const RowValues values(row, settings);
  std::vector<Member> members = {{"number", values.Count(ReportField::RowNumber)}, {"name", values.Text(ReportField::Name)}};
  for (auto& member : Counts(values)) members.push_back(std::move(member));
  return JsonObject(members, 4);
}

std::string SumRow(const evaluation::ReportRow& row, const platform::RegionalSettings& settings) {
  const RowValues values(row, settings);
  std::vector<Member> members = {{"persons", values.Count(ReportField::Name)}};
  for (auto& member : Counts(values)) members.push_back(std::move(member));
  return JsonObject(members, 2);
}

}  // namespace

std::string FormatJson(const ExportedReport& report, const platform::RegionalSettings& reportSettings) {
  std::string rows = "[";
  for (std::size_t i = 0; i < report.persons.size(); ++i) {
    rows += i == 0 ? "\n    " : ",\n    ";
    rows += PersonRow(report.persons[i], reportSettings);
  }
  rows += report.persons.empty() ? "]" : "\n  ]";
  const std::string evaluation = report.evaluationType == logs::etByAuthor   ? "\"author\""
                                 : report.evaluationType == logs::etByTypist ? "\"typist\""
                                                                              : "null";
  return JsonObject({{"title", JsonString(report.title)},
                 {"subtitle", JsonString(report.subtitle)},
                 {"evaluation", evaluation},
                 {"period", JsonInlineObject({{"start", JsonDateTime(report.period.start)}, {"end", JsonDateTime(report.period.end)}})},
                 {"rows", rows},
                 {"sum", report.sum ? SumRow(*report.sum, reportSettings) : "null"}},
                0) +
         "\n";
}

}  // namespace ovr::exports
