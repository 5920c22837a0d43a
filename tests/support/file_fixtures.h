// Fixtures for the tests of files that must be refused: FIFOs and a watchdog against blocking.
// Files without access are tested through support/unprivileged_run.h, which also works as root.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace ovr::testing
