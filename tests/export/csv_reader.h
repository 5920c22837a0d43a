// A reader of delimited text for the tests of the CSV and TSV output: RFC 4180 fields (quoted
// fields with doubled quotes and line breaks inside) or plain TSV fields, records ended by
// `lineEnd`. Refuses what such a file must not hold: a quote inside an unquoted field, text
// after a closing quote, a record not ended by `lineEnd`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovr::testing {

using Records = std::vector<std::vector<std::string>>;

inline std::optional<Records> ReadDelimited(std::string_view text, std::string_view separator,
                                            std::string_view lineEnd, bool quoted, std::string& error) {
  Records records;
  std::vector<std::string> record;
  std::size_t at = 0;
  while (at < text.size()) {
    std::string field;
    if (quoted && text[at] == '"') {
      ++at;
      for (;;) {
        if (at >= text.size()) {
          error = "unterminated quoted field";
          return std::nullopt;
        }
        if (text[at] == '"') {
          if (at + 1 < text.size() && text[at + 1] == '"') {
            field += '"';
            at += 2;
            continue;
          }
          ++at;
          break;
        }
        field += text[at++];
      }
    } else {
      while (at < text.size() && text.substr(at, separator.size()) != separator &&
             text.substr(at, lineEnd.size()) != lineEnd) {
        if (quoted && text[at] == '"') {
          error = "quote inside an unquoted field at byte " + std::to_string(at);
          return std::nullopt;
        }
        if (text[at] == '\r' || text[at] == '\n') {
          error = "line break inside an unquoted field at byte " + std::to_string(at);
          return std::nullopt;
        }
        field += text[at++];
      }
    }
    record.push_back(field);
    if (text.substr(at, separator.size()) == separator) {
      at += separator.size();
    } else if (text.substr(at, lineEnd.size()) == lineEnd) {
      at += lineEnd.size();
      records.push_back(std::move(record));
      record.clear();
    } else {
      error = "a record does not end with its line end at byte " + std::to_string(at);
      return std::nullopt;
    }
  }
  if (!record.empty()) {
    error = "the last record has no line end";
    return std::nullopt;
  }
  return records;
}

// The blocks of a file that holds several tables, each ended by an empty line (a record of
// one empty field), in order, without those lines.
inline std::vector<Records> SplitBlocks(const Records& records) {
  std::vector<Records> blocks(1);
  for (const auto& record : records) {
    if (record == std::vector<std::string>{""}) {
      blocks.emplace_back();
    } else {
      blocks.back().push_back(record);
    }
  }
  return blocks;
}

// The block whose heading row starts with `firstHeading`; none when no block does.
inline std::optional<Records> BlockHeadedBy(const std::vector<Records>& blocks, std::string_view firstHeading) {
  for (const auto& block : blocks) {
    if (!block.empty() && !block.front().empty() && block.front().front() == firstHeading) return block;
  }
  return std::nullopt;
}

}  // namespace ovr::testing
