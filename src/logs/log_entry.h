// Finding the line of a workflow event in a log file. A log line is fields separated by
// SOH: 0 date, 1 time, 2 event code, 3 to 5 further fields, 6 and 7 optional values.
#pragma once

#include "platform/ole_date.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace ovr::logs {

inline constexpr char kFieldSeparator = '\x01';

struct LogEntry {
  std::array<std::string, 8> fields;  // all empty when nothing was found

  bool operator==(const LogEntry&) const = default;
};

// The entry of the last line with that event code before the end of the file or its first
// empty line. A line of one or two fields ends the lookup; so does a matching line with
// fewer than six fields, after taking the fields it has. Fields 6 and 7 keep an earlier
// match's values when the later line lacks them. A file that cannot be read gives an empty
// entry. Fields are decoded from the code page.
LogEntry GetLogEntry(std::string_view logFilePath, std::int32_t eventCode);

// The entries of several event codes in one pass over the file, each exactly what its own
// GetLogEntry would give. Memory stays bounded by the longest line.
std::vector<LogEntry> GetLogEntries(std::string_view logFilePath, std::span<const std::int32_t> eventCodes);
// The same, and why the file could not be opened or could be read only in part (the entries
// then hold what was read); empty when it was read to its end or to its first empty line.
std::vector<LogEntry> GetLogEntries(std::string_view logFilePath, std::span<const std::int32_t> eventCodes,
                                    std::error_code& error);

// The date-time of an entry's fields 0 ("-" separated date) and 1 ("$" separated time), read
// by the regional settings; no value when field 0 is empty or the text is not a date-time.
platform::OleDate EventDateTime(const LogEntry& entry);

}  // namespace ovr::logs
