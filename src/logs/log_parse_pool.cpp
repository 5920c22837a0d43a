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
    next_ = files_.size();  // no thread takes another file
  }
  batchReady_.notify_all();
  for (auto& worker : workers_) worker.join();
}

void LogParsePool::Start(std::vector<std::string> files, platform::SharedText directory) {
  {
    const std::lock_guard lock(mutex_);
    files_ = std::move(files);
    directory_ = std::move(directory);
    results_.assign(files_.size(), ParsedLog());
    next_ = 0;
    unfinished_ = files_.size();
    ++batch_;
  }
  batchReady_.notify_all();
}

std::vector<ParsedLog> LogParsePool::Finish() {
  {
    const platform::ThreadCodePage codePage(codePage_);
    const platform::ThreadRegionalSettings settings(settings_);
    platform::ThreadDirectoryCache directories;
    ParseShare();
  }
  std::unique_lock lock(mutex_);
  batchDone_.wait(lock, [this] { return unfinished_ == 0; });
  files_.clear();
  directory_ = {};
  return std::move(results_);
}

void LogParsePool::ParseShare() {
  for (;;) {
    std::size_t index = 0;
    {
      const std::lock_guard lock(mutex_);
      if (next_ >= files_.size()) return;
      index = next_++;
    }
    // Each result has its own place, and the batch stays as it is until every file is
    // parsed: no lock is needed to read the one or fill the other.
    results_[index] = clsLogFiles::Parse(files_[index], directory_);
    const bool lost = results_[index].failure.has_value();
    bool last = false;
    {
      const std::lock_guard lock(mutex_);
      if (lost && next_ < files_.size()) {
        // The search ends at this file: the files after it are left, rather than have each
        // wait for a share that no longer answers.
        unfinished_ -= files_.size() - next_;
        next_ = files_.size();
      }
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
