// The entry points that libOVRoleStat.so exports, named by the host interface's rule
// (<Name>_<Entry>) and typed by it, so that a host that knows only that rule finds and calls them.
#pragma once

#include "ovpi/plugin_library.h"

extern "C" {
ovpi::ProgramIdsEntry OVRoleStat_ProgramIds;
ovpi::FileVersionEntry OVRoleStat_FileVersion;
ovpi::CreateEntry OVRoleStat_Create;
ovpi::ReleaseEntry OVRoleStat_Release;
}
