// Whether ovhost may load code from a plug-in directory or library: a place that someone else
// may write to would let them run code as the user who starts ovhost.
#pragma once

#include <string>

namespace ovhost {

// Why the directory or library at `path` (symbolic links followed) must not be used, in words
// for the user ("anyone may write to it"); empty when it may. Refused: writable by anyone;
// owned by someone other than root or the running user; writable by a group other than its
// owner's private group (Debian's umask 002 makes a user's own build group-writable for that
// group alone). Empty also when the path cannot be looked at: using it then tells why.
std::string WhyNotTrusted(const std::string& path);

}  // namespace ovhost
