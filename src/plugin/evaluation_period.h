// The period of a run as the control's period modes choose it (free days, months, years, or
// the quick choices), the report's title lines, and the proposed report name.
#pragma once

#include "logs/dictation_enums.h"
#include "platform/ole_date.h"

#include <cstdint>
#include <string>

namespace ovr::plugin {

// How a period was chosen: free days (a range, today, yesterday, last week), whole calendar
// months, or whole years.
enum class PeriodKind { Days, Months, Years };

struct EvaluationPeriod {
  PeriodKind kind = PeriodKind::Days;
  platform::OleDate start;
  platform::OleDate end;
  std::string startLabel;  // as the subtitle names the start
  std::string endLabel;
};

// Year -1 means the current year.
bool IsLeapYear(std::int32_t year);
// 0 for a month outside 1 to 12.
std::int32_t DaysInMonth(std::int32_t year, std::int32_t month);

// From the start to the end day at 23:59:59; labels in the long date format.
EvaluationPeriod FreePeriod(const platform::OleDate& start, const platform::OleDate& end);
// A month of a month range as the control's lists hold it: the year, the month (1 to 12) and
// the month's name as the list shows it.
struct ListedMonth {
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::string name;
};
// From day 1 of the start month at 00:00:00 to the last day of the end month at 23:59:59;
// each label is the month's name, a blank and the year.
EvaluationPeriod MonthPeriod(const ListedMonth& start, const ListedMonth& end);
// The same with the names of texts 1050 to 1061.
EvaluationPeriod MonthPeriod(std::int32_t startYear, std::int32_t startMonth, std::int32_t endYear,
                             std::int32_t endMonth);
// From 1 January of the start year to 31 December of the end year, 23:59:59.
EvaluationPeriod YearPeriod(std::int32_t startYear, std::int32_t endYear);

// The quick choices, from a given day: that day; the day before; the whole previous calendar
// week as the regional first day of the week defines it.
EvaluationPeriod TodayPeriod(const platform::OleDate& today);
EvaluationPeriod YesterdayPeriod(const platform::OleDate& today);
EvaluationPeriod LastWeekPeriod(const platform::OleDate& today);
// The whole calendar month of that day, and the one before it (December of the year before in
// January), as the month range of one month gives them.
EvaluationPeriod ThisMonthPeriod(const platform::OleDate& today);
EvaluationPeriod LastMonthPeriod(const platform::OleDate& today);

// Text 1008 (by typist) or 1009 (by author).
std::string KindText(logs::enumEvaluationType evaluationType);

// Text 1070 with the kind text and the moment in short date and short time.
std::string BuildTitle(logs::enumEvaluationType evaluationType, const platform::OleDate& now);

// Text 1074 + ": " + the label when both labels are equal; else text 1075 + ": " + start
// label + " - " + end label.
std::string BuildSubTitle(const EvaluationPeriod& period);

// "EvalSB_" (by author) or "EvalSK_" + yyyymmdd of the start, and "_" + that of the end when
// it differs.
std::string DefaultOutputName(logs::enumEvaluationType evaluationType, const platform::OleDate& start,
                              const platform::OleDate& end);
// The same with "InsightsSB_" or "InsightsSK_": the name of an insights page.
std::string DefaultInsightsName(logs::enumEvaluationType evaluationType, const platform::OleDate& start,
                                const platform::OleDate& end);

}  // namespace ovr::plugin
