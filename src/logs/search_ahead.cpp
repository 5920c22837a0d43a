// The log search's requests in flight.
#include "logs/search_ahead.h"

#include "platform/directory_cache.h"
#include "platform/message_loop.h"

#include <chrono>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace ovr::logs {
namespace {

// Steps planned ahead of the search, listed or being listed: enough for every thread to list
// a day of its own on a tree whose days hold few files.
constexpr std::size_t kMostStepsAhead = 1024;
// How long the search waits for a result before it lets the host handle its events.
constexpr auto kYieldEvery = std::chrono::milliseconds(25);

// About what a result holds in memory.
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
  // One request in flight: the search makes each itself, when it needs it.
  if (requests <= 1) return;
  for (int i = 0; i < requests; ++i) threads_.emplace_back([this] { Work(); });
}

SearchAhead::~SearchAhead() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  workReady_.notify_all();
  for (auto& thread : threads_) thread.join();
}

std::optional<StepFound> SearchAhead::NextStep() {
  std::unique_lock lock(mutex_);
  if (!window_.empty() && window_.front().taken) {
    window_.pop_front();
    ++firstStep_;
    workReady_.notify_one();
  }
  WaitFor(lock, [&] { return (!window_.empty() && window_.front().listed) || (window_.empty() && !nextDay_ && !planning_); });
  if (window_.empty()) return std::nullopt;
  Step& step = window_.front();
  step.taken = true;
  takingStep_ = firstStep_;
  takingFile_ = 0;
  return std::move(step.found);
}

ParsedLog SearchAhead::NextParsed() {
  std::unique_lock lock(mutex_);
  Step& step = StepAt(takingStep_);
  if (takingFile_ >= step.files.size()) throw std::logic_error("the log search took more files than its step has");
  const std::size_t file = takingFile_;
  WaitFor(lock, [&] { return step.parsed[file] != 0; });
  ParsedLog parsed = std::move(step.results[file]);
  bytesAhead_ -= BytesOf(parsed);
  --filesAhead_;
  ++takingFile_;
  workReady_.notify_one();
  return parsed;
}

template <typename Ready>
void SearchAhead::WaitFor(std::unique_lock<std::mutex>& lock, Ready ready) {
  while (!ready()) {
    if (threads_.empty()) {
      const Task task = NextTask();
      if (task.kind == Task::Kind::Plan) {
        PlanAndList(lock);
      } else if (task.kind == Task::Kind::Parse) {
        // The thread the search runs on reads the settings the search began with, whatever
        // the host changes while it yields.
        const platform::ThreadCodePage codePage(codePage_);
        const platform::ThreadRegionalSettings settings(settings_);
        const platform::ThreadDirectoryCache directories;
        Parse(task.step, task.file, lock);
      } else {
        throw std::logic_error("the log search waits for a request it never makes");
      }
      continue;
    }
    if (resultReady_.wait_for(lock, kYieldEvery, ready)) return;
    lock.unlock();
    platform::yield();
    lock.lock();
  }
}

SearchAhead::Task SearchAhead::NextTask() {
  if (stopping_) return {};
  // The files of the earliest steps first: the search waits for them.
  bool unstarted = false;
  // The steps before the cursor have every file under way.
  if (unstartedFrom_ < firstStep_) unstartedFrom_ = firstStep_;
  while (unstartedFrom_ < firstStep_ + window_.size()) {
    const Step& step = StepAt(unstartedFrom_);
    if (!step.listed || step.started < step.files.size()) break;
    ++unstartedFrom_;
  }
  for (std::size_t index = unstartedFrom_; index < firstStep_ + window_.size(); ++index) {
    Step& step = StepAt(index);
    if (!step.listed || step.started == step.files.size()) continue;
    unstarted = true;
    if (Halted(FileAt(index, step.started)) || filesAhead_ >= kMostFilesAhead || bytesAhead_ >= kMostBytesAhead) break;
    ++filesAhead_;
    return {Task::Kind::Parse, index, step.started++};
  }
  // The next step only when every file listed is under way: the names listed ahead stay few.
  const std::size_t next = firstStep_ + window_.size();
  if (unstarted || planning_ || !nextDay_ || window_.size() >= kMostStepsAhead || Halted(ListingAt(next))) return {};
  planning_ = true;
  return {Task::Kind::Plan, next, 0};
}

void SearchAhead::PlanAndList(std::unique_lock<std::mutex>& lock) {
  const platform::OleDate day = *nextDay_;
  const std::size_t index = firstStep_ + window_.size();
  lock.unlock();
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
  std::vector<std::string> files;
  for (auto& listing : step.found.step.listings) {
    ListedFiles listed = FilesOfListing(listing, true);
    files.insert(files.end(), listed.files.begin(), listed.files.end());
    step.found.listed.push_back(std::move(listed));
    // The entries are looked at; only whether the listing went through is kept.
    if (listing.entries) listing.entries.emplace();
  }
  platform::SharedText directory(step.found.step.folder);

  lock.lock();
  step.files = std::move(files);
  step.directory = std::move(directory);
  step.results.resize(step.files.size());
  step.parsed.assign(step.files.size(), 0);
  step.listed = true;
  if (IsLost(step.found)) HaltAt(ListingAt(index));
  workReady_.notify_all();
  resultReady_.notify_one();
}

void SearchAhead::Parse(std::size_t index, std::size_t file, std::unique_lock<std::mutex>& lock) {
  Step& step = StepAt(index);
  lock.unlock();
  // A listed step's files and directory stay as they are until the search has taken them all.
  ParsedLog parsed = clsLogFiles::Parse(step.files[file], step.directory);
  const std::size_t bytes = BytesOf(parsed);
  const bool lost = parsed.failure.has_value();
  lock.lock();
  step.results[file] = std::move(parsed);
  step.parsed[file] = 1;
  bytesAhead_ += bytes;
  if (lost) HaltAt(FileAt(index, file));
  if (index == takingStep_ && file == takingFile_) resultReady_.notify_one();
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
    const Task task = NextTask();
    switch (task.kind) {
      case Task::Kind::None:
        if (stopping_) return;
        workReady_.wait(lock);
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
        Parse(task.step, task.file, lock);
        break;
    }
  }
}

}  // namespace ovr::logs
