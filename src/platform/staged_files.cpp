// The list of staged temporary files.
#include "platform/staged_files.h"

#include <unistd.h>

#include <array>
#include <climits>
#include <cstring>

namespace ovr::platform {
namespace {

// A fixed table of fixed entries: nothing in it is ever freed, so a signal that comes while
// the program ends still finds it whole.
struct StagedEntry {
  std::array<char, PATH_MAX> path{};
  int lockDescriptor = -1;
  bool used = false;
};

struct StagedTable {
  std::recursive_mutex mutex;
  std::array<StagedEntry, 16> entries;
};

StagedTable& Table() {
  static StagedTable table;
  return table;
}

void Release(StagedEntry& entry) {
  if (entry.lockDescriptor >= 0) ::close(entry.lockDescriptor);
  entry = StagedEntry();
}

}  // namespace

StagedFilesHold::StagedFilesHold() : lock_(Table().mutex) {}

void AddStagedFile(std::string_view path, int lockDescriptor) {
  const StagedFilesHold hold;
  for (auto& entry : Table().entries) {
    if (entry.used || path.size() >= entry.path.size()) continue;
    std::memcpy(entry.path.data(), path.data(), path.size());
    entry.path[path.size()] = '\0';
    entry.lockDescriptor = lockDescriptor;
    entry.used = true;
    return;
  }
  if (lockDescriptor >= 0) ::close(lockDescriptor);
}

void ForgetStagedFile(std::string_view path) {
  const StagedFilesHold hold;
  for (auto& entry : Table().entries) {
    if (entry.used && std::string_view(entry.path.data()) == path) {
      Release(entry);
      return;
    }
  }
}

void RemoveStagedFiles() {
  const StagedFilesHold hold;
  for (auto& entry : Table().entries) {
    if (!entry.used) continue;
    ::unlink(entry.path.data());
    Release(entry);
  }
}

}  // namespace ovr::platform
