// Replaces several files together: each new content goes to a temporary file beside its
// target first; only when all are complete are they renamed over their targets, the old files
// kept as hard-linked backups until every rename has succeeded and put back if one fails. A
// failure at any point leaves every old file as it was and no temporary file behind.
#pragma once

#include "platform/temporary_file.h"

#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace ovr::platform {

class ReplacementSet {
 public:
  ReplacementSet() = default;
  ReplacementSet(const ReplacementSet&) = delete;
  ReplacementSet& operator=(const ReplacementSet&) = delete;
  // Removes whatever was staged and not committed.
  ~ReplacementSet();

  // Writes the new content of `target` beside it. False (nothing left behind) when the
  // target is a directory or the content cannot be written; `error` says why.
  bool Stage(std::string_view target, std::string_view bytes, std::error_code& error);
  // The same with the content that `produce` appends piece by piece, so that it is never held
  // whole. An exception from `produce` passes on, and nothing of it is left behind.
  bool Stage(std::string_view target, const std::function<void(TemporaryFile&)>& produce, std::error_code& error);

  // Puts every staged file in place. False when one cannot be; every old file is then as it
  // was, and `error` says why.
  bool Commit(std::error_code& error);

 private:
  struct Staged {
    std::string target;
    std::string temporary;
  };
  struct Backup {
    std::string path;  // empty: the target did not exist
    bool movedAside = false;  // renamed away because the file system has no hard links
  };
  void PutBack(const std::vector<Backup>& backups, std::size_t renamed);
  void RemoveStaged();

  std::vector<Staged> staged_;
};

}  // namespace ovr::platform
