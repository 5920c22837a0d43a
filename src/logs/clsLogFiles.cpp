// The log search and its record collection.
#include "logs/clsLogFiles.h"

#include "env/diagnostics.h"
#include "env/file_helpers.h"
#include "env/language.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "logs/requests_in_flight.h"
#include "logs/search_ahead.h"
#include "logs/search_steps.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/message_loop.h"
#include "platform/regional_settings.h"
#include "platform/text.h"
#include "env/progress.h"
#include "env/warnings.h"

#include <exception>
#include <iterator>
#include <optional>

namespace ovr::logs {
namespace {

// The patterns of one day, in search order.
std::vector<std::string_view> PatternsOf(enumEvaluationType evaluationType) {
  const std::string_view finished = env::Startup().WithCirculate ? "*.wrk" : "*.erl";
  switch (evaluationType) {
    case etByAll: return {"*.log", finished};
    case etByAuthor: return {"*.log"};
    case etByTypist: return {finished};
    default: return {};
  }
}

// `error` says why an entry could not be looked at (it is then passed over).
bool IsListedAsDirectory(const std::string& directory, const platform::DirectoryEntry& entry, std::error_code& error) {
  error.clear();
  switch (entry.type) {
    case platform::EntryType::File: return false;
    case platform::EntryType::Directory: case platform::EntryType::Other: return true;
    case platform::EntryType::Unknown: break;
  }
  // Only an entry whose type the listing did not give is looked at again.
  const auto attributes = platform::GetFileAttributes(directory + entry.name, error);
  return !attributes || (*attributes & (platform::kAttributeDirectory | platform::kAttributeDevice)) != 0;
}

// Whether a step finds the tree as it was: a failure when one of its requests failed as on a
// lost share, or when a directory is missing or cannot be listed and the log root has gone.
// A missing or unreadable directory of a tree that is still there is no failure.
std::optional<SearchFailure> CheckStep(const SearchStep& step, const LogRootWatch& watch) {
  if (IsLostShareError(step.error)) return SearchFailure{SearchFailure::Cause::RequestFailed, step.folder, step.error};
  bool missing = step.passedOver;
  for (const auto& listing : step.listings) {
    if (IsLostShareError(listing.error)) {
      return SearchFailure{SearchFailure::Cause::RequestFailed, listing.folder, listing.error};
    }
    missing = missing || !listing.exists || !listing.entries;
  }
  return missing ? watch.Check() : std::nullopt;
}

}  // namespace

clsLogFiles::Record clsLogFiles::Add(std::string_view logFilePath) { return Take(Parse(logFilePath)); }

clsLogFiles::Record clsLogFiles::Take(ParsedLog parsed) {
  if (!parsed.message.empty()) {
    // The box keeps its text; the warning beside it names the file.
    env::Warn(env::GetText(env::kTextLogNotCounted, {parsed.logFile, parsed.message}));
    env::ShowPlainMessage(parsed.message);
  }
  if (!parsed.negativeLength.empty()) {
    env::Warn(env::GetText(env::kTextNegativeLength, {parsed.logFile, parsed.negativeLength}));
  }
  if (!parsed.record) return nullptr;
  try {
    records_.Add(parsed.record);
  } catch (const std::exception&) {
    return nullptr;
  }
  return parsed.record;
}

std::int32_t clsLogFiles::Fail(SearchFailure failure, std::int32_t kept) {
  while (records_.Count() > kept) records_.Remove(records_.Count());
  failure_ = std::move(failure);
  return -1;
}

std::int32_t clsLogFiles::FindLogFiles(enumEvaluationType eEvaluationType, const platform::OleDate& vFromDate,
                                       const platform::OleDate& vToDate, std::string_view sLogRootPath) {
  failure_.reset();
  if (!vFromDate.HasValue() || !vToDate.HasValue() || vToDate < vFromDate) return -1;
  const std::string root = env::AddBackslash(sLogRootPath);
  const std::int32_t kept = Count();
  const LogRootWatch watch(root);
  if (auto failure = watch.Check()) return Fail(std::move(*failure), kept);

  // The pool walks the period ahead, many requests in flight; the records, and the messages
  // of the files that fail, are taken here in the order found, as one thread would.
  SearchAhead ahead(SearchSteps(root, PatternsOf(eEvaluationType)), vFromDate, vToDate, RequestsInFlight());
  std::int32_t total = 0;
  while (const StepFound* found = ahead.NextStep()) {
    env::ProgressText("Search Log-Files: " + found->step.folder);
    if (auto lost = CheckStep(found->step, watch)) return Fail(std::move(*lost), kept);
    std::int32_t files = 0;
    std::optional<SearchFailure> failure;
    for (std::size_t i = 0; i < found->listed.size(); ++i) {
      files += ShowListedFiles(found->step.listings[i], found->listed[i], failure);
      if (failure) return Fail(std::move(*failure), kept);
    }
    total += files;
    for (std::int32_t i = 0; i < files; ++i) {
      ParsedLog parsed = ahead.NextParsed();
      if (parsed.failure) return Fail(std::move(*parsed.failure), kept);
      Take(std::move(parsed));
    }
  }
  // The last days may have been read from a tree that went away after their listing.
  if (auto failure = watch.Check()) return Fail(std::move(*failure), kept);
  return total;
}

DirectoryListing ListForFindFiles(std::string_view directory, std::string_view pattern) {
  DirectoryListing listing;
  listing.folder = env::AddBackslash(directory);
  // The listing looks the folder up itself: only one that fails is looked at apart, to tell a
  // folder that is not there from one that cannot be read, at no cost to a day that is there.
  listing.entries = platform::ListDirectory(listing.folder, pattern, listing.error);
  listing.exists = listing.entries.has_value();
  if (listing.exists) return listing;
  std::error_code looked;
  const auto attributes = platform::GetFileAttributes(listing.folder, looked);
  listing.exists = attributes && (*attributes & platform::kAttributeDirectory) != 0;
  // Why it failed, as a look before the listing would have said it.
  if (!attributes) listing.error = looked;
  else if (!listing.exists) listing.error.clear();
  return listing;
}

ListedFiles FilesOfListing(const DirectoryListing& listing, bool withFullPath) {
  ListedFiles listed;
  if (!listing.exists || !listing.entries) return listed;
  std::error_code error;
  for (const auto& entry : *listing.entries) {
    ++listed.entriesSeen;
    const std::string name = StripNull(entry.name);
    if (name != "." && name != ".." && !IsListedAsDirectory(listing.folder, entry, error)) {
      listed.files.push_back(withFullPath ? listing.folder + name : name);
    }
    if (IsLostShareError(error)) {
      listed.failure = SearchFailure{SearchFailure::Cause::RequestFailed, listing.folder, error};
      break;
    }
  }
  return listed;
}

std::int32_t ShowListedFiles(const DirectoryListing& listing, const ListedFiles& listed,
                             std::optional<SearchFailure>& failure) {
  if (!listing.exists) return 0;
  if (!listing.entries) {
    // A directory that is there but cannot be read is passed over, and the user told so.
    env::WarnUnreadableDirectory(listing.folder, listing.error);
    return 0;
  }
  for (std::size_t i = 0; i < listed.entriesSeen; ++i) {
    platform::yield();
    if (listed.failure && i + 1 == listed.entriesSeen) break;
    platform::yield();
  }
  failure = listed.failure;
  return static_cast<std::int32_t>(listed.files.size());
}

std::int32_t TakeListing(const DirectoryListing& listing, std::vector<std::string>& fileList, bool withFullPath,
                         std::optional<SearchFailure>& failure) {
  ListedFiles listed = FilesOfListing(listing, withFullPath);
  const std::int32_t count = ShowListedFiles(listing, listed, failure);
  fileList.insert(fileList.end(), std::make_move_iterator(listed.files.begin()),
                  std::make_move_iterator(listed.files.end()));
  return count;
}

std::int32_t FindFiles(std::string_view directory, std::string_view pattern,
                       std::vector<std::string>& fileList, bool withFullPath) {
  std::optional<SearchFailure> failure;
  return TakeListing(ListForFindFiles(directory, pattern), fileList, withFullPath, failure);
}

std::string StripNull(std::string_view buffer) { return std::string(buffer.substr(0, buffer.find('\0'))); }

}  // namespace ovr::logs
