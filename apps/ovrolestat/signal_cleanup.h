// How ovrolestat ends on SIGINT, SIGTERM, SIGHUP or a closed pipe (SIGPIPE): the temporary files
// the run has staged are removed first, then the program ends by the same signal, so that the
// shell reports 130, 143, 129 or 141 and a script that runs it stops as well. The signals are
// taken on a thread of their own, where the clean-up may wait for a set of files that is being
// renamed into place; nothing but passing a broken pipe on happens in a signal handler. A
// signal that was ignored when the program started (nohup, a background job) stays ignored.
// The plug-in installs nothing of this: inside a desktop host the host owns the signals.
#pragma once

namespace ovr::cli {

// Called first in main, before any other thread starts: the threads started later inherit the
// blocked signals, so that only the signal thread takes them.
void HandleTerminatingSignals();

}  // namespace ovr::cli
