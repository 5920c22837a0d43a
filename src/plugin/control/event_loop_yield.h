// The message loop hook of a plug-in inside a Qt host: long operations serve the host's event
// loop, so that the window repaints and answers while an evaluation runs.
#pragma once

namespace ovr::plugin {

// Installs the hook: it processes pending events, at most once every 20 ms, since the log
// search yields far more often than a window needs.
void InstallEventLoopYield();

}  // namespace ovr::plugin
