// read_mechanisms: two ways of keeping N file requests in flight, side by side, on the files a
// search reads. It lists the period's day directories first (not timed), then opens, reads
// and closes every selected file with N requests in flight, either on N threads that each make
// their requests one after another, or on one thread through io_uring, whose requests a network
// file system hands to the kernel's own workers; and prints the time of the reading alone. It
// is how the log search's mechanism was chosen: run both over a tree on bench/delay_fs.
#include <dirent.h>
#include <fcntl.h>
#include <liburing.h>
#include <strings.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: read_mechanisms --tree DIR --ending .log|.erl --days YYYY/MM/DD... --requests N threads|io_uring\n";
constexpr std::size_t kBufferSize = 64 * 1024;

bool EndsWith(std::string_view name, std::string_view ending) {
  return name.size() >= ending.size() &&
         ::strncasecmp(name.data() + name.size() - ending.size(), ending.data(), ending.size()) == 0;
}

// The selected files of the days, as paths below the log root.
std::vector<std::string> ListDays(int logRoot, const std::vector<std::string>& days, std::string_view ending) {
  std::vector<std::string> files;
  for (const auto& day : days) {
    const int directory = ::openat(logRoot, day.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) continue;
    DIR* listing = ::fdopendir(directory);
    if (listing == nullptr) {
      ::close(directory);
      continue;
    }
    while (const dirent* entry = ::readdir(listing)) {
      if (entry->d_type == DT_REG && EndsWith(entry->d_name, ending)) files.push_back(day + "/" + entry->d_name);
    }
    ::closedir(listing);
  }
  return files;
}

// N threads, each taking the next file and making its requests one after another.
std::uint64_t ReadOnThreads(int logRoot, const std::vector<std::string>& files, int requests) {
  std::atomic<std::size_t> next = 0;
  std::atomic<std::uint64_t> bytes = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < requests; ++i) {
    threads.emplace_back([&] {
      std::vector<char> buffer(kBufferSize);
      for (std::size_t index = next++; index < files.size(); index = next++) {
        const int file = ::openat(logRoot, files[index].c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) continue;
        ssize_t got = 0;
        while ((got = ::read(file, buffer.data(), buffer.size())) > 0) bytes += static_cast<std::uint64_t>(got);
        ::close(file);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  return bytes;
}

// One thread and one ring: every file goes open, read until the end, close, each step
// submitted when the one before completes, N files at once.
std::uint64_t ReadThroughIoUring(int logRoot, const std::vector<std::string>& files, int requests) {
  io_uring ring{};
  if (const int failed = io_uring_queue_init(static_cast<unsigned>(requests), &ring, 0); failed < 0) {
    std::fprintf(stderr, "read_mechanisms: io_uring_setup refused: %s\n", std::strerror(-failed));
    return 0;
  }
  struct Slot {
    std::size_t file = 0;
    int descriptor = -1;
    std::uint64_t offset = 0;
    std::vector<char> buffer = std::vector<char>(kBufferSize);
  };
  std::vector<Slot> slots(static_cast<std::size_t>(requests));
  std::size_t next = 0;
  std::size_t open = 0;
  std::uint64_t bytes = 0;
  auto startFile = [&](std::size_t slot) {
    if (next >= files.size()) return false;
    slots[slot].file = next++;
    slots[slot].descriptor = -1;
    slots[slot].offset = 0;
    io_uring_sqe* entry = io_uring_get_sqe(&ring);
    io_uring_prep_openat(entry, logRoot, files[slots[slot].file].c_str(), O_RDONLY | O_CLOEXEC, 0);
    io_uring_sqe_set_data64(entry, slot);
    ++open;
    return true;
  };
  auto readOn = [&](std::size_t slot) {
    io_uring_sqe* entry = io_uring_get_sqe(&ring);
    io_uring_prep_read(entry, slots[slot].descriptor, slots[slot].buffer.data(), kBufferSize, slots[slot].offset);
    io_uring_sqe_set_data64(entry, slot);
  };
  auto closeAndNext = [&](std::size_t slot) {
    if (slots[slot].descriptor >= 0) ::close(slots[slot].descriptor);
    --open;
    startFile(slot);
  };
  for (std::size_t slot = 0; slot < slots.size(); ++slot) startFile(slot);
  io_uring_submit(&ring);
  while (open > 0) {
    io_uring_cqe* completion = nullptr;
    if (io_uring_wait_cqe(&ring, &completion) < 0) break;
    const std::size_t slot = io_uring_cqe_get_data64(completion);
    const int result = completion->res;
    io_uring_cqe_seen(&ring, completion);
    Slot& at = slots[slot];
    if (at.descriptor < 0) {
      if (result < 0) {
        closeAndNext(slot);
      } else {
        at.descriptor = result;
        readOn(slot);
      }
    } else if (result > 0) {
      bytes += static_cast<std::uint64_t>(result);
      at.offset += static_cast<std::uint64_t>(result);
      readOn(slot);
    } else {
      closeAndNext(slot);
    }
    io_uring_submit(&ring);
  }
  io_uring_queue_exit(&ring);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  std::string tree;
  std::string ending;
  std::vector<std::string> days;
  int requests = 0;
  std::string mechanism;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--tree" && i + 1 < argc) {
      tree = argv[++i];
    } else if (option == "--ending" && i + 1 < argc) {
      ending = argv[++i];
    } else if (option == "--requests" && i + 1 < argc) {
      requests = std::atoi(argv[++i]);
    } else if (option == "--days") {
      while (i + 1 < argc && argv[i + 1][0] != '-') days.emplace_back(argv[++i]);
    } else if (option == "threads" || option == "io_uring") {
      mechanism = option;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (tree.empty() || ending.empty() || days.empty() || requests < 1 || requests > 1024 || mechanism.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const int logRoot = ::open((tree + "/_Log").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (logRoot < 0) {
    std::fprintf(stderr, "read_mechanisms: cannot open %s/_Log: %s\n", tree.c_str(), std::strerror(errno));
    return 1;
  }
  const std::vector<std::string> files = ListDays(logRoot, days, ending);
  const auto start = std::chrono::steady_clock::now();
  const std::uint64_t bytes =
      mechanism == "threads" ? ReadOnThreads(logRoot, files, requests) : ReadThroughIoUring(logRoot, files, requests);
  const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s %d in flight: %zu files, %llu bytes read in %.1f ms\n", mechanism.c_str(), requests, files.size(),
              static_cast<unsigned long long>(bytes), took);
  ::close(logRoot);
  return bytes > 0 || files.empty() ? 0 : 1;
}
