// floor: the least work an evaluation of a period can do on this machine. It walks the same
// day directories _Log/YYYY/MM/DD/ as the log search and reads every file the evaluation
// type selects once, into one reused buffer, without parsing; bench/run sets our evaluation
// against it. With --requests N it keeps N requests in flight (listing days, opening and
// reading files) on N threads: the floor of a search on a share, where every request waits a
// round trip.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <strings.h>

namespace {

constexpr const char* kUsage =
    "usage: floor --tree DIR --by author|typist --from YYYY-MM-DD --to YYYY-MM-DD [--requests N]\n"
    "Reads every .log (by author) or .erl (by typist) file of the period's day directories\n"
    "DIR/_Log/YYYY/MM/DD/ once, and prints the number of files and of bytes read; with N\n"
    "requests in flight (default 1: one after another).\n";

struct Options {
  std::string tree;
  std::string ending;  // ".log" or ".erl", compared without regard to case
  std::chrono::sys_days from;
  std::chrono::sys_days to;
  int requests = 1;
};

struct Totals {
  std::atomic<std::uint64_t> files = 0;
  std::atomic<std::uint64_t> bytes = 0;
  std::atomic<int> failures = 0;  // files or directories that could not be read
};

int Refuse(const std::string& message) {
  std::fprintf(stderr, "floor: %s\n%s", message.c_str(), kUsage);
  return 2;
}

std::optional<std::chrono::sys_days> ParseDay(const std::string& text) {
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  char rest = 0;
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &rest) != 3) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days{date};
}

// The options, or the message that refuses them.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& problem) {
  Options options;
  std::string by;
  std::string from;
  std::string to;
  std::string requests = "1";
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    std::string* target = option == "--tree" ? &options.tree
                          : option == "--by" ? &by
                          : option == "--from" ? &from
                          : option == "--to" ? &to
                          : option == "--requests" ? &requests
                                             : nullptr;
    if (target == nullptr) {
      problem = "unknown option " + std::string(option);
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      problem = std::string(option) + " needs a value";
      return std::nullopt;
    }
    *target = argv[++i];
  }
  if (options.tree.empty() || by.empty() || from.empty() || to.empty()) {
    problem = "--tree, --by, --from and --to are all needed";
    return std::nullopt;
  }
  if (by == "author") options.ending = ".log";
  else if (by == "typist") options.ending = ".erl";
  else {
    problem = "--by wants author or typist, not " + by;
    return std::nullopt;
  }
  const auto first = ParseDay(from);
  const auto last = ParseDay(to);
  if (!first || !last) {
    problem = "--from and --to want a date YYYY-MM-DD, not " + (first ? to : from);
    return std::nullopt;
  }
  if (*last < *first) {
    problem = "the period ends (" + to + ") before it starts (" + from + ")";
    return std::nullopt;
  }
  options.from = *first;
  options.to = *last;
  char rest = 0;
  if (std::sscanf(requests.c_str(), "%d%c", &options.requests, &rest) != 1 || options.requests < 1 ||
      options.requests > 1024) {
    problem = "--requests wants a number from 1 to 1024, not " + requests;
    return std::nullopt;
  }
  return options;
}

bool EndsWith(std::string_view name, std::string_view ending) {
  return name.size() >= ending.size() &&
         ::strncasecmp(name.data() + name.size() - ending.size(), ending.data(), ending.size()) == 0;
}

// Regular files only, as the search: a FIFO would block, a directory is no log.
bool IsRegularFile(int directory, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
  struct stat status {};
  return ::fstatat(directory, entry.d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

void ReadFile(int directory, const char* name, std::string_view path, char* buffer, std::size_t size, Totals& totals) {
  const int file = ::openat(directory, name, O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (file < 0) {
    std::fprintf(stderr, "floor: cannot open %.*s/%s: %s\n", static_cast<int>(path.size()), path.data(), name,
                 std::strerror(errno));
    ++totals.failures;
    return;
  }
  ssize_t got = 0;
  while ((got = ::read(file, buffer, size)) > 0) totals.bytes += static_cast<std::uint64_t>(got);
  if (got < 0) {
    std::fprintf(stderr, "floor: cannot read %.*s/%s: %s\n", static_cast<int>(path.size()), path.data(), name,
                 std::strerror(errno));
    ++totals.failures;
  }
  ::close(file);
  ++totals.files;
}

// The selected files of one day directory, each given to `take` with the directory open; a day
// without a directory has no logs.
template <typename Take>
void ListDay(int logRoot, const char* dayPath, std::string_view ending, Totals& totals, const Take& take) {
  const int directory = ::openat(logRoot, dayPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) {
    if (errno != ENOENT && errno != ENOTDIR) {
      std::fprintf(stderr, "floor: cannot open _Log/%s: %s\n", dayPath, std::strerror(errno));
      ++totals.failures;
    }
    return;
  }
  DIR* listing = ::fdopendir(directory);
  if (listing == nullptr) {
    ::close(directory);
    ++totals.failures;
    return;
  }
  while (const dirent* entry = ::readdir(listing)) {
    if (EndsWith(entry->d_name, ending) && IsRegularFile(directory, *entry)) take(directory, entry->d_name);
  }
  ::closedir(listing);
}

std::string DayPath(std::chrono::sys_days day) {
  const std::chrono::year_month_day date{day};
  char dayPath[16];
  std::snprintf(dayPath, sizeof dayPath, "%04d/%02u/%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return dayPath;
}

// One request after another, in the search's order.
void ReadOneAtATime(int logRoot, const Options& options, Totals& totals) {
  static char buffer[64 * 1024];  // larger than any log file, so one read takes a whole file
  for (auto day = options.from; day <= options.to; day += std::chrono::days{1}) {
    const std::string dayPath = DayPath(day);
    ListDay(logRoot, dayPath.c_str(), options.ending, totals, [&](int directory, const char* name) {
      ReadFile(directory, name, dayPath, buffer, sizeof buffer, totals);
    });
  }
}

// N threads take the next task as they come free: the listing of a day (which adds the reading
// of its files) or the reading of a file, so that N requests are in flight at any moment.
class RequestsInFlight {
 public:
  RequestsInFlight(int logRoot, const Options& options, Totals& totals)
      : logRoot_(logRoot), options_(options), totals_(totals) {
    for (auto day = options.from; day <= options.to; day += std::chrono::days{1}) days_.push_back(DayPath(day));
    pending_ = days_.size();
  }

  void Run() {
    std::vector<std::thread> threads;
    for (int i = 0; i < options_.requests; ++i) threads.emplace_back([this] { Work(); });
    for (auto& thread : threads) thread.join();
  }

 private:
  struct Task {
    std::string dayPath;
    std::string file;  // empty: list the day
  };

  void Work() {
    std::vector<char> buffer(64 * 1024);
    for (;;) {
      Task task;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return !files_.empty() || next_ < days_.size() || pending_ == 0; });
        if (!files_.empty()) {
          task = std::move(files_.front());
          files_.pop_front();
        } else if (next_ < days_.size()) {
          task.dayPath = days_[next_++];
        } else {
          return;
        }
      }
      if (task.file.empty()) {
        std::vector<Task> found;
        ListDay(logRoot_, task.dayPath.c_str(), options_.ending, totals_,
                [&](int, const char* name) { found.push_back({task.dayPath, name}); });
        const std::lock_guard lock(mutex_);
        pending_ += found.size();
        for (auto& file : found) files_.push_back(std::move(file));
      } else {
        const std::string path = task.dayPath + "/" + task.file;
        ReadFile(logRoot_, path.c_str(), "_Log", buffer.data(), buffer.size(), totals_);
      }
      const std::lock_guard lock(mutex_);
      --pending_;
      ready_.notify_all();
    }
  }

  int logRoot_;
  const Options& options_;
  Totals& totals_;
  std::vector<std::string> days_;
  std::size_t next_ = 0;       // the next day to list
  std::deque<Task> files_;     // files listed and not yet taken
  std::size_t pending_ = 0;    // days and files not yet done
  std::mutex mutex_;
  std::condition_variable ready_;
};

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  std::string problem;
  const auto options = ParseOptions(argc, argv, problem);
  if (!options) return Refuse(problem);

  const std::string logRootPath = options->tree + "/_Log";
  const int logRoot = ::open(logRootPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (logRoot < 0) {
    std::fprintf(stderr, "floor: no dictation tree: cannot open %s: %s\n", logRootPath.c_str(), std::strerror(errno));
    return 1;
  }
  Totals totals;
  if (options->requests == 1) {
    ReadOneAtATime(logRoot, *options, totals);
  } else {
    RequestsInFlight(logRoot, *options, totals).Run();
  }
  ::close(logRoot);
  std::printf("files %llu\nbytes %llu\n", static_cast<unsigned long long>(totals.files.load()),
              static_cast<unsigned long long>(totals.bytes.load()));
  return totals.failures == 0 ? 0 : 1;
}
