// The log search and its record collection: finds the log files of a period in the
// dictation tree, has each parsed into a record and keeps the records in the order found.
#pragma once

#include "logs/clsLogFile.h"
#include "logs/log_entry.h"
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
// when the file is no log file or could not be taken at all).
struct ParsedLog {
  std::shared_ptr<clsLogFile> record;
  std::string message;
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
  // every log file the evaluation type asks for. Returns the number of files found (parse
  // failures included), or -1 for a date without value, an inverted period or a missing root.
  std::int32_t FindLogFiles(std::int32_t eEvaluationType, const platform::OleDate& vFromDate,
                            const platform::OleDate& vToDate, std::string_view sLogRootPath);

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
  // Shows the parse's message, or appends its record; gives the record.
  Record Take(ParsedLog parsed);

  // Each gives the message of a failed parse; no value when the record is filled.
  // The record of a file in `directory` shares its text.
  static std::optional<std::string> FillLogFileInfo_LOG(std::string_view logFilePath, clsLogFile& record,
                                                        const platform::SharedText& directory = {});
  static std::optional<std::string> FillLogFileInfo_ERL2(std::string_view logFilePath, clsLogFile& record,
                                                         const platform::SharedText& directory = {});
  // The sound file named by event 102's directory and the log's base name, when a regular
  // file of that very name exists.
  static std::string GetDictationFile(std::string_view logFilePath, const LogEntry& soundDirectoryEvent);
  // The steps both parsers share; an ".erl" log is finished whatever it holds.
  static std::optional<std::string> Fill(std::string_view logFilePath, const platform::SharedText& directory,
                                         clsLogFile& record, bool alwaysFinished, std::string_view procedureName);

  platform::OrderedCollection<clsLogFile> records_;
};

// What FindFiles lists of one directory for one pattern, before it goes through the entries.
struct DirectoryListing {
  std::string folder;  // the directory with its separator
  bool exists = false;
  std::optional<std::vector<platform::DirectoryEntry>> entries;  // none when the listing failed
  std::error_code error;
};

// The listing alone: it shows, warns and yields nothing, so it may be made ahead of time.
DirectoryListing ListForFindFiles(std::string_view directory, std::string_view pattern);
// The rest of FindFiles, on the listing: yields twice per entry, warns of a listing that failed.
std::int32_t TakeListing(const DirectoryListing& listing, std::vector<std::string>& fileList, bool withFullPath);

// Appends the files of `directory` matching `pattern` (not directories, not FIFOs, sockets
// or devices) to the list, sorted by upper-cased name, with the directory in front when asked.
// Returns the number added; 0 for a missing directory or a listing that cannot start, which
// is also given as a warning.
std::int32_t FindFiles(std::string_view directory, std::string_view pattern,
                       std::vector<std::string>& fileList, bool withFullPath);

// A name buffer cut at its first NUL.
std::string StripNull(std::string_view buffer);

}  // namespace ovr::logs
