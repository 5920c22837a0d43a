// Shared pieces of the evaluation tests: records described in one line and the byte
// comparison with golden files.
#pragma once

#include "logs/clsLogFile.h"
#include "support/scoped_startup_values.h"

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

using ovr::testing::ScopedStartupValues;

// Compares bytes with the golden file of that name; a mismatch names the first differing
// line with both versions, control bytes made visible.
::testing::AssertionResult MatchesGolden(std::string_view goldenName, std::string_view actual);

}  // namespace ovr::evaluation::testing
