// A new file written under a short temporary name beside its target, in pieces through a
// buffer, so that a large content never has to be held whole. It is removed again unless it
// was finished; a finished one stays listed as staged (platform/staged_files.h) until whoever
// renames or removes it forgets it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ovr::platform {

class TemporaryFile {
 public:
  // Creates the file in the directory of `target`; no value (and `error` set) when it cannot.
  static std::optional<TemporaryFile> Beside(std::string_view target, std::error_code& error);

  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  // Adds the bytes. After a failed write further pieces are dropped; Finish reports it.
  void Append(std::string_view bytes);

  // Writes what is buffered, syncs and closes the file, and gives its path; the file then
  // stays. No value (the file removed) when any write failed, with `error` saying why.
  std::optional<std::string> Finish(std::error_code& error);

 private:
  TemporaryFile(std::string path, int descriptor);
  void Flush();
  void WriteOut(std::string_view bytes);
  void Discard();

  std::string path_;
  int descriptor_ = -1;
  std::string buffer_;
  std::error_code writeError_;
};

// Writes the bytes, synced, to a new temporary file in the directory of `path` and gives its
// path. No value on failure, and nothing left behind.
std::optional<std::string> WriteTemporaryBeside(std::string_view path, std::string_view bytes,
                                                std::error_code& error);

}  // namespace ovr::platform
