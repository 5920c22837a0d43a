// How ovrolestat ends on SIGINT, SIGTERM, SIGHUP or a closed pipe (SIGPIPE): the temporary files
// the run has staged are removed first, then the program ends by the same signal, so that the
// shell reports 130, 143, 129 or 141 and a script that runs it stops as well. The signals are
// taken on a thread of their own, where the clean-up may wait for a set of files that is being
// renamed into place; nothing but passing a broken pipe on happens in a signal handler. A
// signal that was ignored when the program started (nohup, a background job) stays ignored.
// The plug-in installs nothing of this: inside a desktop host the host owns the signals.
#pragma once

#include <string>
#include <vector>

namespace ovr::cli {

// Called first in main, before any other thread starts: the threads started later inherit the
// blocked signals, so that only the signal thread takes them.
void HandleTerminatingSignals();

// For a writer of stdout whose write failed: when the pipe was closed, ends the program as the
// closed pipe's signal does (the signal thread may be at it already), so that the exit status
// is always 141 and no message calls a closed pipe a failure to write. Returns otherwise.
void EndIfStdoutPipeClosed();

// The report a run is about to replace and the page and table of the old one beside it
// (`companions`). Ended by a signal once the new report is in place, before the companions are
// written anew or removed, the program removes them, so that no page or table of the old
// report stays beside the new one. The report and its stylesheet are replaced together, so the
// report alone tells whether the new one is in place.
void WatchCompanionsOf(const std::string& report, std::vector<std::string> companions);
// The companions are as the run leaves them.
void StopWatchingCompanions();

}  // namespace ovr::cli
