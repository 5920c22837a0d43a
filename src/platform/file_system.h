// Files and directories: attributes, wildcard listings, whole-file reads, appending and
// atomic whole-file writes. Paths are handed to the system as they are.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace ovr::platform {

// Attribute bits in the platform's numbering.
enum FileAttribute : std::uint32_t {
  kAttributeReadOnly = 0x1,
  kAttributeHidden = 0x2,
  kAttributeDirectory = 0x10,
  kAttributeDevice = 0x40,  // FIFO, socket, device: never to be opened as a file
  kAttributeNormal = 0x80,
};

// No value when the path's attributes cannot be read (missing, no access); `error` says why.
std::optional<std::uint32_t> GetFileAttributes(std::string_view path, std::error_code& error);

enum class EntryType { File, Directory, Other, Unknown };

struct DirectoryEntry {
  std::string name;  // as the file system holds it
  EntryType type = EntryType::Unknown;
};

// Entries of `directory` whose names match `pattern` without regard to case, "." and ".."
// left out, sorted by upper-cased name. No value when the listing cannot start or breaks off
// before its end. Entry types
// come from the listing itself where it gives them; Unknown means the caller must ask.
std::optional<std::vector<DirectoryEntry>> ListDirectory(std::string_view directory,
                                                         std::string_view pattern,
                                                         std::error_code& error);

// The whole file as bytes. No value on failure.
std::optional<std::string> ReadWholeFile(std::string_view path, std::error_code& error);

// Appends the bytes, creating the file when missing. False on failure.
bool AppendToFile(std::string_view path, std::string_view bytes, std::error_code& error);

// Writes the bytes to a temporary file beside `path` and renames it over `path`, so that
// readers see either the old or the whole new content. False on failure; the old file and
// the directory are then as they were.
bool WriteFileAtomically(std::string_view path, std::string_view bytes, std::error_code& error);

// A name for a new temporary file in the directory of `path`: short, hidden, ending in
// `suffix`, never the same twice in this process.
std::string NewTemporaryName(std::string_view path, std::string_view suffix);

// What tells one version of a file from another: a file replaced by renaming gets a new
// identity even within the same second.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t modifiedNanoseconds = 0;
  std::int64_t size = 0;
  bool operator==(const FileIdentity&) const = default;
};
// No value when the path cannot be examined (missing).
std::optional<FileIdentity> IdentityOf(std::string_view path);
// The identity of the directory the path names; no value when it cannot be examined or is no
// directory (`error` then says why: not_a_directory for a file of another kind).
std::optional<FileIdentity> DirectoryIdentityOf(std::string_view path, std::error_code& error);

// The longest file name, in bytes, that the directory's file system takes (255 where it
// cannot be asked).
std::size_t LongestFileName(std::string_view directory);

bool RemoveFile(std::string_view path, std::error_code& error);
bool MakeDirectory(std::string_view path, std::error_code& error);

}  // namespace ovr::platform
