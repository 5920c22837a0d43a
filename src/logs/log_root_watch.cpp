// The log directory a search walks, checked against what it was when the search began.
#include "logs/log_root_watch.h"

#include "env/failure_causes.h"
#include "env/language.h"
#include "env/text_ids.h"

#include <cerrno>

namespace ovr::logs {
bool IsLostShareError(const std::error_code& error) {
  return error == std::errc::not_connected || error == std::errc::io_error ||
         error == std::error_condition(ESTALE, std::generic_category());
}

LogRootWatch::LogRootWatch(std::string root) : root_(std::move(root)) {
  std::error_code error;
  began_ = platform::DirectoryIdentityOf(root_, error);
}

std::optional<SearchFailure> LogRootWatch::Check() const {
  std::error_code error;
  const auto now = platform::DirectoryIdentityOf(root_, error);
  if (!now) {
    const bool gone = error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    return SearchFailure{gone ? SearchFailure::Cause::Gone : SearchFailure::Cause::RequestFailed, root_, error};
  }
  // The time and size of a directory change with what is added to it; its device and inode
  // change only when another directory takes its path (a share mounted anew, a tree swapped).
  if (!began_ || now->device != began_->device || now->inode != began_->inode) {
    return SearchFailure{SearchFailure::Cause::Replaced, root_, {}};
  }
  return std::nullopt;
}

std::string DescribeSearchFailure(const SearchFailure& failure) {
  std::string cause;
  switch (failure.cause) {
    case SearchFailure::Cause::Gone: cause = env::GetText(env::kTextNoLongerThere); break;
    case SearchFailure::Cause::Replaced: cause = env::GetText(env::kTextAnotherDirectory); break;
    case SearchFailure::Cause::RequestFailed: cause = env::DescribeCause(failure.error); break;
  }
  return env::GetText(env::kTextNoLongerReached, {failure.folder, cause});
}

}  // namespace ovr::logs
