// Path and file helpers.
#include "env/file_helpers.h"

#include "env/diagnostics.h"
#include "env/directories.h"
#include "env/warnings.h"
#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <algorithm>
#include <vector>

namespace ovr::env {
namespace {

using platform::IsPathSeparator;

// Only ASCII A–Z are changed. Other bytes, including UTF-8 multibyte sequences, pass through
// unchanged.
std::string ToLower(std::string_view text) {
  std::string lower;
  for (const char c : text) lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  return lower;
}

bool IsDirectoryPath(std::string_view path) {
  std::error_code error;
  // Attributes that cannot be read, for example for a missing path, count as "not a directory".
  // The error is dropped.
  const auto attributes = platform::GetFileAttributes(path, error);
  return attributes && (*attributes & platform::kAttributeDirectory) != 0;
}

// The root as the path writes it: GetPathRoot answers it lower-cased, but file names on
// this platform are case-sensitive.
std::string RootAsWritten(std::string_view path, const std::string& root) {
  // The root is restored as the path writes it: path "C:\Data" with root "c:\" gives "C:\". When
  // the path is shorter or starts differently, as single-letter "C" does, the computed root is
  // kept.
  if (path.size() >= root.size() && platform::ToUpper(path.substr(0, root.size())) == platform::ToUpper(root)) {
    return std::string(path.substr(0, root.size()));
  }
  return root;
}

// Where a missing directory is reported: the error log when the log directory exists,
// else a message box.
void ReportDirectoryProblem(const std::string& text) {
  // Whether the log directory exists is checked on every report, so output goes to the log as soon
  // as that directory is there.
  if (DirExists(GetDirectory(kLogDirectory))) {
    WriteErrorLog(text);
  } else {
    ShowMessage(text, platform::message_box::kIconInformation);
  }
}

}  // namespace

std::string AddBackslash(std::string_view path) {
  std::string result(path);
  if (!result.empty() && !IsPathSeparator(result.back())) result.push_back(platform::kPathSeparator);
  return result;
}

bool GetPathRoot(std::string_view path, std::string& root) {
  const std::size_t npos = std::string_view::npos;
  const std::size_t first = platform::FindSeparator(path);
  if (first == 0) {
    // A leading separator is either the POSIX root "/" or, when doubled, the start of a network
    // path.
    const bool network = path.size() > 1 && IsPathSeparator(path[1]);
    if (!network) {
      if (path[0] != '/') return false;  // "\x" has neither drive nor share
      root = "/";
      return true;
    }
    const std::size_t shareStart = platform::FindSeparator(path, 2);
    // The server name must be at least one character ("\\\x" fails), and something must follow the
    // separator after it.
    if (shareStart == npos || shareStart < 3 || shareStart + 1 >= path.size()) return false;
    if (IsPathSeparator(path[shareStart + 1])) return false;  // empty share name
    const std::size_t shareEnd = platform::FindSeparator(path, shareStart + 1);
    if (shareEnd == npos) {
      // With no separator after the share, the path's own leading separator character is appended:
      // "\\Srv\Share" becomes "\\srv\share\".
      root = ToLower(path) + path[0];
    } else {
      // The root runs through the separator after the share and drops the rest: "\\Srv\Share\dir"
      // gives "\\srv\share\".
      root = ToLower(path.substr(0, shareEnd + 1));
    }
    return true;
  }
  // Positions count characters, not bytes: "\xC3\xA4:\\" is the drive "ä:".
  std::vector<std::size_t> starts;  // the byte offset of every character
  platform::ForEachCodePoint(path, [&](std::int32_t, std::string_view bytes) {
    starts.push_back(static_cast<std::size_t>(bytes.data() - path.data()));
  });
  const auto prefix = [&](std::size_t characters) {
    // prefix(n) is the first n characters, or the whole path when it has fewer.
    return path.substr(0, characters < starts.size() ? starts[characters] : path.size());
  };
  const auto characterAt = [&](std::size_t index) { return prefix(index + 1).substr(starts[index]); };
  const std::size_t firstCharacter =
      first == npos ? npos : static_cast<std::size_t>(std::lower_bound(starts.begin(), starts.end(), first) - starts.begin());
  // A separator as the second character, as in "a\b", leaves no room for a drive.
  if (firstCharacter == 1) return false;
  if (firstCharacter == 2) {
    // "D:\x" gives "d:\", with the separator included. "ab\c" fails because its second character
    // is not ":".
    if (characterAt(1) != ":") return false;
    root = ToLower(prefix(3));
    return true;
  }
  // Any one-character path is taken as a drive letter: "C" gives "c:\".
  if (starts.size() == 1) {
    root = ToLower(path) + ":\\";
    return true;
  }
  // This covers a drive with no separator right after the colon: "C:foo" and "c:x\y" both give
  // "c:\".
  if (starts.size() > 1 && characterAt(1) == ":") {
    root = ToLower(prefix(2)) + "\\";
    return true;
  }
  return false;
}

bool DirExists(std::string_view path) {
  if (path.empty()) return false;
  std::string root;
  // A missing drive or share fails here without looking further. A path with no recognised root,
  // such as a relative one, goes straight to the directory test.
  if (GetPathRoot(path, root) && !IsDirectoryPath(RootAsWritten(path, root))) return false;
  return IsDirectoryPath(path);
}

bool FileExists(std::string_view path) {
  if (path.empty()) return false;
  if (path.find('*') != std::string_view::npos) {
    const std::size_t separator = platform::FindLastSeparator(path);
    // The directory part keeps its trailing separator. A pattern with no separator is searched in
    // ".".
    const std::string_view directory = separator == std::string_view::npos ? std::string_view(".") : path.substr(0, separator + 1);
    const std::string_view pattern = separator == std::string_view::npos ? path : path.substr(separator + 1);
    std::error_code error;
    const auto entries = platform::ListDirectory(directory, pattern, error);
    if (!entries) return false;
    for (const auto& entry : *entries) {
      // Entries whose name starts with "." are skipped.
      if (entry.name.front() == '.') continue;  // hidden
      if (entry.type == platform::EntryType::File) return true;
      // Only entries of unknown type need their attributes read, and those reject directories and
      // devices. Entries already typed as files count without that check.
      if (entry.type == platform::EntryType::Unknown) {
        const auto attributes = platform::GetFileAttributes(platform::JoinPath(directory, entry.name), error);
        if (attributes && (*attributes & (platform::kAttributeDirectory | platform::kAttributeDevice)) == 0) {
          return true;
        }
      }
    }
    return false;
  }
  std::error_code error;
  const auto attributes = platform::GetFileAttributes(path, error);
  // Without a wildcard, anything that is not a directory counts, devices included.
  // RegularFileExists also rejects devices.
  return attributes && (*attributes & platform::kAttributeDirectory) == 0;
}

bool RegularFileExists(std::string_view path) {
  std::error_code error;
  return RegularFileExists(path, error);
}

bool RegularFileExists(std::string_view path, std::error_code& error) {
  const auto attributes = platform::GetFileAttributes(path, error);
  return attributes && (*attributes & (platform::kAttributeDirectory | platform::kAttributeDevice)) == 0;
}

bool EnsureDirectory(std::string_view path) { return DirExists(path) || CreateDirectory(path); }

bool CreateDirectory(std::string_view path) {
  if (path.empty()) return false;
  // The trailing separator lets the loop below find the end of the last level as well.
  const std::string full = AddBackslash(path);
  std::string root;
  const bool rooted = GetPathRoot(full, root);
  if (!rooted) root.clear();
  if (!rooted || !IsDirectoryPath(RootAsWritten(full, root))) {
    ReportDirectoryProblem("ERROR Create directory: Drive not found (" + root + ")");
    return false;
  }
  // The scan starts just after the root's trailing separator. Root "c:\" of size 3 starts the
  // search at index 3; root "/" starts it at 1.
  std::size_t separator = root.size() - 1;
  while ((separator = platform::FindSeparator(full, separator + 1)) != std::string::npos) {
    // Each level is the prefix up to, but not including, its separator: "c:\a\b\" yields "c:\a"
    // and then "c:\a\b".
    const std::string level = full.substr(0, separator);
    if (IsDirectoryPath(level)) continue;
    // Logging is re-checked for each level, so levels made after the log directory itself has been
    // created are logged.
    const bool logging = DirExists(GetDirectory(kLogDirectory));
    if (logging) WriteErrorLog("Create directory: " + level);
    std::error_code error;
    if (!platform::MakeDirectory(level, error)) {
      ReportDirectoryProblem("ERROR Create directory: " + error.message() + " (" + full + ")");
      // The first failure stops the loop. Levels created before it are left in place.
      return false;
    }
    if (logging) WriteErrorLog("Create directory OK");
  }
  return true;
}

std::optional<std::string> ReadExistingFile(std::string_view path) {
  // A missing path, or a directory, gives no value and no warning. Only a failed read warns.
  if (!FileExists(path)) return std::nullopt;
  std::error_code error;
  auto bytes = platform::ReadWholeFile(path, error);
  if (!bytes) WarnUnreadableFile(path, error);
  return bytes;
}

bool ReadTextFile(std::string_view path, std::string& text) {
  text.clear();
  const auto bytes = ReadExistingFile(path);
  if (!bytes) return false;
  // The bytes are decoded first and trimmed afterwards, so blanks are judged on the decoded text.
  text = std::string(platform::TrimBlanks(platform::SystemCodePage().Decode(*bytes)));
  return true;
}

}  // namespace ovr::env
