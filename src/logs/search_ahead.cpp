// The log search's requests in flight.
#include "logs/search_ahead.h"

#include "logs/parse_threads.h"
#include "platform/directory_cache.h"
#include "platform/message_loop.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace ovr::logs {
namespace {

// Steps planned ahead of the search, listed or being listed: enough for every thread to list
// a day of its own on a tree whose days hold few files.
constexpr std::size_t kMostStepsAhead = 1024;
// The search's step and the one after it are planned before any file is parsed.
constexpr std::size_t kStepsListedFirst = 2;
// How long the search waits for a result before it lets the host handle its events.
constexpr auto kYieldEvery = std::chrono::milliseconds(25);

// Whether a thread's requests keep it waiting: a local disk answers from memory within
// microseconds, a share after a round trip of a fifth of a millisecond or more. A few slow
// requests one after another tell a share from a thread that the system merely held back
// once; the clock read is cheap enough for every request.
class WaitingRequests {
 public:
  // Times the request from now.
  void Start() { start_ = std::chrono::steady_clock::now(); }
  // Whether the request just ended was the last of several slow ones in a row.
  bool Waited() {
    const bool slow = std::chrono::steady_clock::now() - start_ > std::chrono::microseconds(150);
    slowInARow_ = slow ? slowInARow_ + 1 : 0;
    if (slowInARow_ < 4) return false;
    slowInARow_ = 0;
    return true;
  }

 private:
  std::chrono::steady_clock::time_point start_;
  int slowInARow_ = 0;
};
thread_local WaitingRequests waitingRequests;

// About what a result holds in memory; never 0.
std::size_t BytesOf(const ParsedLog& parsed) {
  std::size_t bytes = sizeof(ParsedLog) + parsed.message.size() + parsed.logFile.size() + parsed.negativeLength.size();
  if (const auto& record = parsed.record) {
    bytes += sizeof(clsLogFile) + record->DictationFile().size() + record->DictationFilePath().size() +
             record->DictationAuthor().size() + record->DictationTypist().size() +
             record->DictationPriority().size();
  }
  return bytes;
}

bool IsLost(const StepFound& found) {
  if (IsLostShareError(found.step.error)) return true;
  for (const auto& listing : found.step.listings) {
    if (IsLostShareError(listing.error)) return true;
  }
  for (const auto& listed : found.listed) {
    if (listed.failure) return true;
  }
  return false;
}

}  // namespace

SearchAhead::SearchAhead(SearchSteps steps, const platform::OleDate& from, const platform::OleDate& to, int requests)
    : codePage_(platform::SystemCodePage()),
      settings_(platform::CurrentRegionalSettings()),
      to_(to),
      steps_(std::move(steps)),
      nextDay_(from) {
  // The search's own thread counts as one: with one request in flight it makes each itself,
  // when it needs it. The pool starts with the threads that parse on a local disk, and grows
  // while its requests wait.
  mostThreads_ = static_cast<std::size_t>(std::max(requests, 1) - 1);
  const std::size_t first = std::min(mostThreads_, static_cast<std::size_t>(std::max(ParseThreads() - 1, 1)));
  const std::lock_guard lock(mutex_);
  while (threads_.size() < first && AddThread()) {
  }
}

SearchAhead::~SearchAhead() {
  directories_.reset();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  workReady_.notify_all();
  for (auto& thread : threads_) thread.join();
}

const StepFound* SearchAhead::NextStep() {
  std::unique_lock lock(mutex_);
  if (!window_.empty() && window_.front().taken) {
    window_.pop_front();
    ++firstStep_;
    workReady_.notify_all();
  }
  WaitFor(lock, [&] { return (!window_.empty() && window_.front().listed) || (window_.empty() && !nextDay_ && !planning_); });
  if (window_.empty()) return nullptr;
  Step& step = window_.front();
  step.taken = true;
  takingFile_ = 0;
  // Handles live for one step, as on the threads of the pool.
  directories_.reset();
  directories_.emplace();
  return &step.found;
}

ParsedLog SearchAhead::NextParsed() {
  std::unique_lock lock(mutex_);
  // The search takes the files of the step at the front, the one NextStep gave it.
  if (window_.empty() || !window_.front().taken) throw std::logic_error("the log search took a file before its step");
  Step& step = window_.front();
  if (takingFile_ >= step.files.size()) throw std::logic_error("the log search took more files than its step has");
  const std::size_t file = takingFile_;
  WaitFor(lock, [&] { return step.bytes[file] != 0; });
  ParsedLog parsed = std::move(step.results[file]);
  bytesAhead_ -= step.bytes[file];
  --filesAhead_;
  ++takingFile_;
  // The threads held back for room go on once a quarter of the read-ahead is free again,
  // all at once: not one wake-up for every file taken.
  if (roomWanted_ && filesAhead_ <= kMostFilesAhead / 4 * 3 && bytesAhead_ <= kMostBytesAhead / 4 * 3) {
    roomWanted_ = false;
    workReady_.notify_all();
  }
  return parsed;
}

template <typename Ready>
void SearchAhead::WaitFor(std::unique_lock<std::mutex>& lock, Ready ready) {
  // The thread the search runs on parses with the settings the search began with, whatever
  // the host changes while it yields; never while it yields.
  std::optional<platform::ThreadCodePage> codePage;
  std::optional<platform::ThreadRegionalSettings> settings;
  while (!ready()) {
    // Rather than wait, the search parses a file itself, as one of the pool; without a pool
    // it makes every request itself.
    const Task task = NextTask(threads_.empty() ? Task::Kind::Plan : Task::Kind::Parse);
    if (task.kind == Task::Kind::Plan) {
      PlanAndList(lock);
      continue;
    }
    if (task.kind == Task::Kind::Parse) {
      if (!codePage) {
        codePage.emplace(codePage_);
        settings.emplace(settings_);
      }
      Parse(task, lock);
      continue;
    }
    if (threads_.empty()) throw std::logic_error("the log search waits for a request it never makes");
    settings.reset();
    codePage.reset();
    if (resultReady_.wait_for(lock, kYieldEvery, ready)) return;
    lock.unlock();
    platform::yield();
    lock.lock();
  }
}

SearchAhead::Task SearchAhead::NextTask(Task::Kind most) {
  if (stopping_) return {};
  const std::size_t next = firstStep_ + window_.size();
  const bool mayPlan = most == Task::Kind::Plan && !planning_ && nextDay_ && window_.size() < kMostStepsAhead &&
                       !Halted(ListingAt(next));
  // The step after the search's is planned before anything else, so that the search never
  // waits for a listing between the days.
  if (mayPlan && window_.size() < kStepsListedFirst) return Plan(next);
  // Then the files of the earliest steps: the search waits for them.
  bool unstarted = false;
  // The steps before the cursor have every file under way.
  if (unstartedFrom_ < firstStep_) unstartedFrom_ = firstStep_;
  while (unstartedFrom_ < next) {
    const Step& step = StepAt(unstartedFrom_);
    if (!step.listed || step.started < step.files.size()) break;
    ++unstartedFrom_;
  }
  for (std::size_t index = unstartedFrom_; index < next; ++index) {
    Step& step = StepAt(index);
    if (!step.listed || step.started == step.files.size()) continue;
    unstarted = true;
    if (Halted(FileAt(index, step.started))) break;
    // The step the search takes next is never held back: the steps after it cannot be taken
    // before it, whatever they hold.
    const bool room = filesAhead_ < kMostFilesAhead && bytesAhead_ < kMostBytesAhead;
    if (!room && index != firstStep_) {
      roomWanted_ = true;
      break;
    }
    // Where there are many files to share out, a thread takes a run of them, so that it
    // takes the lock once for several; where every thread has one (a share), runs of one.
    // Without a pool, the search reads no file before it needs it.
    const std::size_t left = step.files.size() - step.started;
    const std::size_t run = !room || threads_.empty()
                                ? 1
                                : std::clamp<std::size_t>(left / (threads_.size() + 1), 1,
                                                          std::min(kMostFilesInARun, kMostFilesAhead - filesAhead_));
    filesAhead_ += run;
    step.started += run;
    return {Task::Kind::Parse, index, step.started - run, run};
  }
  // Further steps only when every file listed is under way: the names listed ahead stay few.
  return mayPlan && !unstarted ? Plan(next) : Task{};
}

SearchAhead::Task SearchAhead::Plan(std::size_t step) {
  planning_ = true;
  return {Task::Kind::Plan, step, 0, 0};
}

void SearchAhead::PlanAndList(std::unique_lock<std::mutex>& lock) {
  const platform::OleDate day = *nextDay_;
  const std::size_t index = firstStep_ + window_.size();
  lock.unlock();
  waitingRequests.Start();
  // Only the thread that set planning_ plans: the steps keep the folders they have looked at.
  SearchStep planned = steps_.Plan(day);
  const platform::OleDate next = planned.day.AddDays(planned.days);
  lock.lock();
  nextDay_ = to_ < next ? std::nullopt : std::optional<platform::OleDate>(next);
  planning_ = false;
  window_.push_back({});
  // A deque keeps its elements where they are as it grows and shrinks at its ends, and the
  // search leaves a step alone until it is listed.
  Step& step = window_.back();
  step.found.step = std::move(planned);
  workReady_.notify_one();
  resultReady_.notify_one();
  lock.unlock();

  steps_.List(step.found.step);
  for (auto& listing : step.found.step.listings) {
    step.found.listed.push_back(FilesOfListing(listing, true));
    // The entries are looked at; only whether the listing went through is kept.
    if (listing.entries) listing.entries.emplace();
  }
  // The names stay where the listings keep them until the step is taken whole.
  std::vector<const std::string*> files;
  for (const auto& listed : step.found.listed) {
    for (const auto& file : listed.files) files.push_back(&file);
  }
  platform::SharedText directory(step.found.step.folder);
  const bool waited = waitingRequests.Waited();

  lock.lock();
  if (waited) GrowWhileWaiting();
  step.files = std::move(files);
  step.directory = std::move(directory);
  step.results.resize(step.files.size());
  step.bytes.assign(step.files.size(), 0);
  step.listed = true;
  if (IsLost(step.found)) HaltAt(ListingAt(index));
  workReady_.notify_all();
  resultReady_.notify_one();
}

void SearchAhead::Parse(const Task& task, std::unique_lock<std::mutex>& lock) {
  Step& step = StepAt(task.step);
  lock.unlock();
  // A listed step's files and directory stay as they are until the search has taken them all.
  std::array<ParsedLog, kMostFilesInARun> parsed;
  std::array<std::size_t, kMostFilesInARun> bytes{};
  bool lost = false;
  bool waited = false;
  for (std::size_t i = 0; i < task.files; ++i) {
    // After a file the share no longer gives, the rest of the run stays empty: the search
    // ends at that file.
    if (!lost) {
      waitingRequests.Start();
      parsed[i] = clsLogFiles::Parse(*step.files[task.file + i], step.directory);
      lost = parsed[i].failure.has_value();
      waited = waitingRequests.Waited() || waited;
    }
    bytes[i] = BytesOf(parsed[i]);
  }
  lock.lock();
  if (waited) GrowWhileWaiting();
  for (std::size_t i = 0; i < task.files; ++i) {
    step.results[task.file + i] = std::move(parsed[i]);
    step.bytes[task.file + i] = bytes[i];
    bytesAhead_ += bytes[i];
    if (step.results[task.file + i].failure) HaltAt(FileAt(task.step, task.file + i));
  }
  if (task.step == firstStep_ && takingFile_ >= task.file && takingFile_ < task.file + task.files) {
    resultReady_.notify_one();
  }
}

void SearchAhead::GrowWhileWaiting() {
  // A thread that waits for work would not make the next request any sooner.
  if (stopping_ || idle_ > 0 || threads_.size() >= mostThreads_) return;
  AddThread();
}

bool SearchAhead::AddThread() {
  try {
    threads_.emplace_back([this] { Work(); });
    return true;
  } catch (const std::system_error&) {
    // The system gives no more threads: the search goes on with those it has, or makes
    // every request itself.
    mostThreads_ = threads_.size();
    return false;
  }
}

void SearchAhead::HaltAt(Position position) {
  if (!halt_ || position < *halt_) halt_ = position;
}

void SearchAhead::Work() {
  const platform::ThreadCodePage codePage(codePage_);
  const platform::ThreadRegionalSettings settings(settings_);
  // Handles live for one step: the walk never reaches a folder through a handle of an old one.
  std::optional<platform::ThreadDirectoryCache> directories;
  std::size_t directoriesOfStep = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    const Task task = NextTask(Task::Kind::Plan);
    switch (task.kind) {
      case Task::Kind::None:
        if (stopping_) return;
        ++idle_;
        workReady_.wait(lock);
        --idle_;
        break;
      case Task::Kind::Plan:
        PlanAndList(lock);
        break;
      case Task::Kind::Parse:
        if (!directories || directoriesOfStep != task.step) {
          directories.reset();
          directories.emplace();
          directoriesOfStep = task.step;
        }
        Parse(task, lock);
        break;
    }
  }
}

}  // namespace ovr::logs
