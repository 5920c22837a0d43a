// delay_fs: a network share simulated on this machine. It serves a directory read-only through
// FUSE and answers every request only after a set delay, as a file server answers after a
// round trip; it serves many requests at once, as a server does, and counts them by kind.
//
//   delay_fs SOURCE MOUNTPOINT --delay-us=N [--counts=FILE] [-f] [other FUSE options]
//
// The options of every measured mount are fixed here, so that runs compare: entries and
// attributes are cached by the kernel for 1 s (a share's usual lease), file contents never
// (every read goes to the "server"); a lookup of an entry listed within the last second is
// answered at once, as a share's client knows it from the listing. The counts of each kind of
// request are written to FILE when the file system is unmounted.
#define FUSE_USE_VERSION 312

#include <fuse.h>
#include <fuse_lowlevel.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <thread>

namespace {

struct Settings {
  char* source = nullptr;   // absolute path of the directory served
  unsigned delayUs = 0;     // the delay of every request
  char* countsFile = nullptr;
};
Settings settings;

enum Request {
  kLookup, kListedLookup, kOpenDir, kReadDir, kOpen, kRead, kRelease, kStatFs, kReadLink, kAccess, kRequestKinds
};
const char* const kRequestNames[kRequestKinds] = {"getattr", "getattr-listed", "opendir", "readdir", "open", "read",
                                                  "release", "statfs",  "readlink", "access"};
std::atomic<unsigned long long> counts[kRequestKinds];

// One round trip.
void RoundTrip(Request request) {
  counts[request].fetch_add(1, std::memory_order_relaxed);
  if (settings.delayUs > 0) std::this_thread::sleep_for(std::chrono::microseconds(settings.delayUs));
}

std::string Source(const char* path) { return std::string(settings.source) + path; }

// The entries listed in the last second, by path. A share's client learns the attributes of
// every entry a listing gives (SMB's directory query, NFS's READDIRPLUS) and looks none of
// them up again while they are fresh; the kernel's FUSE client asks anyway, and here, one
// lookup of a directory after another. Such a lookup is answered at once, and counted apart.
class ListedEntries {
 public:
  void Listed(const std::string& path) {
    const std::lock_guard lock(mutex_);
    listed_[path] = Clock::now();
  }
  bool Fresh(const std::string& path) {
    const std::lock_guard lock(mutex_);
    const auto found = listed_.find(path);
    return found != listed_.end() && Clock::now() - found->second < std::chrono::seconds(1);
  }

 private:
  using Clock = std::chrono::steady_clock;
  std::mutex mutex_;
  std::unordered_map<std::string, Clock::time_point> listed_;
};
ListedEntries listedEntries;

void* Init(fuse_conn_info* connection, fuse_config* config) {
  // As many reads in flight as the client sends, not the kernel's default of 12.
  connection->max_background = 256;
  connection->congestion_threshold = 256;
  // Lookups and listings in one directory at once, as a share's client sends them; without it
  // the kernel sends one lookup of a directory after another.
  if ((connection->capable & FUSE_CAP_PARALLEL_DIROPS) != 0) connection->want |= FUSE_CAP_PARALLEL_DIROPS;
  config->entry_timeout = 1.0;
  config->attr_timeout = 1.0;
  config->negative_timeout = 1.0;
  config->kernel_cache = 0;
  config->direct_io = 1;  // no page cache of file contents: every read is a request
  config->use_ino = 1;
  return nullptr;
}

void Destroy(void*) {
  if (settings.countsFile == nullptr) return;
  FILE* file = std::fopen(settings.countsFile, "w");
  if (file == nullptr) return;
  for (int kind = 0; kind < kRequestKinds; ++kind) std::fprintf(file, "%s %llu\n", kRequestNames[kind], counts[kind].load());
  std::fclose(file);
}

int GetAttr(const char* path, struct stat* status, fuse_file_info*) {
  if (listedEntries.Fresh(path)) {
    counts[kListedLookup].fetch_add(1, std::memory_order_relaxed);
  } else {
    RoundTrip(kLookup);
  }
  return ::lstat(Source(path).c_str(), status) == 0 ? 0 : -errno;
}

int Access(const char* path, int mask) {
  RoundTrip(kAccess);
  return ::access(Source(path).c_str(), mask) == 0 ? 0 : -errno;
}

int ReadLink(const char* path, char* buffer, size_t size) {
  RoundTrip(kReadLink);
  const ssize_t length = ::readlink(Source(path).c_str(), buffer, size - 1);
  if (length < 0) return -errno;
  buffer[length] = '\0';
  return 0;
}

int OpenDir(const char* path, fuse_file_info* info) {
  RoundTrip(kOpenDir);
  DIR* directory = ::opendir(Source(path).c_str());
  if (directory == nullptr) return -errno;
  info->fh = reinterpret_cast<uint64_t>(directory);
  return 0;
}

// A whole directory in one request, with each entry's type, as a share's listing gives it.
int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info* info, fuse_readdir_flags) {
  RoundTrip(kReadDir);
  DIR* directory = reinterpret_cast<DIR*>(info->fh);
  ::rewinddir(directory);
  const std::string folder = std::string(path) + (std::strcmp(path, "/") == 0 ? "" : "/");
  while (const dirent* entry = ::readdir(directory)) {
    listedEntries.Listed(folder + entry->d_name);
    struct stat status {};
    status.st_ino = entry->d_ino;
    status.st_mode = static_cast<mode_t>(DTTOIF(entry->d_type));
    if (fill(buffer, entry->d_name, &status, 0, static_cast<fuse_fill_dir_flags>(0)) != 0) break;
  }
  return 0;
}

int ReleaseDir(const char*, fuse_file_info* info) {
  ::closedir(reinterpret_cast<DIR*>(info->fh));
  return 0;
}

int Open(const char* path, fuse_file_info* info) {
  RoundTrip(kOpen);
  if ((info->flags & O_ACCMODE) != O_RDONLY) return -EROFS;
  const int descriptor = ::open(Source(path).c_str(), info->flags);
  if (descriptor < 0) return -errno;
  info->fh = static_cast<uint64_t>(descriptor);
  return 0;
}

int Read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* info) {
  RoundTrip(kRead);
  const ssize_t got = ::pread(static_cast<int>(info->fh), buffer, size, offset);
  return got < 0 ? -errno : static_cast<int>(got);
}

int Release(const char*, fuse_file_info* info) {
  RoundTrip(kRelease);
  ::close(static_cast<int>(info->fh));
  return 0;
}

int StatFs(const char* path, struct statvfs* status) {
  RoundTrip(kStatFs);
  return ::statvfs(Source(path).c_str(), status) == 0 ? 0 : -errno;
}

fuse_operations Operations() {
  fuse_operations operations {};
  operations.init = Init;
  operations.destroy = Destroy;
  operations.getattr = GetAttr;
  operations.access = Access;
  operations.readlink = ReadLink;
  operations.opendir = OpenDir;
  operations.readdir = ReadDir;
  operations.releasedir = ReleaseDir;
  operations.open = Open;
  operations.read = Read;
  operations.release = Release;
  operations.statfs = StatFs;
  return operations;
}

const fuse_opt kOptions[] = {
    {"--delay-us=%u", offsetof(Settings, delayUs), 0},
    {"--counts=%s", offsetof(Settings, countsFile), 0},
    FUSE_OPT_END,
};

// The first argument that is no option is the source; the rest go to FUSE.
int TakeSource(void*, const char* argument, int key, fuse_args*) {
  if (key == FUSE_OPT_KEY_NONOPT && settings.source == nullptr) {
    settings.source = ::realpath(argument, nullptr);
    if (settings.source == nullptr) {
      std::fprintf(stderr, "delay_fs: %s: %s\n", argument, std::strerror(errno));
      std::exit(2);
    }
    return 0;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  fuse_args arguments = FUSE_ARGS_INIT(argc, argv);
  if (fuse_opt_parse(&arguments, &settings, kOptions, TakeSource) != 0) return 2;
  if (settings.source == nullptr) {
    std::fprintf(stderr, "usage: delay_fs SOURCE MOUNTPOINT --delay-us=N [--counts=FILE] [-f] [FUSE options]\n");
    return 2;
  }
  // Read-only, as the search only reads; given first, so that an option on the command line
  // overrides it.
  fuse_opt_insert_arg(&arguments, 1, "-oro,default_permissions");
  fuse_cmdline_opts command{};
  if (fuse_parse_cmdline(&arguments, &command) != 0 || command.mountpoint == nullptr) {
    std::fprintf(stderr, "delay_fs: no mount point\n");
    return 2;
  }
  const fuse_operations operations = Operations();
  int status = 1;
  fuse* const file_system = fuse_new(&arguments, &operations, sizeof operations, nullptr);
  if (file_system != nullptr && fuse_mount(file_system, command.mountpoint) == 0) {
    if (fuse_daemonize(command.foreground) == 0 && fuse_set_signal_handlers(fuse_get_session(file_system)) == 0) {
      // Enough threads to answer every request in flight at once, kept alive between requests,
      // as a file server's are (the library's own defaults answer about ten at a time).
      fuse_loop_config* loop = fuse_loop_cfg_create();
      fuse_loop_cfg_set_max_threads(loop, 512);
      fuse_loop_cfg_set_idle_threads(loop, 512);
      status = fuse_loop_mt(file_system, loop) == 0 ? 0 : 1;
      fuse_loop_cfg_destroy(loop);
      fuse_remove_signal_handlers(fuse_get_session(file_system));
    }
    fuse_unmount(file_system);
  }
  if (file_system != nullptr) fuse_destroy(file_system);
  std::free(command.mountpoint);
  fuse_opt_free_args(&arguments);
  std::free(settings.source);
  return status;
}
