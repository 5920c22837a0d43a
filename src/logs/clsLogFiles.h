// The log search and its record collection: finds the log files of a period in the
// dictation tree, has each parsed into a record and keeps the records in the order found.
#pragma once

#include "logs/clsLogFile.h"
#include "logs/dictation_enums.h"
#include "logs/log_entry.h"
#include "logs/log_root_watch.h"
#include "platform/file_system.h"
#include "platform/ole_date.h"
#include "platform/ordered_collection.h"
#include "platform/shared_text.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace ovr::logs {

// What parsing one log file gave: a record, or none and the message to show for it (empty
// when the file is no log file or could not be taken at all); and what the user is to be told
// of it beside, on the thread that shows.
struct ParsedLog {
  std::shared_ptr<clsLogFile> record;
  std::string message;
  std::string logFile;         // the file, when there is something to tell of it
  std::string negativeLength;  // a length in the name that came out below zero, as written
  // A request failed the way requests on a lost share do: the search cannot go on.
  std::optional<SearchFailure> failure;
};

class clsLogFiles {
 public:
  using Record = std::shared_ptr<clsLogFile>;

  // Parses a ".log", ".wrk" or ".erl" file (extension without regard to case) into a new
  // record and appends it. No record for any other file or when the parse fails.
  Record Add(std::string_view logFilePath);

  // The parse of Add without its effects: it shows nothing, keeps nothing and never throws,
  // so that it may run on any thread. A record of a file in `directory` shares its text.
  static ParsedLog Parse(std::string_view logFilePath, const platform::SharedText& directory = {});

  // Walks the day directories root/YYYY/MM/DD/ from the from date to the to date (the from
  // date's time of day kept while stepping), sending one progress text per day, and adds
  // every log file the evaluation type asks for. A year's or month's directory that is not
  // there is passed over whole, with one progress text. Returns the number of files found
  // (parse failures included), or -1 for a date without value, an inverted period or a
  // missing root. A root that goes away or is replaced during the search (checked whenever a
  // directory is missing, and at the end), or a request that fails as on a lost share, ends
  // the search with -1 too: the records it added are taken back, and Failure says why.
  std::int32_t FindLogFiles(enumEvaluationType eEvaluationType, const platform::OleDate& vFromDate,
                            const platform::OleDate& vToDate, std::string_view sLogRootPath);
  // Why the last FindLogFiles could not search the tree (its root missing, gone or replaced,
  // or lost); no value when it went through or refused the period.
  const std::optional<SearchFailure>& Failure() const { return failure_; }

  std::int32_t Count() const { return records_.Count(); }
  bool Exists(const platform::CollectionKey& key) const { return records_.Exists(key); }
  Record Item(const platform::CollectionKey& key) const { return records_.Item(key); }
  // The records in collection order.
  const std::deque<Record>& NewEnum() const { return records_.Items(); }
  auto begin() const { return NewEnum().begin(); }
  auto end() const { return NewEnum().end(); }
  void Remove(const platform::CollectionKey& key) { records_.Remove(key); }
  void RemoveAll() { records_.RemoveAll(); }

 private:
  // Tells what the parse has to tell, shows its message, or appends its record; gives the
  // record.
  Record Take(ParsedLog parsed);
  // Ends a search: takes back the records it added after the first `kept` and keeps why.
  std::int32_t Fail(SearchFailure failure, std::int32_t kept);

  // Each fills the parse's record, or gives the message of a failed parse or the failure of
  // a lost request. The record of a file in `directory` shares its text.
  static void FillLogFileInfo_LOG(std::string_view logFilePath, ParsedLog& parsed,
                                  const platform::SharedText& directory = {});
  static void FillLogFileInfo_ERL2(std::string_view logFilePath, ParsedLog& parsed,
                                   const platform::SharedText& directory = {});
  // The sound file named by event 102's directory and the log's base name, when a regular
  // file of that very name exists; `error` says why it could not be looked at.
  static std::string GetDictationFile(std::string_view logFilePath, const LogEntry& soundDirectoryEvent,
                                      std::error_code& error);
  // The steps both parsers share; an ".erl" log is finished whatever it holds.
  static void Fill(std::string_view logFilePath, const platform::SharedText& directory, ParsedLog& parsed,
                   bool alwaysFinished, std::string_view procedureName);

  platform::OrderedCollection<clsLogFile> records_;
  std::optional<SearchFailure> failure_;
};

// What FindFiles lists of one directory for one pattern, before it goes through the entries.
struct DirectoryListing {
  std::string folder;  // the directory with its separator
  bool exists = false;
  std::optional<std::vector<platform::DirectoryEntry>> entries;  // none when the listing failed
  std::error_code error;  // why the directory could not be seen or listed
};

// The listing alone: it shows, warns and yields nothing, so it may be made ahead of time.
DirectoryListing ListForFindFiles(std::string_view directory, std::string_view pattern);

// The files a listing gives, found ahead of time.
struct ListedFiles {
  std::vector<std::string> files;  // in the listing's order, with the directory in front when asked
  std::size_t entriesSeen = 0;     // the entries looked at, the one that failed included
  // An entry that could not be looked at because the share is lost: the look ended there.
  std::optional<SearchFailure> failure;
};
// The files of the listing, looking again only at entries whose type it did not give. It
// shows, warns and yields nothing, so it may run on any thread.
ListedFiles FilesOfListing(const DirectoryListing& listing, bool withFullPath);
// What taking the listing shows: warns of a listing that failed and yields twice per entry
// looked at (once for an entry whose look failed). Gives the number of its files, and the
// failure of an entry that ended the look.
std::int32_t ShowListedFiles(const DirectoryListing& listing, const ListedFiles& listed,
                             std::optional<SearchFailure>& failure);
// The rest of FindFiles, on the listing: the two above, one after the other.
std::int32_t TakeListing(const DirectoryListing& listing, std::vector<std::string>& fileList, bool withFullPath,
                         std::optional<SearchFailure>& failure);

// Appends the files of `directory` matching `pattern` (not directories, not FIFOs, sockets
// or devices) to the list, sorted by upper-cased name, with the directory in front when asked.
// Returns the number added; 0 for a missing directory or a listing that cannot start, which
// is also given as a warning.
std::int32_t FindFiles(std::string_view directory, std::string_view pattern,
                       std::vector<std::string>& fileList, bool withFullPath);

// A name buffer cut at its first NUL.
std::string StripNull(std::string_view buffer);

}  // namespace ovr::logs
