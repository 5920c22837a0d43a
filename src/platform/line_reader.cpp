// Reads a text file line by line through a fixed buffer.
#include "platform/line_reader.h"

#include "platform/directory_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ovr::platform {

LineReader::~LineReader() { Close(); }

bool LineReader::Open(std::string_view path, std::error_code& error) {
  Close();
  // O_NONBLOCK keeps the open itself from waiting on a FIFO; such files are refused below.
  descriptor_ = OpenForReading(path, O_NONBLOCK);
  if (descriptor_ < 0) {
    error = {errno, std::generic_category()};
    return false;
  }
  struct stat status {};
  if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    error = S_ISDIR(status.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                    : std::make_error_code(std::errc::invalid_argument);
    Close();
    return false;
  }
  // The size the file has now: once that much is read, the end needs no read of its own.
  // A size of 0 says nothing (some files report it and still have content).
  unreadBytes_ = status.st_size > 0 ? std::optional<std::size_t>(static_cast<std::size_t>(status.st_size)) : std::nullopt;
  error.clear();
  return true;
}

void LineReader::Close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  // Nothing read from a closed file may be handed out afterwards.
  begin_ = end_ = 0;
  pendingLineFeed_ = false;
  readError_.clear();
}

bool LineReader::Fill() {
  if (descriptor_ < 0 || unreadBytes_ == std::size_t{0}) return false;
  for (;;) {
    const ssize_t count = ::read(descriptor_, buffer_, sizeof buffer_);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) readError_ = {errno, std::generic_category()};
    if (count <= 0) return false;
    begin_ = 0;
    end_ = static_cast<std::size_t>(count);
    if (unreadBytes_) *unreadBytes_ -= std::min(*unreadBytes_, end_);
    return true;
  }
}

void LineReader::Keep(std::string& line, const char* bytes, std::size_t count) const {
  if (line.size() >= lineLimit_) return;
  line.append(bytes, std::min(count, lineLimit_ - line.size()));
}

bool LineReader::Next(std::string& line) {
  line.clear();
  bool any = false;
  for (;;) {
    if (begin_ == end_ && !Fill()) return any;
    if (pendingLineFeed_) {
      pendingLineFeed_ = false;
      if (buffer_[begin_] == '\n') {
        ++begin_;
        continue;
      }
    }
    any = true;
    const char* start = buffer_ + begin_;
    const std::size_t available = end_ - begin_;
    const char* stop = static_cast<const char*>(std::memchr(start, '\n', available));
    const std::size_t beforeLineFeed = stop == nullptr ? available : static_cast<std::size_t>(stop - start);
    if (const void* carriageReturn = std::memchr(start, '\r', beforeLineFeed)) {
      stop = static_cast<const char*>(carriageReturn);
    }
    if (stop == nullptr) {
      Keep(line, start, available);
      begin_ = end_;
      continue;
    }
    Keep(line, start, static_cast<std::size_t>(stop - start));
    begin_ += static_cast<std::size_t>(stop - start) + 1;
    pendingLineFeed_ = *stop == '\r';
    return true;
  }
}

}  // namespace ovr::platform
