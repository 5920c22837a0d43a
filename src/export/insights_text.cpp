// evaluation::Insights figures as text.
#include "export/insights_text.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "platform/date_time_text.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace ovr::exports {
namespace {

const char* const kDash = "\xE2\x80\x93";
constexpr std::int64_t kMinutesPerDay = 24 * 60;

// Hours and two-digit minutes of a count of minutes.
std::string HoursAndMinutes(bool negative, std::int64_t minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%lld:%02lld", negative ? "-" : "", static_cast<long long>(minutes / 60),
                static_cast<long long>(minutes % 60));
  return text;
}

// Chooses one of three text ids by the load's bucket.
std::int32_t Pick(evaluation::LoadBucket bucket, std::int32_t day, std::int32_t week, std::int32_t month) {
  switch (bucket) {
    case evaluation::LoadBucket::Day: return day;
    case evaluation::LoadBucket::Week: return week;
    case evaluation::LoadBucket::Month: return month;
  }
  // Reached only for a bucket value outside the three cases, which then falls back to the day's
  // text.
  return day;
}

}  // namespace

std::int64_t RoundToMinutes(std::int64_t seconds) {
  // Divided first, so that no sum can overflow.
  const std::int64_t minutes = seconds / 60;
  const std::int64_t rest = seconds % 60;
  // Works in C++'s truncating division, so the rest has the sign of the seconds. 90 s gives 1 with
  // rest 30 and so 2 minutes. 89 s gives 1. -90 s gives -1 with rest -30 and so -2.
  return rest >= 30 ? minutes + 1 : rest <= -30 ? minutes - 1 : minutes;
}

std::string FormatHoursMinutes(std::int64_t seconds) {
  const std::int64_t minutes = RoundToMinutes(seconds);
  // The sign is split off after rounding, so -90 s becomes "-0:02"… no: -90 s rounds to -2 minutes
  // and shows as "-0:02".
  return HoursAndMinutes(minutes < 0, minutes < 0 ? -minutes : minutes);
}

std::string FormatAge(std::int64_t seconds) {
  const std::int64_t minutes = RoundToMinutes(seconds);
  // Compared after rounding: 86370 s rounds to 1440 minutes, so it is not under a day. It shows as
  // days "1" and "0:00", never as "23:60".
  if (minutes < kMinutesPerDay) return FormatHoursMinutes(seconds);
  return env::GetText(env::kTextDaysAndTime,
                      {std::to_string(minutes / kMinutesPerDay), HoursAndMinutes(false, minutes % kMinutesPerDay)});
}

// at() throws std::out_of_range for an index past bucketStarts.
std::string BucketLabel(const evaluation::Insights& insights, std::size_t index) {
  const platform::OleDate& start = insights.bucketStarts.at(index);
  switch (insights.bucket) {
    case evaluation::LoadBucket::Day: return platform::FormatShortDate(start);
    case evaluation::LoadBucket::Week: return env::GetText(env::kTextWeekOf, {platform::FormatShortDate(start)});
    case evaluation::LoadBucket::Month: return platform::FormatDateTime(start, "MMMM yyyy");
  }
  // Reached only for a bucket outside the three cases, which then gets an empty label.
  return {};
}

std::string BucketAxisLabel(const evaluation::Insights& insights, std::size_t index) {
  const platform::OleDate& start = insights.bucketStarts.at(index);
  // Months get the abbreviated month name. Days and weeks both get the start's day and month.
  return insights.bucket == evaluation::LoadBucket::Month ? platform::FormatDateTime(start, "MMM") : DayAndMonth(start);
}

std::string LoadTitle(const evaluation::Insights& insights) {
  return env::GetText(Pick(insights.bucket, env::kTextBegunPerDay, env::kTextBegunPerWeek, env::kTextBegunPerMonth));
}

std::string LoadBucketHeading(const evaluation::Insights& insights) {
  return env::GetText(Pick(insights.bucket, env::kTextDay, env::kTextWeek, env::kTextMonth));
}

std::string DayAndMonth(const platform::OleDate& date) {
  // The short date's picture without its year: "dd.MM.yyyy" gives "dd.MM.", "M/d/yyyy" "M/d",
  // "yyyy-MM-dd" "MM-dd".
  const std::string& shortDate = platform::CurrentRegionalSettings().shortDateFormat;
  std::string picture;
  for (const char c : shortDate) {
    if (c != 'y') picture.push_back(c);
  }
  // A separator is dropped from the front, so "yyyy-MM-dd" becomes "MM-dd" and not "-MM-dd".
  while (!picture.empty() && (picture.front() == '/' || picture.front() == '-' || picture.front() == '.' ||
                              picture.front() == ' ')) {
    picture.erase(picture.begin());
  }
  while (!picture.empty() && (picture.back() == '/' || picture.back() == '-' || picture.back() == ' ')) picture.pop_back();
  // A format made only of years and separators falls back to "dd.MM.". Unless the short date
  // starts with 'y', that is then shortened to "d.M.".
  if (picture.empty()) picture = "dd.MM.";
  // Without leading zeros ("4.5."), but where the year comes first the digits keep their places.
  if (shortDate.empty() || shortDate.front() != 'y') {
    // Every "dd" and "MM" is cut to one letter, so "dd.MM." becomes "d.M." and 4 May shows as
    // "4.5.".
    picture = platform::ReplaceAll(platform::ReplaceAll(picture, "dd", "d"), "MM", "M");
  }
  return platform::FormatDateTime(date, picture);
}

std::string PersonLabel(const evaluation::PersonInsights& person) {
  return person.description.empty() ? std::string(kDash) : person.description;
}

std::vector<std::string> TurnaroundHeadings() {
  std::vector<std::string> headings;
  for (const std::int32_t id : {env::kTextMeasured, env::kTextMedian, env::kTextPercentile90, env::kTextLongest,
                                env::kTextNoDate, env::kTextImplausibleDate, env::kTextInconsistent}) {
    headings.push_back(env::GetText(id));
  }
  return headings;
}

std::vector<std::string> TurnaroundCells(const evaluation::PersonInsights& person) {
  const evaluation::TurnaroundFigures& t = person.turnaround;
  // All three durations depend on at least one measurement. The counts of dated and problem
  // dictations show even when nothing was measured.
  const bool any = t.measured > 0;
  return {std::to_string(t.measured),
          any ? FormatHoursMinutes(t.medianSeconds) : kDash,
          any ? FormatHoursMinutes(t.percentile90Seconds) : kDash,
          any ? FormatHoursMinutes(t.maximumSeconds) : kDash,
          std::to_string(t.missingDate),
          std::to_string(t.implausibleDate),
          std::to_string(t.inconsistent)};
}

// A class past the five letters, such as None, gets the letter for other priorities.
std::string PriorityClassLetter(evaluation::PriorityClass priorityClass) {
  // The short headings of the report's table on the terminal, in the order of kPriorityClasses.
  constexpr std::int32_t kLetters[] = {env::kTextNormalShort, env::kTextHighShort, env::kTextDeadlineShort,
                                       env::kTextUrgentMessageShort, env::kTextBlockedShort};
  const std::size_t index = evaluation::PriorityClassIndex(priorityClass);
  return env::GetText(index < std::size(kLetters) ? kLetters[index] : env::kTextOtherPriorityShort);
}

std::vector<std::string> BacklogHeadings() {
  // Open; N H D U B and O; oldest.
  std::vector<std::string> headings = {env::GetText(env::kTextOpen)};
  // One letter per entry of kPriorityClasses, then None's letter for the "other" column. This
  // matches BacklogCells only while openByClass holds one count per class in that order.
  for (const auto priorityClass : evaluation::kPriorityClasses) headings.push_back(PriorityClassLetter(priorityClass));
  headings.push_back(PriorityClassLetter(evaluation::PriorityClass::None));
  headings.push_back(env::GetText(env::kTextOldestFor));
  return headings;
}

std::vector<std::string> BacklogCells(const evaluation::PersonInsights& person) {
  const evaluation::BacklogFigures& b = person.backlog;
  std::vector<std::string> cells = {std::to_string(b.Open())};
  for (const std::int32_t count : b.openByClass) cells.push_back(std::to_string(count));
  cells.push_back(std::to_string(b.openOther));
  // With no open dictation there is no oldest age, and a dash stands in its place.
  cells.push_back(b.oldestAgeSeconds ? FormatAge(*b.oldestAgeSeconds) : kDash);
  return cells;
}

std::int64_t WholePercents(std::int64_t basisPoints) {
  // Adds half and then truncates on the magnitude. 250 gives 3, -250 gives -3 and 8849 gives 88.
  return basisPoints >= 0 ? (basisPoints + 50) / 100 : -((-basisPoints + 50) / 100);
}

std::string FormatShare(std::int64_t basisPoints) {
  std::int64_t percent = WholePercents(basisPoints);
  // Any share strictly between none and all is kept off 0 and 100. 30 basis points shows 1 %, 9960
  // shows 99 %, and only 0 and 10000 give 0 % and 100 %.
  if (basisPoints > 0 && basisPoints < 10000) percent = std::clamp<std::int64_t>(percent, 1, 99);
  return env::GetText(env::kTextPercent, {std::to_string(percent)});
}

std::string IsoDate(const platform::OleDate& date) {
  const auto parts = date.Parts();
  char text[16];
  // The year is padded to four digits, so year 950 writes "0950".
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.year, parts.month, parts.day);
  return text;
}

}  // namespace ovr::exports
