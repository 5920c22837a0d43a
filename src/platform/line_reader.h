// Reads a text file line by line through a fixed buffer, so that memory stays bounded by
// the longest line whatever the file's size. A line ends at CR LF, LF or a lone CR.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ovr::platform {

class LineReader {
 public:
  // A line longer than `lineLimit` bytes keeps its first `lineLimit` bytes; the rest up to
  // its end is skipped without ever being held.
  explicit LineReader(std::size_t lineLimit = std::string::npos) : lineLimit_(lineLimit) {}
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader();

  // Opens a regular file for reading; FIFOs, sockets and devices are refused (they could
  // block). False with `error` set on failure.
  bool Open(std::string_view path, std::error_code& error);

  // The next line, without its end. False at the end of the file or on a read error.
  bool Next(std::string& line);
  // Why the last read failed; empty while every read succeeded. A read that fails ends the
  // lines as the end of the file does.
  const std::error_code& ReadError() const { return readError_; }

  void Close();

 private:
  bool Fill();

  // Appends what the line limit leaves room for.
  void Keep(std::string& line, const char* bytes, std::size_t count) const;

  std::size_t lineLimit_;
  int descriptor_ = -1;
  char buffer_[65536];
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool pendingLineFeed_ = false;  // a CR ended the last line; skip an LF that follows
  std::optional<std::size_t> unreadBytes_;  // of the size the file had when opened
  std::error_code readError_;
};

}  // namespace ovr::platform
