// delay_fs: a network share simulated on this machine. It serves a directory read-only through
// FUSE and answers every request only after a set delay, as a file server answers after a
// round trip; it serves many requests at once, as a server does, and counts them by kind.
//
//   delay_fs SOURCE MOUNTPOINT --delay-us=N [--counts=FILE] [-f] [other FUSE options]
//
// The options of every measured mount are fixed here, so that runs compare: entries and
// attributes are cached by the kernel for 1 s (a share's usual lease), file contents never
// (every read goes to the "server"). The counts of each kind of request are written to FILE
// when the file system is unmounted.
#define FUSE_USE_VERSION 31

#include <fuse.h>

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
#include <string>
#include <thread>

namespace {

struct Settings {
  char* source = nullptr;   // absolute path of the directory served
  unsigned delayUs = 0;     // the delay of every request
  char* countsFile = nullptr;
};
Settings settings;

enum Request { kLookup, kOpenDir, kReadDir, kOpen, kRead, kRelease, kStatFs, kReadLink, kAccess, kRequestKinds };
const char* const kRequestNames[kRequestKinds] = {"getattr", "opendir", "readdir", "open",    "read",
                                                  "release", "statfs",  "readlink", "access"};
std::atomic<unsigned long long> counts[kRequestKinds];

// One round trip.
void RoundTrip(Request request) {
  counts[request].fetch_add(1, std::memory_order_relaxed);
  if (settings.delayUs > 0) std::this_thread::sleep_for(std::chrono::microseconds(settings.delayUs));
}

std::string Source(const char* path) { return std::string(settings.source) + path; }

void* Init(fuse_conn_info* connection, fuse_config* config) {
  // As many reads in flight as the client sends, not the kernel's default of 12.
  connection->max_background = 256;
  connection->congestion_threshold = 256;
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
  RoundTrip(kLookup);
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
int ReadDir(const char*, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info* info, fuse_readdir_flags) {
  RoundTrip(kReadDir);
  DIR* directory = reinterpret_cast<DIR*>(info->fh);
  ::rewinddir(directory);
  while (const dirent* entry = ::readdir(directory)) {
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
  // Read-only, as the search only reads, and enough threads to answer every request in flight
  // at once; given first, so that an option on the command line overrides them.
  fuse_opt_insert_arg(&arguments, 1, "-oro,default_permissions,max_threads=256");
  const fuse_operations operations = Operations();
  const int status = fuse_main(arguments.argc, arguments.argv, &operations, nullptr);
  fuse_opt_free_args(&arguments);
  std::free(settings.source);
  return status;
}
