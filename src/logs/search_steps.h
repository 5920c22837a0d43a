// The steps of a log search through the tree root/YYYY/MM/DD/: the folder of each day of the
// period, except where a year's or a month's folder is not there: that folder is one step for
// all its days, so that a period of centuries over a tree of a few years costs a few thousand
// looks, not a million.
#pragma once

#include "logs/clsLogFiles.h"
#include "platform/ole_date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace ovr::logs {

struct SearchStep {
  platform::OleDate day;  // the first day of the step, at the time of day the search began with
  std::int32_t days = 1;  // how many days the step covers
  std::string folder;     // with its separator
  // A year's or month's folder that is not there; `error` says why it could not be seen.
  bool passedOver = false;
  std::error_code error;
  std::vector<DirectoryListing> listings;  // a day's folder, one per pattern
};

class SearchSteps {
 public:
  SearchSteps(std::string root, std::vector<std::string_view> patterns)
      : root_(std::move(root)), patterns_(std::move(patterns)) {}

  // The step that begins on `day`, without its listings: no request at all, or a request or
  // two when the step before was in another month. Steps are planned one after another.
  SearchStep Plan(const platform::OleDate& day);
  // Lists a planned day's folder, once per pattern; a step passed over has nothing to list.
  // Plans stay as they are, so that steps may be listed on any thread, several at once.
  void List(SearchStep& step) const;

 private:
  // A year's or month's folder as it was found when the walk entered it.
  struct Seen {
    std::string folder;
    bool there = false;
    std::error_code error;
  };
  const Seen& Look(std::optional<Seen>& seen, std::string folder);

  std::string root_;
  std::vector<std::string_view> patterns_;
  std::optional<Seen> year_;
  std::optional<Seen> month_;
};

}  // namespace ovr::logs
