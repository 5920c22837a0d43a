// A process-wide value that one thread sees differently for a while: while a ThreadOverride
// lives, the thread that made it reads its copy of the value, whatever the process's value
// becomes meanwhile. A worker reads the snapshot its run took at the start.
#pragma once

namespace ovr::platform {

template <typename Value>
class ThreadOverride {
 public:
  explicit ThreadOverride(const Value& value) : value_(value), previous_(current) { current = &value_; }
  ThreadOverride(const ThreadOverride&) = delete;
  ThreadOverride& operator=(const ThreadOverride&) = delete;
  ~ThreadOverride() { current = previous_; }

  // The value of this thread's innermost override; null without one.
  static const Value* Current() { return current; }

 private:
  static inline thread_local const Value* current = nullptr;
  Value value_;
  const Value* previous_;
};

}  // namespace ovr::platform
