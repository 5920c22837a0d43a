// The host's message loop hook.
#include "platform/message_loop.h"

#include <utility>

namespace ovr::platform {
namespace {
std::function<void()>& Hook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void yield() {
  if (auto& hook = Hook()) hook();
}

void SetYieldHook(std::function<void()> hook) { Hook() = std::move(hook); }

}  // namespace ovr::platform
