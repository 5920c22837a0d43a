// The figures of the insights as people read them, shared by the page, the terminal table and
// the delimited files: durations as hours:minutes, ages with days, the load's bucket labels.
#pragma once

#include "evaluation/insights.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ovr::exports {

// Whole minutes, the nearest (half a minute up, away from zero below it): every duration
// shown is rounded here first and only then split into days, hours and minutes, so that a
// rounding carries into the hour and the day ("1:00", never "0:60"; "2 d 0:00", never
// "1 d 24:00").
std::int64_t RoundToMinutes(std::int64_t seconds);

// "1:30", "24:30", "0:00": whole hours, a colon and two-digit minutes, rounded to the nearest
// minute.
std::string FormatHoursMinutes(std::int64_t seconds);

// An age: "h:mm" under a day (after rounding), else the days and "h:mm" in the user's language
// ("10 d 15:59").
std::string FormatAge(std::int64_t seconds);

// The label of load bucket `index`: the day in the short date format, "Week of" that date, or
// the month's name and year ("May 2026").
std::string BucketLabel(const evaluation::Insights& insights, std::size_t index);
// The same, short enough to stand under a bar of the chart: the day and month ("4.5.", "5/4")
// or the abbreviated month ("Mai"); the chart gives the year on a line of its own.
std::string BucketAxisLabel(const evaluation::Insights& insights, std::size_t index);

// The load's title ("Dictations begun per week") and its first column's heading ("Week").
std::string LoadTitle(const evaluation::Insights& insights);
std::string LoadBucketHeading(const evaluation::Insights& insights);

// The day and month of a date, in the order of the regional short date and without leading
// zeros ("4.5.", "5/4"; "05-04" where the year comes first).
std::string DayAndMonth(const platform::OleDate& date);

// A person's name as shown: the description, or "–" for a blank name.
std::string PersonLabel(const evaluation::PersonInsights& person);

// The letter of a priority class as the backlog's headings and the priority legend give it
// ("N", "H", …; "O" for a priority in no class).
std::string PriorityClassLetter(evaluation::PriorityClass priorityClass);

// The columns after the name in the tables people read, each table's headings and a person's
// cells, "–" where there is no figure: the turnaround (measured, median, 90th percentile,
// longest, no date, implausible date, inconsistent) and the backlog (open, the five priority classes by their
// letters, other, the oldest's age).
std::vector<std::string> TurnaroundHeadings();
std::vector<std::string> TurnaroundCells(const evaluation::PersonInsights& person);
std::vector<std::string> BacklogHeadings();
std::vector<std::string> BacklogCells(const evaluation::PersonInsights& person);

// Whole percents of basis points, rounded half away from zero ("-3" of -250).
std::int64_t WholePercents(std::int64_t basisPoints);
// A share given in basis points as whole percents in the user's language ("88 %"): 100 only
// for all and 0 only for none, as ShareBasisPoints gives them.
std::string FormatShare(std::int64_t basisPoints);

// The date in ISO form, "2026-05-04", for programs.
std::string IsoDate(const platform::OleDate& date);

}  // namespace ovr::exports
