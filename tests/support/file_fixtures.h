// Fixtures for the tests of files that must be refused or fail: FIFOs, a watchdog against
// blocking, and a file whose reads fail.
// Files without access are tested through support/unprivileged_run.h, which also works as root.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <string>

namespace ovr::testing {

// Creates a FIFO with no writer: opening it for reading without O_NONBLOCK would wait forever.
inline std::string MakeFifo(const std::string& path) {
  EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
  return path;
}

// Ends the process if the test blocks, so that a regression fails fast instead of hanging
// until the test driver's timeout.
class BlockingWatchdog {
 public:
  explicit BlockingWatchdog(unsigned seconds = 20) { ::alarm(seconds); }
  ~BlockingWatchdog() { ::alarm(0); }
  BlockingWatchdog(const BlockingWatchdog&) = delete;
  BlockingWatchdog& operator=(const BlockingWatchdog&) = delete;
};

// Makes `path` a link to a file whose reads fail with an input/output error, as they do on a
// share that drops: the memory of the reading process, whose first page is never mapped.
// False, with the reason, where the system has no such file.
inline bool LinkToFileFailingToRead(const std::string& path, std::string& whyNot) {
  constexpr const char* kTarget = "/proc/self/mem";
  const int descriptor = ::open(kTarget, O_RDONLY | O_CLOEXEC);
  char byte = 0;
  const bool failsAsExpected = descriptor >= 0 && ::read(descriptor, &byte, 1) < 0 && errno == EIO;
  if (descriptor >= 0) ::close(descriptor);
  if (!failsAsExpected) {
    whyNot = std::string("reading ") + kTarget + " gives no input/output error here";
    return false;
  }
  if (::symlink(kTarget, path.c_str()) != 0) {
    whyNot = "no link can be made at " + path;
    return false;
  }
  return true;
}

}  // namespace ovr::testing
