// Insights figures as text.
#include "evaluation/insights_text.h"

#include "env/language.h"
#include "platform/date_time_text.h"

#include <cstdio>

namespace ovr::evaluation {
namespace {

constexpr std::int32_t kTextDaysAndTime = 19227;
constexpr std::int32_t kTextWeekOf = 19228;
// Shown in place of a figure that has no value, and as the label of a person with a blank name.
const char* const kDash = "\xE2\x80\x93";

}  // namespace

std::string FormatHoursMinutes(std::int64_t seconds) {
  const bool negative = seconds < 0;
  // Rounds the magnitude to the nearest minute, half up, and puts the sign back in front. For
  // example, 5430 s gives (5430 + 30) / 60 = 91 minutes, shown as "1:31", and -89 s gives "-0:01".
  // Hours are not capped, so 90000 s gives "25:00".
  const std::int64_t minutes = ((negative ? -seconds : seconds) + 30) / 60;
  char text[32];
  std::snprintf(text, sizeof text, "%s%lld:%02lld", negative ? "-" : "", static_cast<long long>(minutes / 60),
                static_cast<long long>(minutes % 60));
  return text;
}

std::string FormatAge(std::int64_t seconds) {
  constexpr std::int64_t kDay = 86400;
  // An age under one day shows as hours and minutes alone. Otherwise the whole days and the rest
  // go into the text; for example, 90061 s gives 1 day and "1:01".
  if (seconds < kDay) return FormatHoursMinutes(seconds);
  return env::GetText(kTextDaysAndTime, {std::to_string(seconds / kDay), FormatHoursMinutes(seconds % kDay)});
}

// at() throws for an index past bucketStarts. A day bucket shows its date alone; any other bucket
// sets its first day into a text.
std::string BucketLabel(const Insights& insights, std::size_t index) {
  const std::string day = platform::FormatShortDate(insights.bucketStarts.at(index));
  return insights.bucket == LoadBucket::Day ? day : env::GetText(kTextWeekOf, {day});
}

std::string DayAndMonth(const platform::OleDate& date) {
  // The short date's picture without its year: "dd.MM.yyyy" gives "dd.MM.", "M/d/yyyy" "M/d",
  // "yyyy-MM-dd" "MM-dd".
  std::string picture;
  for (const char c : platform::CurrentRegionalSettings().shortDateFormat) {
    if (c != 'y') picture.push_back(c);
  }
  while (!picture.empty() && (picture.front() == '/' || picture.front() == '-' || picture.front() == '.' ||
                              picture.front() == ' ')) {
    picture.erase(picture.begin());
  }
  while (!picture.empty() && (picture.back() == '/' || picture.back() == '-' || picture.back() == ' ')) picture.pop_back();
  // A picture left empty, for example one made of nothing but the year, falls back to "dd.MM.".
  return platform::FormatDateTime(date, picture.empty() ? "dd.MM." : picture);
}

std::string PersonLabel(const PersonInsights& person) {
  return person.description.empty() ? std::string(kDash) : person.description;
}

std::vector<std::string> TurnaroundHeadings() {
  std::vector<std::string> headings;
  // There is one heading per cell of TurnaroundCells, in the same order, so both must change
  // together.
  for (std::int32_t id = 19212; id <= 19217; ++id) headings.push_back(env::GetText(id));
  return headings;
}

std::vector<std::string> TurnaroundCells(const PersonInsights& person) {
  const TurnaroundFigures& t = person.turnaround;
  // Median, percentile and maximum are kept only with measured dictations; without any, they show
  // the dash, while the counts always show.
  const bool any = t.measured > 0;
  return {std::to_string(t.measured),
          any ? FormatHoursMinutes(t.medianSeconds) : kDash,
          any ? FormatHoursMinutes(t.percentile90Seconds) : kDash,
          any ? FormatHoursMinutes(t.maximumSeconds) : kDash,
          std::to_string(t.missingDate),
          std::to_string(t.inconsistent)};
}

std::vector<std::string> BacklogHeadings() {
  // Open; N H D U B and O, the short headings of the report's table on the terminal; oldest.
  std::vector<std::string> headings = {env::GetText(19219)};
  // Together with the open total and the oldest age, these give eight headings. They match
  // BacklogCells: the total, five class counts, openOther and the age.
  for (std::int32_t id = 19104; id <= 19109; ++id) headings.push_back(env::GetText(id));
  headings.push_back(env::GetText(19220));
  return headings;
}

std::vector<std::string> BacklogCells(const PersonInsights& person) {
  const BacklogFigures& b = person.backlog;
  std::vector<std::string> cells = {std::to_string(b.Open())};
  for (const std::int32_t count : b.openByClass) cells.push_back(std::to_string(count));
  cells.push_back(std::to_string(b.openOther));
  cells.push_back(b.oldestAgeSeconds ? FormatAge(*b.oldestAgeSeconds) : kDash);
  return cells;
}

std::string IsoDate(const platform::OleDate& date) {
  const auto parts = date.Parts();
  char text[16];
  // The date is built from its parts, whatever the regional settings are. A four-digit year fits
  // the buffer.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.year, parts.month, parts.day);
  return text;
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  // Both quote kinds are escaped, so the result can stand in text and inside an attribute quoted
  // either way. Bytes from 0x80 up pass unchanged, which keeps UTF-8 sequences whole.
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default:
        // A control character has no place in a page: it shows as the replacement character.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
          escaped += "\xEF\xBF\xBD";
        } else {
          escaped.push_back(c);
        }
    }
  }
  return escaped;
}

}  // namespace ovr::evaluation
