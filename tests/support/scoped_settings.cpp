// Replaces a process-wide platform setting for one test.
#include "support/scoped_settings.h"

#include <cstdlib>

namespace ovr::testing {

// previous_ is read in the initializer, before SetPlaces runs, so the destructor puts back
// whatever was in force at construction; nested scoped objects restore correctly only when
// destroyed in reverse order.
ScopedPlaces::ScopedPlaces(platform::Places places) : previous_(platform::CurrentPlaces()) {
  platform::SetPlaces(std::move(places));
}
ScopedPlaces::~ScopedPlaces() { platform::SetPlaces(previous_); }

ScopedRegionalSettings::ScopedRegionalSettings(const platform::RegionalSettings& settings)
    : previous_(platform::CurrentRegionalSettings()) {
  platform::SetCurrentRegionalSettings(settings);
}
ScopedRegionalSettings::~ScopedRegionalSettings() { platform::SetCurrentRegionalSettings(previous_); }

ScopedCodePage::ScopedCodePage(const std::string& name) : previous_(platform::SystemCodePage()) {
  platform::SetSystemCodePage(platform::CodePage::Named(name));
}
ScopedCodePage::~ScopedCodePage() { platform::SetSystemCodePage(previous_); }

// `now` is captured by value, so every reading of the clock gives the same moment, even after the
// argument is gone.
ScopedClock::ScopedClock(platform::OleDate now) {
  platform::SetClock([now] { return now; });
}
ScopedClock::~ScopedClock() { platform::SetClock({}); }

ScopedEnvironment::ScopedEnvironment(std::string name, const char* value) : name_(std::move(name)) {
  // The old value is copied into previous_ at once, because the setenv or unsetenv below may
  // change the storage that getenv's pointer points into.
  if (const char* old = std::getenv(name_.c_str())) {
    hadValue_ = true;
    previous_ = old;
  }
  if (value == nullptr) ::unsetenv(name_.c_str());
  else ::setenv(name_.c_str(), value, 1);
}

// A variable that was absent is unset again, not set to an empty string, so absence and emptiness
// stay distinct for later tests.
ScopedEnvironment::~ScopedEnvironment() {
  if (hadValue_) ::setenv(name_.c_str(), previous_.c_str(), 1);
  else ::unsetenv(name_.c_str());
}

}  // namespace ovr::testing
