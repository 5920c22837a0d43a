// Warnings: something a run could not read or parse and went on without (a day directory, a
// person list, the registry file, the workflow file). Each goes to the host's trace marked
// with ovpi::kWarningTracePrefix, so that a host can also show it; the same text is given
// once until the next run starts.
#pragma once

#include <string_view>
#include <system_error>

namespace ovr::env {

// Sends the warning, unless it was given since the last ForgetWarnings. Never fails: without
// a host to tell, the warning is dropped, and the run goes on either way.
void Warn(std::string_view text);

// The warnings of a file or a directory that is there but cannot be read or parsed.
void WarnUnreadableFile(std::string_view path, const std::error_code& error);
void WarnUnreadableDirectory(std::string_view path, const std::error_code& error);

// The warning of a settings file that could not be written and stays as it was.
void WarnUnwritableSettings(std::string_view path, const std::error_code& error);

// Starts afresh: every warning may be given once more. Called when a run starts.
void ForgetWarnings();

}  // namespace ovr::env
