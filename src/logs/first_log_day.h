// The first day of a dictation tree's logs: its earliest day directory YYYY/MM/DD under the
// log root, found by listing the smallest year, then its smallest month, not the whole tree.
#pragma once

#include "logs/log_root_watch.h"
#include "platform/ole_date.h"

#include <optional>
#include <string_view>

namespace ovr::logs {

struct FirstLogDayFound {
  std::optional<platform::OleDate> day;  // none in a tree without any day directory
  std::optional<SearchFailure> failure;  // a listing failed as on a lost share
};

// Only names that make a date count (a four-digit year, months 01 to 12, days of the month);
// a year or month without a day directory is passed over for the next. A directory that
// cannot be read counts as empty, unless the share is lost.
FirstLogDayFound FindFirstLogDay(std::string_view logRoot);

}  // namespace ovr::logs
