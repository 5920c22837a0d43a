// Runs a check in a child process for which file permissions apply, so that tests of files
// without access also run where the tests run as root.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace ovr::testing {

struct UnprivilegedRun {
  // What the check returned; no value when no child without privileges could be started or
  // could not reach the fixture.
  std::optional<std::string> seen;
  std::string whyNot;  // with no value: the reason, for the skip message
};

// Forks a child that runs `check` and hands its text back through a pipe. As root, the child
// first reads the language files (which may lie where "nobody" cannot reach them) and gives
// up its privileges to the user "nobody", and `fixture` (a directory) with everything below
// it is given to that user, modes unchanged, so that the modes set by the test decide what
// the child may do. A fixture that the child cannot reach (a private temporary directory)
// gives no value and the reason. A child that ends without an answer gives a text saying so,
// which fails any comparison with what the check should see.
UnprivilegedRun RunWithoutPrivileges(const std::string& fixture, const std::function<std::string()>& check);

// "no error", "permission denied", or the message of any other error: a text that does not
// depend on the language of the system's messages.
std::string ErrorName(const std::error_code& error);

}  // namespace ovr::testing
