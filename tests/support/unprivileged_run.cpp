// Checks run in a child process without privileges.
#include "support/unprivileged_run.h"

#include "platform/file_system.h"
#include "platform/language_library.h"
#include "platform/places.h"

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>

namespace ovr::testing {
namespace {

// The child's answers other than the check's own text.
constexpr int kCannotDrop = 3;
constexpr int kCannotReach = 4;

void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    done += static_cast<std::size_t>(written);
  }
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

// Gives the directory and everything below it to the user, without following links.
bool GiveTo(const std::string& directory, uid_t uid, gid_t gid, std::string& whyNot) {
  std::error_code error;
  auto give = [&](const std::filesystem::path& path) {
    if (::lchown(path.c_str(), uid, gid) == 0) return true;
    whyNot = "cannot give " + path.string() + " to nobody: " + std::strerror(errno);
    return false;
  };
  if (!give(directory)) return false;
  for (auto it = std::filesystem::recursive_directory_iterator(directory, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!give(it->path())) return false;
  }
  if (error) whyNot = "cannot list " + directory + ": " + error.message();
  return !error;
}

// In the child, before it gives up root: reads every language file, so that the texts of its
// messages do not depend on where the build lies. A checkout in a home directory (mode 0700)
// is out of reach for "nobody", and so are the language files beside the test programs.
void ReadLanguageFilesNow() {
  for (const std::string& directory : platform::LanguageDirectories()) {
    std::error_code error;
    const auto files = platform::ListDirectory(directory, "*.orl", error);
    if (!files) continue;
    for (const auto& file : *files) {
      std::string text;
      platform::GetResString(file.name, 0, text, 0, 0, 0);
    }
  }
}

// In the child: gives up root for good; false when it is kept.
bool DropTo(uid_t uid, gid_t gid) {
  if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) return false;
  return ::geteuid() != 0 && ::setuid(0) != 0;
}

}  // namespace

UnprivilegedRun RunWithoutPrivileges(const std::string& fixture, const std::function<std::string()>& check) {
  UnprivilegedRun run;
  const bool root = ::geteuid() == 0;
  uid_t uid = 0;
  gid_t gid = 0;
  if (root) {
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == 0) {
      run.whyNot = "running as root, and there is no user \"nobody\" to drop to";
      return run;
    }
    uid = nobody->pw_uid;
    gid = nobody->pw_gid;
    if (!GiveTo(fixture, uid, gid, run.whyNot)) return run;
  }
  int fds[2];
  if (::pipe(fds) != 0) {
    run.whyNot = std::string("no pipe: ") + std::strerror(errno);
    return run;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    run.whyNot = std::string("no child process: ") + std::strerror(errno);
    ::close(fds[0]);
    ::close(fds[1]);
    return run;
  }
  if (child == 0) {
    // The child leaves with _exit: the parent's objects (the temporary directory among them)
    // must not be destroyed twice.
    ::close(fds[0]);
    if (root) ReadLanguageFilesNow();
    if (root && !DropTo(uid, gid)) {
      WriteAll(fds[1], std::string("cannot give up root: ") + std::strerror(errno));
      ::_exit(kCannotDrop);
    }
    if (::access(fixture.c_str(), R_OK | W_OK | X_OK) != 0) {
      WriteAll(fds[1], "the user \"nobody\" cannot reach " + fixture + " (" + std::strerror(errno) +
                           "): a directory above it is private");
      ::_exit(kCannotReach);
    }
    std::string seen;
    try {
      seen = check();
    } catch (const std::exception& error) {
      seen = std::string("the check threw: ") + error.what();
    } catch (...) {
      seen = "the check threw";
    }
    WriteAll(fds[1], seen);
    ::_exit(0);
  }
  ::close(fds[1]);
  const std::string text = ReadAll(fds[0]);
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    run.seen = text;
  } else if (WIFEXITED(status) && (WEXITSTATUS(status) == kCannotDrop || WEXITSTATUS(status) == kCannotReach)) {
    run.whyNot = text;
  } else if (WIFEXITED(status)) {
    run.seen = "the child ended with " + std::to_string(WEXITSTATUS(status)) + ": " + text;
  } else {
    run.seen = "the child was ended by signal " + std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  }
  return run;
}

std::string ErrorName(const std::error_code& error) {
  if (!error) return "no error";
  if (error == std::errc::permission_denied) return "permission denied";
  return error.message();
}

}  // namespace ovr::testing
