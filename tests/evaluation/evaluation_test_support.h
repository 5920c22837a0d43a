// Shared pieces of the evaluation tests: records described in one line, the process-wide
// start-up values kept per test, and the byte comparison with golden files.
#pragma once

#include "env/startup_values.h"
#include "logs/clsLogFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace ovr::evaluation::testing {

// What the person statistics read of a dictation record.
struct Dictation {
  std::string author{};
  std::string typist{};
  std::string priority{};
  bool written = false;
  bool finished = false;
  std::int32_t seconds = 0;
  std::int32_t bytes = 0;
};

logs::clsLogFile MakeRecord(const Dictation& dictation);

// Start-up values (circulation flag, language ids, caption) are process-wide; every test
// that touches them gets them back as they were.
class ScopedStartupValues {
 public:
  ScopedStartupValues() : saved_(env::Startup()) {}
  ~ScopedStartupValues() { env::Startup() = saved_; }
  ScopedStartupValues(const ScopedStartupValues&) = delete;
  ScopedStartupValues& operator=(const ScopedStartupValues&) = delete;

 private:
  env::StartupValues saved_;
};

// Compares bytes with the golden file of that name; a mismatch names the first differing
// line with both versions, control bytes made visible.
::testing::AssertionResult MatchesGolden(std::string_view goldenName, std::string_view actual);

}  // namespace ovr::evaluation::testing
