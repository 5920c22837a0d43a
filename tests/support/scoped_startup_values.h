// The plug-in's start-up values (plug-in reference, language ids, circulation flag, caption)
// are process-wide; a test that touches them gets them back as they were.
#pragma once

#include "env/startup_values.h"

namespace ovr::testing {

class ScopedStartupValues {
 public:
  ScopedStartupValues() : saved_(env::Startup()) {}
  ~ScopedStartupValues() { env::Startup() = saved_; }
  ScopedStartupValues(const ScopedStartupValues&) = delete;
  ScopedStartupValues& operator=(const ScopedStartupValues&) = delete;

 private:
  env::StartupValues saved_;
};

}  // namespace ovr::testing
