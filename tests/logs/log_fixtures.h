// Building log lines and log files for tests.
#pragma once

#include "logs/log_entry.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace ovr::logs::fixtures {

// One log line from its fields, SOH-separated.
inline std::string Line(std::initializer_list<std::string_view> fields) {
  std::string line;
  bool first = true;
  for (const auto field : fields) {
    if (!first) line.push_back(kFieldSeparator);
    line.append(field);
    first = false;
  }
  return line;
}

// An event line of six fields, with field 6 and 7 when given.
inline std::string Event(std::string_view date, std::string_view time, std::string_view code,
                         std::string_view field6 = {}, std::string_view field7 = {}) {
  if (!field7.empty()) return Line({date, time, code, "x", "y", "z", field6, field7});
  if (!field6.empty()) return Line({date, time, code, "x", "y", "z", field6});
  return Line({date, time, code, "x", "y", "z"});
}

// The lines joined, each ended by CR LF.
inline std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace ovr::logs::fixtures
