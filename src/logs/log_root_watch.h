// The log directory a search walks, held to what it was when the search began. A share that
// drops or a tree moved away leaves the search with folders missing that were there; it then
// asks here whether the log directory is still the one it began with, so that the part it read
// is never taken for the whole.
#pragma once

#include "platform/file_system.h"

#include <optional>
#include <string>
#include <system_error>

namespace ovr::logs {

// Why a log search cannot go on.
struct SearchFailure {
  enum class Cause {
    Gone,           // the log directory is no longer there
    Replaced,       // another directory stands at its path
    RequestFailed,  // a request in the tree failed the way requests on a lost share do
  };
  Cause cause = Cause::Gone;
  std::string folder;     // the directory named to the user, with its separator
  std::error_code error;  // what the request answered

  bool operator==(const SearchFailure&) const = default;
};

// True for what a lost share answers: not connected, an input/output error, a stale handle.
// Any other failure of a request in the tree is the file's own affair.
bool IsLostShareError(const std::error_code& error);

class LogRootWatch {
 public:
  // Takes the log directory's identity (device and inode) as it is now.
  explicit LogRootWatch(std::string root);

  // No value while the path still names the directory the search began with.
  std::optional<SearchFailure> Check() const;

 private:
  std::string root_;
  std::optional<platform::FileIdentity> began_;  // none: no directory when the search began
};

// "the directory X could no longer be reached during the search: CAUSE", in the user's
// language.
std::string DescribeSearchFailure(const SearchFailure& failure);

}  // namespace ovr::logs
