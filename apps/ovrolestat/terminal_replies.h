// How ovrolestat speaks to its user on stderr: lines in the user's language made safe for a
// terminal, and the question before files are replaced.
#pragma once

#include <string>
#include <system_error>

namespace ovr::cli {

// A line on stderr in the user's language, made safe for a terminal.
void Say(const std::string& text);
// "PATH cannot be written: CAUSE".
void SayCannotWrite(const std::string& path, const std::error_code& cause);

// Asks on a terminal whether to replace, listing `files` (may be empty) under the question;
// refuses anywhere else. True at once with `yes`.
bool MayReplace(const std::string& question, const std::string& files, bool yes);

}  // namespace ovr::cli
