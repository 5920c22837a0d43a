// Finding the line of a workflow event in a log file.
#include "logs/log_entry.h"

#include "platform/code_page.h"
#include "platform/date_time_text.h"
#include "platform/line_reader.h"
#include "platform/text.h"

#include <algorithm>
#include <cstring>

namespace ovr::logs {
namespace {

// The first eight fields of a line and how many fields it has (counted up to nine: no rule
// looks further).
struct SplitLine {
  std::array<std::string_view, 8> fields;
  std::size_t count = 0;
};

SplitLine Split(std::string_view line) {
  SplitLine split;
  std::size_t start = 0;
  while (split.count < 9) {
    const void* found = std::memchr(line.data() + start, kFieldSeparator, line.size() - start);
    const std::size_t end = found == nullptr ? line.size() : static_cast<std::size_t>(static_cast<const char*>(found) - line.data());
    if (split.count < 8) split.fields[split.count] = line.substr(start, end - start);
    ++split.count;
    if (found == nullptr) break;
    start = end + 1;
  }
  return split;
}

struct Lookup {
  std::int32_t code;
  LogEntry entry;
  bool ended = false;
};

// Takes a matching line into the lookup's entry; ends the lookup when the line has fewer
// than six fields.
void TakeMatch(Lookup& lookup, const SplitLine& line) {
  const auto& codePage = platform::SystemCodePage();
  const std::size_t base = std::min<std::size_t>(line.count, 6);
  for (std::size_t i = 0; i < base; ++i) lookup.entry.fields[i] = codePage.Decode(line.fields[i]);
  if (line.count < 6) {
    lookup.ended = true;
    return;
  }
  if (line.count > 6) lookup.entry.fields[6] = codePage.Decode(line.fields[6]);
  if (line.count > 7) lookup.entry.fields[7] = codePage.Decode(line.fields[7]);
}

}  // namespace

std::vector<LogEntry> GetLogEntries(std::string_view logFilePath, std::span<const std::int32_t> eventCodes) {
  std::error_code error;
  return GetLogEntries(logFilePath, eventCodes, error);
}

std::vector<LogEntry> GetLogEntries(std::string_view logFilePath, std::span<const std::int32_t> eventCodes,
                                    std::error_code& error) {
  std::vector<Lookup> lookups;
  lookups.reserve(eventCodes.size());
  for (const std::int32_t code : eventCodes) lookups.push_back({code, {}, false});

  // A log line keeps its first MiB, whatever the file holds; fields past the cut count as
  // missing. No real log line comes near it.
  constexpr std::size_t kLogLineLimit = 1024 * 1024;
  platform::LineReader reader(kLogLineLimit);
  if (reader.Open(logFilePath, error)) {
    std::string line;
    std::size_t open = lookups.size();
    while (open > 0 && reader.Next(line)) {
      if (line.empty()) break;  // the first empty line ends the file for every lookup
      const SplitLine split = Split(line);
      if (split.count <= 2) break;  // no event code: every lookup ends here
      const double code = platform::LeadingNumber(split.fields[2]);
      for (auto& lookup : lookups) {
        if (lookup.ended || code != static_cast<double>(lookup.code)) continue;
        TakeMatch(lookup, split);
        if (lookup.ended) --open;
      }
    }
    error = reader.ReadError();
  }
  std::vector<LogEntry> entries;
  entries.reserve(lookups.size());
  for (auto& lookup : lookups) entries.push_back(std::move(lookup.entry));
  return entries;
}

LogEntry GetLogEntry(std::string_view logFilePath, std::int32_t eventCode) {
  const std::int32_t codes[] = {eventCode};
  return std::move(GetLogEntries(logFilePath, codes).front());
}

platform::OleDate EventDateTime(const LogEntry& entry) {
  if (entry.fields[0].empty()) return {};
  // "23-03-2025" "11$38$00" reads as "23.03.2025 11:38:00".
  std::string text;
  text.reserve(entry.fields[0].size() + 1 + entry.fields[1].size());
  for (const char c : entry.fields[0]) text.push_back(c == '-' ? '.' : c);
  text.push_back(' ');
  for (const char c : entry.fields[1]) text.push_back(c == '$' ? ':' : c);
  return platform::ParseDateTime(text);
}

}  // namespace ovr::logs
