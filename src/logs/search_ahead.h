// The log search's requests in flight. On a share every request waits a round trip, so the
// search keeps many going at once: a pool of threads walks the period ahead of the search,
// lists the day folders, and opens, reads and parses their log files. The pool starts with
// as many threads as parse on the cores (a local disk answers at once) and grows, up to one
// thread per request in flight, while its requests wait. The search takes each step and the
// results of its files in the walk's order, as one thread would, and shows what they have to
// show on its own thread; rather than wait, it parses a file itself. What the pool holds
// ahead of the search is bounded (kMostFilesAhead files, kMostBytesAhead bytes of results)
// whatever the size of the tree. With one request in flight there is no pool: the search
// makes every request itself, one after another, when it comes to it.
#pragma once

#include "logs/clsLogFiles.h"
#include "logs/search_steps.h"
#include "platform/code_page.h"
#include "platform/directory_cache.h"
#include "platform/ole_date.h"
#include "platform/regional_settings.h"
#include "platform/shared_text.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace ovr::logs {

inline constexpr std::size_t kMostFilesAhead = 4096;
inline constexpr std::size_t kMostBytesAhead = 64 * 1024 * 1024;

// One step of the walk as the search takes it.
struct StepFound {
  SearchStep step;                   // a day's with its listings
  std::vector<ListedFiles> listed;   // the files of each listing; none for a step passed over
};

class SearchAhead {
 public:
  // Walks the steps from `from` to `to` (checked by the caller: both with a value, in order).
  // The threads read the code page and regional settings the search began with.
  SearchAhead(SearchSteps steps, const platform::OleDate& from, const platform::OleDate& to, int requests);
  SearchAhead(const SearchAhead&) = delete;
  SearchAhead& operator=(const SearchAhead&) = delete;
  // Stops the walk: waits for the requests in flight and leaves the rest.
  ~SearchAhead();

  // The next step, once its folders are listed; none after the last. It stays as it is until
  // the next call. Yields to the host while it waits. The files of the step before must all
  // have been taken.
  const StepFound* NextStep();
  // clsLogFiles::Parse of the step's next file, in the order of its listings' files.
  ParsedLog NextParsed();

 private:
  // A step of the walk and the results of its files, from its planning until the search has
  // taken them all.
  struct Step {
    StepFound found;
    bool listed = false;
    bool taken = false;  // the search has taken the step itself
    platform::SharedText directory;  // the folder's text, shared by the records of its files
    std::vector<const std::string*> files;  // every listing's files, one after the other
    std::vector<ParsedLog> results;
    std::vector<std::size_t> bytes;  // per file: what its result holds; 0 until it is there
    std::size_t started = 0;        // files handed to a thread
  };
  // What a thread does next. A step's index counts from the first of the walk.
  struct Task {
    enum class Kind { None, Plan, Parse } kind = Kind::None;
    std::size_t step = 0;
    std::size_t file = 0;   // the first file to parse
    std::size_t files = 0;  // how many, one after the other
  };
  // The most files a thread parses at once, before it hands their results over.
  static constexpr std::size_t kMostFilesInARun = 8;
  // Where a request stands in the order the search takes things: a step's listing before its
  // files. The walk starts nothing that comes after a request that found the share lost.
  using Position = std::pair<std::size_t, std::size_t>;
  static Position ListingAt(std::size_t step) { return {step, 0}; }
  static Position FileAt(std::size_t step, std::size_t file) { return {step, file + 1}; }

  // Plans the next step (on the thread that calls it) and lists it.
  void PlanAndList(std::unique_lock<std::mutex>& lock);
  void Parse(const Task& task, std::unique_lock<std::mutex>& lock);
  // What to do next, a planning only when `most` is Plan; planning_ is set for it.
  Task NextTask(Task::Kind most);
  Task Plan(std::size_t step);
  void Work();
  Step& StepAt(std::size_t index) { return window_[index - firstStep_]; }
  bool Halted(Position position) const { return halt_ && *halt_ <= position; }
  void HaltAt(Position position);
  // Adds a thread to the pool, up to the requests in flight, when its requests wait and
  // every thread is busy.
  void GrowWhileWaiting();
  // False when the system would not start another thread; the pool stays as it is then.
  bool AddThread();
  // Waits until `ready` holds, yielding to the host now and then; in a walk without threads,
  // does the work it waits for instead.
  template <typename Ready>
  void WaitFor(std::unique_lock<std::mutex>& lock, Ready ready);

  const platform::CodePage codePage_;
  const platform::RegionalSettings settings_;
  const platform::OleDate to_;
  SearchSteps steps_;                  // planned by one thread at a time
  std::optional<platform::OleDate> nextDay_;  // the day the next step begins; none past the end
  bool planning_ = false;

  std::mutex mutex_;
  std::condition_variable workReady_;   // a thread may find something to do
  std::condition_variable resultReady_;  // what the search waits for may be there
  std::deque<Step> window_;             // the steps planned and not yet taken whole
  std::size_t firstStep_ = 0;           // the index of window_.front()
  std::size_t unstartedFrom_ = 0;       // no step before it has a file not yet under way
  std::size_t takingFile_ = 0;          // the next file the search takes of the front step
  std::size_t filesAhead_ = 0;          // handed to a thread and not yet taken by the search
  std::size_t bytesAhead_ = 0;          // of the results not yet taken
  std::optional<Position> halt_;
  bool roomWanted_ = false;  // a thread waits for the search to take what lies ahead
  bool stopping_ = false;
  std::size_t idle_ = 0;         // threads waiting for something to do
  std::size_t mostThreads_ = 0;  // the requests in flight, less the search's own thread
  std::vector<std::thread> threads_;
  // The handles of the step the search is on, for the files it parses on its own thread.
  std::optional<platform::ThreadDirectoryCache> directories_;
};

}  // namespace ovr::logs
