// The log search and its record collection.
#include "logs/clsLogFiles.h"

#include "env/diagnostics.h"
#include "env/file_helpers.h"
#include "env/startup_values.h"
#include "logs/log_parse_pool.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/message_loop.h"
#include "platform/regional_settings.h"
#include "platform/text.h"
#include "env/progress.h"
#include "env/warnings.h"

#include <cstdio>
#include <exception>

namespace ovr::logs {
namespace {

// The patterns of one day, in search order.
std::vector<std::string_view> PatternsOf(std::int32_t evaluationType) {
  const std::string_view finished = env::Startup().WithCirculate ? "*.wrk" : "*.erl";
  switch (evaluationType) {
    case etByAll: return {"*.log", finished};
    case etByAuthor: return {"*.log"};
    case etByTypist: return {finished};
    default: return {};
  }
}

std::string DayDirectory(const std::string& root, const platform::OleDate& day) {
  const auto parts = day.Parts();
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d/", parts.year, parts.month, parts.day);
  return root + text;
}

bool IsListedAsDirectory(const std::string& directory, const platform::DirectoryEntry& entry) {
  switch (entry.type) {
    case platform::EntryType::File: return false;
    case platform::EntryType::Directory: case platform::EntryType::Other: return true;
    case platform::EntryType::Unknown: break;
  }
  // Only an entry whose type the listing did not give is looked at again.
  std::error_code error;
  const auto attributes = platform::GetFileAttributes(directory + entry.name, error);
  return !attributes || (*attributes & (platform::kAttributeDirectory | platform::kAttributeDevice)) != 0;
}

}  // namespace

clsLogFiles::Record clsLogFiles::Add(std::string_view logFilePath) { return Take(Parse(logFilePath)); }

clsLogFiles::Record clsLogFiles::Take(ParsedLog parsed) {
  if (!parsed.message.empty()) env::ShowPlainMessage(parsed.message);
  if (!parsed.record) return nullptr;
  try {
    records_.Add(parsed.record);
  } catch (const std::exception&) {
    return nullptr;
  }
  return parsed.record;
}

std::int32_t clsLogFiles::FindLogFiles(std::int32_t eEvaluationType, const platform::OleDate& vFromDate,
                                       const platform::OleDate& vToDate, std::string_view sLogRootPath) {
  if (!vFromDate.HasValue() || !vToDate.HasValue() || vToDate < vFromDate) return -1;
  const std::string root = env::AddBackslash(sLogRootPath);
  if (!env::DirExists(root)) return -1;

  const auto patterns = PatternsOf(eEvaluationType);
  auto listDay = [&](const platform::OleDate& day) {
    std::vector<DirectoryListing> listings;
    const std::string directory = DayDirectory(root, day);
    for (const auto pattern : patterns) listings.push_back(ListForFindFiles(directory, pattern));
    return listings;
  };
  // The files of a day are parsed on every core; their records, and the messages of those
  // that fail, are taken here in the order found, as one thread would. While the other
  // threads parse a day, this one lists the next: a listing shows nothing and yields
  // nothing, so what the host sees keeps its order.
  LogParsePool pool(ParseThreads(), platform::SystemCodePage(), platform::CurrentRegionalSettings());
  std::int32_t total = 0;
  std::vector<DirectoryListing> listings = listDay(vFromDate);
  for (platform::OleDate day = vFromDate; !(vToDate < day); day = day.AddDays(1)) {
    const std::string directory = DayDirectory(root, day);
    env::ProgressText("Search Log-Files: " + directory);
    std::vector<std::string> files;
    for (const auto& listing : listings) total += TakeListing(listing, files, true);
    const bool parsing = !files.empty();
    // Every record of the day keeps the directory's text once.
    if (parsing) pool.Start(std::move(files), platform::SharedText(directory));
    const platform::OleDate next = day.AddDays(1);
    listings = vToDate < next ? std::vector<DirectoryListing>() : listDay(next);
    if (parsing) {
      for (auto& parsed : pool.Finish()) Take(std::move(parsed));
    }
  }
  return total;
}

DirectoryListing ListForFindFiles(std::string_view directory, std::string_view pattern) {
  DirectoryListing listing;
  listing.folder = env::AddBackslash(directory);
  listing.exists = env::DirExists(listing.folder);
  if (listing.exists) listing.entries = platform::ListDirectory(listing.folder, pattern, listing.error);
  return listing;
}

std::int32_t TakeListing(const DirectoryListing& listing, std::vector<std::string>& fileList, bool withFullPath) {
  if (!listing.exists) return 0;
  if (!listing.entries) {
    // A directory that is there but cannot be read is passed over, and the user told so.
    env::WarnUnreadableDirectory(listing.folder, listing.error);
    return 0;
  }
  std::int32_t count = 0;
  for (const auto& entry : *listing.entries) {
    platform::yield();
    const std::string name = StripNull(entry.name);
    if (name != "." && name != ".." && !IsListedAsDirectory(listing.folder, entry)) {
      fileList.push_back(withFullPath ? listing.folder + name : name);
      ++count;
    }
    platform::yield();
  }
  return count;
}

std::int32_t FindFiles(std::string_view directory, std::string_view pattern,
                       std::vector<std::string>& fileList, bool withFullPath) {
  return TakeListing(ListForFindFiles(directory, pattern), fileList, withFullPath);
}

std::string StripNull(std::string_view buffer) { return std::string(buffer.substr(0, buffer.find('\0'))); }

}  // namespace ovr::logs
