// Why something failed, in the user's language: the known causes of a failed file access
// (a full disk, no permission, a name too long, ...) and of a failed run (not enough memory)
// get texts of their own; any other cause keeps the platform's description.
#pragma once

#include <exception>
#include <string>
#include <system_error>

namespace ovr::env {

// The cause of a failed file access, as a short clause ("the disk is full").
std::string DescribeCause(const std::error_code& error);

// The text of an error that ends an action: not enough memory in the user's language, any
// other error as it describes itself.
std::string DescribeFailure(const std::exception& error);

}  // namespace ovr::env
