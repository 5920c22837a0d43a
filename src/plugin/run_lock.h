// Runs that write files of the same name take turns: each holds ".NAME.lock" in the output
// folder from the question whether to replace until its last file is in place, so that the
// files of one name always come from one run. The lock file stays, empty. The same step
// removes what runs that were cut short left behind in the folder.
#pragma once

#include "platform/file_lock.h"

#include <string>

namespace ovr::plugin {

// ".NAME.lock" in the output folder; for a name too long to take the lock's affixes, the
// name's first part and a fingerprint of the whole name.
std::string RunLockPath(const std::string& outputDirectory, const std::string& baseName);

// Removes the abandoned temporary files of the output folder, then takes the lock of the
// files named `baseName` there, telling the host's progress display that the run waits for
// another one that writes `firstFile` (the report or the page). Where the lock cannot be had,
// the run goes on without it and says so once as a warning, unless the folder cannot be
// written at all: the run's own writing then says why.
platform::FileLock ClaimOutputName(const std::string& outputDirectory, const std::string& baseName,
                                   const std::string& firstFile);

}  // namespace ovr::plugin
