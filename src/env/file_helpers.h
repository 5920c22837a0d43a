// Path and file helpers: trailing separator, path roots, existence tests, directory
// creation with logging, and whole text files in the code page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ovr::env {

// The path with the native separator appended unless it is empty or already ends in one.
std::string AddBackslash(std::string_view path);

// The lower-cased root of a path: a drive ("c:\"), a network share ("\\srv\share\") or, on
// POSIX, "/". False (root untouched) when the path has no recognised root.
bool GetPathRoot(std::string_view path, std::string& root);

bool DirExists(std::string_view path);
// True for an existing non-directory; with "*" in the path, true when an ordinary visible
// file matches the pattern.
bool FileExists(std::string_view path);
// True when the path, taken literally, names an existing regular file: "*" and "?" are
// characters of the name here, as they may be in a file name on this platform.
bool RegularFileExists(std::string_view path);
// The same; `error` says why the path could not be looked at.
bool RegularFileExists(std::string_view path, std::error_code& error);

bool EnsureDirectory(std::string_view path);
// Creates every missing level of the path, logging each creation when the log directory
// exists; false (after logging or showing why) when it cannot.
bool CreateDirectory(std::string_view path);

// The bytes of a file that is there. No value when it is missing, or when it cannot be read,
// which is also given as a warning: the caller goes on without it.
std::optional<std::string> ReadExistingFile(std::string_view path);

// The whole file decoded from the code page, blanks trimmed at both ends. False (text empty)
// when the file is missing or cannot be read (a warning then).
bool ReadTextFile(std::string_view path, std::string& text);

}  // namespace ovr::env
