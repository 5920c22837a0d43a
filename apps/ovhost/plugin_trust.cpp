// Whether ovhost may load code from a plug-in directory or library.
#include "ovhost/plugin_trust.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace ovhost {

namespace {

std::string UserName(uid_t uid) {
  const passwd* user = ::getpwuid(uid);
  // The fallback reads on from "the user " in the messages: "the user with the id 1001".
  return user != nullptr ? user->pw_name : "with the id " + std::to_string(uid);
}

std::string GroupName(gid_t gid) {
  const group* found = ::getgrgid(gid);
  return found != nullptr ? found->gr_name : "with the id " + std::to_string(gid);
}

// A user private group: the owner's primary group, named as the owner, with no other members.
bool IsPrivateGroupOf(gid_t gid, uid_t owner) {
  // The group must be the owner's primary group and carry the owner's name.
  const passwd* user = ::getpwuid(owner);
  if (user == nullptr || user->pw_gid != gid) return false;
  const std::string name = user->pw_name;
  const group* found = ::getgrgid(gid);
  if (found == nullptr || name != found->gr_name) return false;
  // gr_mem lists the group's extra members. An empty list, or one naming only the owner, passes.
  // Anyone else makes the group shared.
  for (char* const* member = found->gr_mem; *member != nullptr; ++member) {
    if (name != *member) return false;
  }
  return true;
}

std::string Mode(mode_t mode) {
  char text[8];
  // `& 07777` drops the file-type bits: a directory with st_mode 040775 gives "0775". Four octal
  // digits and the terminator fit in the buffer.
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

}  // namespace

std::string WhyNotTrusted(const std::string& path) {
  struct stat status {};
  // stat follows symbolic links, so the target is judged. A path it cannot look at yields empty,
  // as the header states.
  if (::stat(path.c_str(), &status) != 0) return {};
  // The checks run in a fixed order, so a path that fails several of them is reported by the first
  // that applies.
  if ((status.st_mode & S_IWOTH) != 0) return "anyone may write to it (mode " + Mode(status.st_mode) + ")";
  if (status.st_uid != 0 && status.st_uid != ::geteuid()) {
    return "it belongs to the user " + UserName(status.st_uid) + ", who is neither root nor you";
  }
  // Group write is tolerated only for the owner's private group. The owner, by then, is root or
  // the running user.
  if ((status.st_mode & S_IWGRP) != 0 && !IsPrivateGroupOf(status.st_gid, status.st_uid)) {
    return "the group " + GroupName(status.st_gid) + " may write to it (mode " + Mode(status.st_mode) +
           "), and it is not the private group of its owner " + UserName(status.st_uid);
  }
  return {};
}

}  // namespace ovhost
