// The rule for replacing a settings file.
#include "platform/settings_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ovr::platform {
namespace {

// As the system itself gives up (SYMLOOP_MAX on Linux).
constexpr int kMostLinksFollowed = 40;

std::error_code LastError() { return {errno, std::generic_category()}; }

class FileKindCategoryImpl : public std::error_category {
 public:
  const char* name() const noexcept override { return "file kind"; }
  std::string message(int value) const override {
    switch (static_cast<FileKindError>(value)) {
      case FileKindError::kFifo: return "a FIFO has this name";
      case FileKindError::kSocket: return "a socket has this name";
      case FileKindError::kCharacterDevice: return "a character device has this name";
      case FileKindError::kBlockDevice: return "a block device has this name";
    }
    return "something other than a file has this name";
  }
};

// The target of the link at `link`, taken from the link's directory when it is relative.
std::optional<std::string> LinkTarget(const std::string& link, std::error_code& error) {
  // readlink neither ends the text with NUL nor says when it cut it short, so a result that fills
  // all 4096 bytes is refused as too long rather than taken as a truncated name.
  std::string target(4096, '\0');
  const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
  if (length < 0) {
    error = LastError();
    return std::nullopt;
  }
  if (static_cast<std::size_t>(length) == target.size()) {
    error = std::make_error_code(std::errc::filename_too_long);
    return std::nullopt;
  }
  target.resize(static_cast<std::size_t>(length));
  // An absolute target is used as it is; a relative one is joined to the link's directory, so link
  // "conf/app.ini" leading to "../shared/app.ini" gives "conf/../shared/app.ini", and a link
  // without a slash in its name keeps the target as read.
  if (target.empty() || target.front() == '/') return target;
  const auto separator = link.rfind('/');
  return separator == std::string::npos ? target : link.substr(0, separator + 1) + target;
}

}  // namespace

const std::error_category& FileKindCategory() {
  // One instance, made on first use, so that every error code of this kind refers to the same
  // category object and compares equal.
  static const FileKindCategoryImpl category;
  return category;
}

std::error_code make_error_code(FileKindError error) { return {static_cast<int>(error), FileKindCategory()}; }

// Regular files are tested first, so that the common case returns the empty text at once.
std::string NonRegularKindName(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::error_code NonRegularFileError(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return std::make_error_code(std::errc::is_a_directory);
  if (S_ISFIFO(mode)) return FileKindError::kFifo;
  if (S_ISSOCK(mode)) return FileKindError::kSocket;
  if (S_ISBLK(mode)) return FileKindError::kBlockDevice;
  return FileKindError::kCharacterDevice;
}

std::optional<SettingsTarget> FindSettingsTarget(std::string_view path, std::error_code& error) {
  SettingsTarget target;
  target.path = std::string(path);
  // Each pass examines one name; 41 passes let a chain of 40 links end at a file, and a 41st link
  // ends the loop with too_many_symbolic_link_levels.
  for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
    struct stat status {};
    if (::lstat(target.path.c_str(), &status) != 0) {
      // ENOENT, whether the name itself or a link's target is missing, means a new file is created
      // there with exists left false; any other failure, such as EACCES, stops the search.
      if (errno != ENOENT) {
        error = LastError();
        return std::nullopt;
      }
      error.clear();
      return target;
    }
    // lstat rather than stat shows each link, so its target is followed here and the final path is
    // what the rename replaces.
    if (S_ISLNK(status.st_mode)) {
      auto next = LinkTarget(target.path, error);
      if (!next) return std::nullopt;
      target.path = std::move(*next);
      continue;
    }
    error = NonRegularFileError(status.st_mode);
    if (error) return std::nullopt;
    target.exists = true;
    // 07777 keeps the permission, set-user-ID, set-group-ID and sticky bits and drops the
    // file-type bits.
    target.mode = status.st_mode & 07777;
    target.owner = status.st_uid;
    target.group = status.st_gid;
    return target;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return std::nullopt;
}

bool KeepAttributes(int descriptor, const SettingsTarget& target, std::error_code& error) {
  error.clear();
  if (!target.exists) return true;
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    error = LastError();
    return false;
  }
  // The owner first: a change of owner clears the set-user-ID and set-group-ID bits.
  if (status.st_uid != target.owner && ::fchown(descriptor, target.owner, static_cast<gid_t>(-1)) != 0) {
    error = LastError();
    return false;
  }
  mode_t mode = target.mode;
  // Kept where the writer may: a group it is no member of is left as it came, without the
  // group's permissions, so that they open the file to no one else.
  if (status.st_gid != target.group && ::fchown(descriptor, static_cast<uid_t>(-1), target.group) != 0) {
    // Example: a target of mode 0660 whose group cannot be set gives the new file 0600.
    mode &= ~static_cast<mode_t>(S_IRWXG);
  }
  // The mode is set last, so set-user-ID and set-group-ID bits cleared by the change of owner are
  // put back.
  if (::fchmod(descriptor, mode) != 0) {
    error = LastError();
    return false;
  }
  return true;
}

// The length 3 is given because a plain literal would stop at its NUL and leave NUL out of the
// search.
bool FitsInOneLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos; }

}  // namespace ovr::platform
