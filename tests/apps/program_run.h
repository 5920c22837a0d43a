// Runs the built ovrolestat program for the tests of what it writes: with stdin from
// /dev/null, or on a terminal of its own that answers its question.
#pragma once

#include "support/temp_dir.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ovr::testing {

struct ProgramResult {
  int exitCode = -1;
  std::string out;
  std::string err;  // on a terminal: everything the terminal showed, stdout left out
};

// stdin from /dev/null, stdout and stderr captured in files in `dir`. With `environment`, the
// program gets exactly those variables ("NAME=value"), so that no locale of the machine
// running the tests leaks in; without, the tests' own.
ProgramResult RunOvrolestat(const TempDir& dir, std::vector<std::string> arguments,
                            const std::optional<std::vector<std::string>>& environment = std::nullopt);

// stdin and stderr on a new pseudo-terminal that has `answer` typed in, stdout captured in a
// file in `dir`, as a person at a terminal would run it. With `meanwhile`, the answer is typed
// only once the program asks, after `meanwhile` has run: what changes while a person thinks.
ProgramResult RunOvrolestatOnTerminal(const TempDir& dir, std::vector<std::string> arguments, const std::string& answer,
                                      const std::function<void()>& meanwhile = {});

}  // namespace ovr::testing
