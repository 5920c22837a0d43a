// The period of a run, its title lines and the proposed report name.
#include "plugin/evaluation_period.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "logs/dictation_enums.h"
#include "platform/date_time_text.h"

#include <cstdio>

namespace ovr::plugin {
namespace {

using platform::OleDate;

// The date is kept and the time set to 23:59:59, so a period ending on this day includes all of
// it.
OleDate AtEndOfDay(const OleDate& day) {
  const auto parts = day.Parts();
  return OleDate::FromParts(parts.year, parts.month, parts.day, 23, 59, 59);
}

// Only the date is kept, so the period starts at 00:00:00.
OleDate AtStartOfDay(const OleDate& day) {
  const auto parts = day.Parts();
  return OleDate::FromParts(parts.year, parts.month, parts.day);
}

ListedMonth MonthOfTexts(std::int32_t year, std::int32_t month) {
  // Month names are consecutive text ids from January on, so month 3 reads text kTextJanuary + 2.
  return {year, month, env::GetText(env::kTextJanuary + month - 1)};
}

EvaluationPeriod DayRange(const OleDate& first, const OleDate& last) {
  // The first day starts at midnight, and FreePeriod moves the last day to 23:59:59.
  return FreePeriod(AtStartOfDay(first), last);
}

std::string CompactDate(const OleDate& value) {
  // A date without a value gives an empty string, so NameWithDates treats two such dates as equal.
  if (!value.HasValue()) return {};
  const auto parts = value.Parts();
  char text[16];
  // Each part is zero-padded, so year 7, month 3, day 9 gives "00070309".
  std::snprintf(text, sizeof text, "%04d%02d%02d", parts.year, parts.month, parts.day);
  return text;
}

// The prefix and yyyymmdd of the start, and "_" + that of the end when it differs.
std::string NameWithDates(const std::string& prefix, const OleDate& start, const OleDate& end) {
  const std::string first = CompactDate(start);
  const std::string last = CompactDate(end);
  // A single-day period gets one date after the prefix; a longer one gets "first_last".
  return first == last ? prefix + first : prefix + first + "_" + last;
}

}  // namespace

bool IsLeapYear(std::int32_t year) {
  // -1 stands for the current year, taken from the clock on each call.
  if (year == -1) year = OleDate::Now().Parts().year;
  return platform::DaysInMonth(year, 2) == 29;
}

std::int32_t DaysInMonth(std::int32_t year, std::int32_t month) {
  // February goes through IsLeapYear so that year -1 also works here; other months come straight
  // from the platform.
  if (month == 2) return IsLeapYear(year) ? 29 : 28;
  return platform::DaysInMonth(year, month);
}

EvaluationPeriod FreePeriod(const OleDate& start, const OleDate& end) {
  EvaluationPeriod period;
  period.start = start;
  // An end without a value is kept as it is, with no time added; its label is formatted from it as
  // well.
  period.end = end.HasValue() ? AtEndOfDay(end) : end;
  period.startLabel = platform::FormatLongDate(period.start);
  period.endLabel = platform::FormatLongDate(period.end);
  return period;
}

EvaluationPeriod MonthPeriod(const ListedMonth& start, const ListedMonth& end) {
  EvaluationPeriod period;
  period.kind = PeriodKind::Months;
  period.start = OleDate::FromParts(start.year, start.month, 1);
  // The last day comes from DaysInMonth, so February of a leap year ends on the 29th at 23:59:59.
  period.end = OleDate::FromParts(end.year, end.month, DaysInMonth(end.year, end.month), 23, 59, 59);
  period.startLabel = start.name + " " + std::to_string(start.year);
  period.endLabel = end.name + " " + std::to_string(end.year);
  return period;
}

EvaluationPeriod MonthPeriod(std::int32_t startYear, std::int32_t startMonth, std::int32_t endYear,
                             std::int32_t endMonth) {
  return MonthPeriod(MonthOfTexts(startYear, startMonth), MonthOfTexts(endYear, endMonth));
}

EvaluationPeriod YearPeriod(std::int32_t startYear, std::int32_t endYear) {
  EvaluationPeriod period;
  period.kind = PeriodKind::Years;
  period.start = OleDate::FromParts(startYear, 1, 1);
  period.end = OleDate::FromParts(endYear, 12, 31, 23, 59, 59);
  period.startLabel = std::to_string(startYear);
  period.endLabel = std::to_string(endYear);
  return period;
}

EvaluationPeriod TodayPeriod(const OleDate& today) { return DayRange(today, today); }

EvaluationPeriod YesterdayPeriod(const OleDate& today) {
  const OleDate yesterday = today.AddDays(-1);
  return DayRange(yesterday, yesterday);
}

EvaluationPeriod LastWeekPeriod(const OleDate& today) {
  // The weekday of today counted from 1 on the regional first day of the week.
  const int firstDay = platform::CurrentRegionalSettings().firstDayOfWeek;
  // This counts today from 1 on the regional first day; adding 7 keeps the difference from going
  // negative. With firstDay 2 and weekday 1: (1 - 2 + 7) % 7 + 1 = 7, the last day of the week.
  const int weekday = (today.Parts().weekday - firstDay + 7) % 7 + 1;
  // A week back, then back to that week's first day; the range runs six days on from there.
  const OleDate start = today.AddDays(-7).AddDays(-(weekday - 1));
  return DayRange(start, start.AddDays(6));
}

EvaluationPeriod ThisMonthPeriod(const OleDate& today) {
  const auto parts = today.Parts();
  return MonthPeriod(parts.year, parts.month, parts.year, parts.month);
}

EvaluationPeriod LastMonthPeriod(const OleDate& today) {
  const auto parts = today.Parts();
  // January rolls back to December of the year before; every other month keeps the year.
  const std::int32_t year = parts.month == 1 ? parts.year - 1 : parts.year;
  const std::int32_t month = parts.month == 1 ? 12 : parts.month - 1;
  return MonthPeriod(year, month, year, month);
}

std::string KindText(logs::enumEvaluationType evaluationType) {
  // Any type other than etByAuthor, etByAll included, gets the per-typist text.
  return env::GetText(evaluationType == logs::etByAuthor ? env::kTextPerAuthor : env::kTextPerTypist);
}

std::string BuildTitle(logs::enumEvaluationType evaluationType, const OleDate& now) {
  return env::GetText(env::kTextReportTitle, {KindText(evaluationType), platform::FormatShortDateTime(now)});
}

std::string BuildSubTitle(const EvaluationPeriod& period) {
  // Equal labels, such as one day or one month, are named once rather than as a range.
  if (period.startLabel == period.endLabel) return env::GetText(env::kTextPeriodSubtitle) + ": " + period.startLabel;
  return env::GetText(env::kTextPeriodFromToSubtitle) + ": " + period.startLabel + " - " + period.endLabel;
}

std::string DefaultOutputName(logs::enumEvaluationType evaluationType, const OleDate& start, const OleDate& end) {
  // etByAuthor gives the SB prefix; every other type gives SK.
  return NameWithDates(evaluationType == logs::etByAuthor ? "EvalSB_" : "EvalSK_", start, end);
}

std::string DefaultInsightsName(logs::enumEvaluationType evaluationType, const OleDate& start, const OleDate& end) {
  return NameWithDates(evaluationType == logs::etByAuthor ? "InsightsSB_" : "InsightsSK_", start, end);
}

}  // namespace ovr::plugin
