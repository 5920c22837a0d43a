// Temporary files that a run of this program left behind when it was killed outright or the
// machine lost power: known by their names (".ovr" + process id + "_" + number + ".tmp", or
// ".old" for the second name a replacement gives the file it replaces) and removed once they
// belong to no one any more.
#pragma once

#include <string_view>

namespace ovr::platform {

// Removes from `directory` the temporary files whose process is no longer running here and that
// no process holds locked: a run on another machine that shares the folder keeps its files
// locked while it works. Where the file system refuses locks, the process id alone decides.
// Whatever cannot be examined or removed stays; the next run tries again.
void RemoveAbandonedTemporaryFiles(std::string_view directory);

}  // namespace ovr::platform
