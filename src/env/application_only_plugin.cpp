// A plug-in reference that knows only its application.
#include "env/application_only_plugin.h"

#include "env/version.h"

#include <cstdio>

namespace ovr::env {

std::string PlugInVersionText() {
  char version[48];
  std::snprintf(version, sizeof version, "%d.%02d.%04d", env::kVersionMajor, env::kVersionMinor, env::kVersionRevision);
  return version;
}

}  // namespace ovr::env
