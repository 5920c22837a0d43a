// Parses the log files of one day on several threads at once and gives the results in the
// order of the files. The threads read the code page and the regional settings the pool was
// given when the run started, never what the process has meanwhile, and show nothing: what a
// result asks to be shown is the caller's, on its own thread, in order.
#pragma once

#include "logs/clsLogFiles.h"
#include "platform/code_page.h"
#include "platform/regional_settings.h"
#include "platform/shared_text.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ovr::logs {

// How many threads parse log files, the calling one included: the setting, else the number
// of cores (at most 8). Never below 1.
int ParseThreads();
// 0 goes back to the number of cores.
void SetParseThreads(int threads);

class LogParsePool {
 public:
  LogParsePool(int threads, const platform::CodePage& codePage, const platform::RegionalSettings& settings);
  LogParsePool(const LogParsePool&) = delete;
  LogParsePool& operator=(const LogParsePool&) = delete;
  // Waits for the file each thread is parsing; the rest of a batch is left.
  ~LogParsePool();

  // Hands a batch to the other threads, which start on it at once, while the caller may do
  // other work; the records of files in `directory` share its text. Finish gives the
  // results. A batch may only start when the last one is finished.
  void Start(std::vector<std::string> files, platform::SharedText directory);
  // Parses the rest of the batch on the calling thread too, waits for the others and gives
  // clsLogFiles::Parse of every file, in the order of the files. A parse that fails as on a
  // lost share ends the batch: the files not yet taken by then give empty results.
  std::vector<ParsedLog> Finish();

 private:
  // Parses files of the current batch until none is left. Each thread reaches the files
  // through handles of their directories (platform::ThreadDirectoryCache).
  void ParseShare();
  void Work();

  platform::CodePage codePage_;
  platform::RegionalSettings settings_;
  std::mutex mutex_;
  std::condition_variable batchReady_;
  std::condition_variable batchDone_;
  // The batch: only the threads read it while it runs, and each fills its own results.
  std::vector<std::string> files_;
  platform::SharedText directory_;
  std::vector<ParsedLog> results_;
  std::size_t next_ = 0;        // the next file to take
  std::size_t unfinished_ = 0;  // files taken or waiting, not yet parsed
  unsigned batch_ = 0;          // counts the batches, so that a worker takes each once
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace ovr::logs
