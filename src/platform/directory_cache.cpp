// Reaching files relative to cached directory handles.
#include "platform/directory_cache.h"

#include <fcntl.h>
#include <unistd.h>

namespace ovr::platform {
namespace {

// A log search reaches a day's directory and a sound directory or two: a few handles suffice.
constexpr std::size_t kMostHandles = 4;

// The innermost cache alive on this thread, or null; each cache links to the one it displaced and
// puts it back when it goes, so caches must end in the reverse order of their creation.
thread_local ThreadDirectoryCache* threadCache = nullptr;

}  // namespace

ThreadDirectoryCache::ThreadDirectoryCache() : previous_(threadCache) { threadCache = this; }

ThreadDirectoryCache::~ThreadDirectoryCache() {
  threadCache = previous_;
  for (const Handle& handle : handles_) {
    if (handle.descriptor >= 0) ::close(handle.descriptor);
  }
}

// Splits at the last '/', keeping it in the key: "/var/log/a.txt" gives the directory "/var/log/"
// and the name "a.txt". The key is compared as a string, so "/var//log/" is a different entry.
std::pair<int, std::string> ThreadDirectoryCache::Resolve(std::string_view path) {
  const std::size_t separator = path.rfind('/');
  if (separator == std::string_view::npos || separator + 1 == path.size()) return {-1, {}};
  const std::string_view directory = path.substr(0, separator + 1);
  std::string name(path.substr(separator + 1));
  for (const Handle& handle : handles_) {
    if (handle.directory == directory) return {handle.descriptor, std::move(name)};
  }
  // With four handles held, the earliest opened is closed and dropped; a hit does not move its
  // entry, so eviction follows the order of opening, not of use.
  if (handles_.size() == kMostHandles) {
    if (handles_.front().descriptor >= 0) ::close(handles_.front().descriptor);
    handles_.erase(handles_.begin());
  }
  const std::string opened(directory);
  // A failed open is kept as -1, so that directory is not tried again while its entry stays;
  // callers then use the whole path.
  handles_.push_back({opened, ::open(opened.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)});
  return {handles_.back().descriptor, std::move(name)};
}

int OpenForReading(std::string_view path, int flags) {
  if (threadCache != nullptr) {
    const auto [directory, name] = threadCache->Resolve(path);
    if (directory >= 0) return ::openat(directory, name.c_str(), O_RDONLY | O_CLOEXEC | flags);
  }
  return ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC | flags);
}

int StatPath(std::string_view path, struct stat& status) {
  if (threadCache != nullptr) {
    const auto [directory, name] = threadCache->Resolve(path);
    if (directory >= 0) return ::fstatat(directory, name.c_str(), &status, 0);
  }
  return ::stat(std::string(path).c_str(), &status);
}

}  // namespace ovr::platform
