// The host's message loop, reached through one hook: long operations call yield() so that
// a host with a user interface can process its events in between.
#pragma once

#include <functional>

namespace ovr::platform {

// Runs the installed hook; a no-op until a host installs one.
void yield();

// Installs the hook (an empty function removes it).
void SetYieldHook(std::function<void()> hook);

}  // namespace ovr::platform
