// Parsing the log files of a day on several threads.
#include "logs/log_parse_pool.h"

#include "platform/directory_cache.h"

#include <algorithm>
#include <atomic>

namespace ovr::logs {
namespace {

std::atomic<int>& ThreadSetting() {
  static std::atomic<int> setting{0};
  return setting;
}

}  // namespace

int ParseThreads() {
  if (const int set = ThreadSetting().load(); set > 0) return set;
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
}

void SetParseThreads(int threads) { ThreadSetting().store(std::max(threads, 0)); }

LogParsePool::LogParsePool(int threads, const platform::CodePage& codePage, const platform::RegionalSettings& settings)
    : codePage_(codePage), settings_(settings) {
  // The calling thread parses too; the others wait for batches.
  for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

LogParsePool::~LogParsePool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  batchReady_.notify_all();
  for (auto& worker : workers_) worker.join();
}

std::vector<ParsedLog> LogParsePool::ParseAll(const std::vector<std::string>& files,
                                              const platform::SharedText& directory) {
  std::vector<ParsedLog> results(files.size());
  if (files.empty()) return results;
  {
    const std::lock_guard lock(mutex_);
    files_ = &files;
    directory_ = &directory;
    results_ = &results;
    next_ = 0;
    unfinished_ = files.size();
    ++batch_;
  }
  batchReady_.notify_all();
  {
    const platform::ThreadCodePage codePage(codePage_);
    const platform::ThreadRegionalSettings settings(settings_);
    platform::ThreadDirectoryCache directories;
    ParseShare();
  }
  std::unique_lock lock(mutex_);
  batchDone_.wait(lock, [this] { return unfinished_ == 0; });
  files_ = nullptr;
  directory_ = nullptr;
  results_ = nullptr;
  return results;
}

void LogParsePool::ParseShare() {
  for (;;) {
    std::size_t index = 0;
    {
      const std::lock_guard lock(mutex_);
      if (files_ == nullptr || next_ >= files_->size()) return;
      index = next_++;
    }
    // Each result has its own place: no lock is needed to fill it.
    ParsedLog parsed = clsLogFiles::Parse((*files_)[index], *directory_);
    (*results_)[index] = std::move(parsed);
    bool last = false;
    {
      const std::lock_guard lock(mutex_);
      last = --unfinished_ == 0;
    }
    if (last) batchDone_.notify_all();
  }
}

void LogParsePool::Work() {
  const platform::ThreadCodePage codePage(codePage_);
  const platform::ThreadRegionalSettings settings(settings_);
  unsigned seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      batchReady_.wait(lock, [&] { return stopping_ || batch_ != seen; });
      if (stopping_) return;
      seen = batch_;
    }
    // Handles live for one batch: a run never reaches a directory through an old handle.
    platform::ThreadDirectoryCache directories;
    ParseShare();
  }
}

}  // namespace ovr::logs
