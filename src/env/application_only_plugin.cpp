// A plug-in reference that knows only its application.
#include "env/application_only_plugin.h"

#include "env/version.h"

#include <cstdio>

namespace ovr::env {

std::string FormatFileVersion(int major, int minor, int revision) {
  char version[48];
  std::snprintf(version, sizeof version, "%d.%02d.%04d", major, minor, revision);
  return version;
}

std::string PlugInVersionText() { return FormatFileVersion(kVersionMajor, kVersionMinor, kVersionRevision); }

}  // namespace ovr::env
