// Replaces a process-wide platform setting for one test and puts the old one back after.
#pragma once

#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/places.h"
#include "platform/regional_settings.h"

#include <string>

namespace ovr::testing {

class ScopedPlaces {
 public:
  explicit ScopedPlaces(platform::Places places);
  ~ScopedPlaces();

 private:
  platform::Places previous_;
};

class ScopedRegionalSettings {
 public:
  explicit ScopedRegionalSettings(const platform::RegionalSettings& settings);
  ~ScopedRegionalSettings();

 private:
  platform::RegionalSettings previous_;
};

class ScopedCodePage {
 public:
  explicit ScopedCodePage(const std::string& name);
  ~ScopedCodePage();

 private:
  platform::CodePage previous_;
};

// Stops the clock at one moment for one test.
class ScopedClock {
 public:
  explicit ScopedClock(platform::OleDate now);
  ~ScopedClock();
};

// Sets an environment variable for one test (unset when `value` is null).
class ScopedEnvironment {
 public:
  ScopedEnvironment(std::string name, const char* value);
  ~ScopedEnvironment();

 private:
  std::string name_;
  bool hadValue_ = false;
  std::string previous_;
};

}  // namespace ovr::testing
