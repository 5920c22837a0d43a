// The steps of a log search through the tree.
#include "logs/search_steps.h"

#include "platform/file_system.h"

#include <cmath>
#include <cstdio>

namespace ovr::logs {
namespace {

std::string Numbered(int number, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d/", digits, number);
  return text;
}

// The whole days from the date of `from` to the first day of `month` in `year` (month 13 is
// January of the next year). Past the last year a date can have, the count runs to its end.
std::int32_t DaysUntil(const platform::DateTimeParts& from, int year, int month) {
  if (month > 12) {
    ++year;
    month = 1;
  }
  const platform::OleDate start = platform::OleDate::FromParts(from.year, from.month, from.day);
  platform::OleDate end = platform::OleDate::FromParts(year, month, 1);
  if (!end.HasValue()) end = platform::OleDate::FromParts(9999, 12, 31).AddDays(1);
  // Both at midnight, so both whole numbers, before the epoch too.
  return static_cast<std::int32_t>(std::llround(end.Days() - start.Days()));
}

}  // namespace

const SearchSteps::Seen& SearchSteps::Look(std::optional<Seen>& seen, std::string folder) {
  if (seen && seen->folder == folder) return *seen;
  Seen now;
  now.folder = std::move(folder);
  const auto attributes = platform::GetFileAttributes(now.folder, now.error);
  now.there = attributes && (*attributes & platform::kAttributeDirectory) != 0;
  seen = std::move(now);
  return *seen;
}

SearchStep SearchSteps::Plan(const platform::OleDate& day) {
  const auto parts = day.Parts();
  SearchStep step;
  step.day = day;
  const Seen& year = Look(year_, root_ + Numbered(parts.year, 4));
  const Seen* missing = &year;
  std::int32_t days = 0;
  if (year.there) {
    const Seen& month = Look(month_, year.folder + Numbered(parts.month, 2));
    missing = month.there ? nullptr : &month;
    days = DaysUntil(parts, parts.year, parts.month + 1);
  } else {
    days = DaysUntil(parts, parts.year + 1, 1);
  }
  if (missing != nullptr) {
    step.days = days;
    step.folder = missing->folder;
    step.passedOver = true;
    step.error = missing->error;
    return step;
  }
  step.folder = month_->folder + Numbered(parts.day, 2);
  return step;
}

void SearchSteps::List(SearchStep& step) const {
  if (step.passedOver) return;
  for (const auto pattern : patterns_) step.listings.push_back(ListForFindFiles(step.folder, pattern));
}

}  // namespace ovr::logs
