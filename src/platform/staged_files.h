// The temporary files this process has written beside their targets and not yet put in place
// or removed: a program that is ended by a signal removes them before it goes, so that a run
// cut short leaves nothing behind. Each is kept locked while it is listed, so that another
// process, on this machine or another one sharing the folder, can tell it is still in use.
#pragma once

#include <mutex>
#include <string_view>

namespace ovr::platform {

// Lists `path`, keeping `lockDescriptor` (a descriptor of the file holding a lock on it, or -1)
// open until the path is forgotten. A path that does not fit the list is not listed and its
// descriptor closed: the file is then only removed by its owner or by a later run.
void AddStagedFile(std::string_view path, int lockDescriptor);

// The file was renamed into place or removed: it is no longer listed and its lock goes.
void ForgetStagedFile(std::string_view path);

// While an object lives, no other thread adds, forgets or removes staged files, so that
// creating a temporary file, or renaming a set of them into place, is never cut off halfway by
// a signal's clean-up. The same thread may hold it more than once.
class StagedFilesHold {
 public:
  StagedFilesHold();
  StagedFilesHold(const StagedFilesHold&) = delete;
  StagedFilesHold& operator=(const StagedFilesHold&) = delete;

 private:
  std::unique_lock<std::recursive_mutex> lock_;
};

// Removes every staged file. For the thread that handles a terminating signal: it takes a
// StagedFilesHold first and keeps it until the process has ended, so that nothing is staged
// after the clean-up.
void RemoveStagedFiles();

}  // namespace ovr::platform
