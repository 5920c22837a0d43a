// The C entry points of a plug-in library. A library named lib<Name>.so exports
// <Name>_ProgramIds, <Name>_FileVersion, <Name>_Create and <Name>_Release, so that a host
// can load every library in its plug-in directory and create objects by program identifier,
// as a component host creates registered in-process components. No exception crosses them.
#pragma once

#include "ovpi/interfaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ovpi {

// What <Name>_Create hands out: the object created, owned by the handle until
// <Name>_Release. A host copies the references it needs out of it before releasing it.
struct PlugInObject {
  std::shared_ptr<IPlugin> plugIn;                // a connector
  std::shared_ptr<IFormExtension> formExtension;  // a user control
};

// The four entry points' types. A plug-in declares its own entry points with them
// (`extern "C" { ovpi::CreateEntry Name_Create; }`), so that a definition that strays from
// what hosts call does not compile; a host calls them through the pointers below.
//
// The program identifiers the library can create, `count` of them; the texts live as long as
// the library is loaded.
using ProgramIdsEntry = const char* const*(std::int32_t* count) noexcept;
// The library's file version.
using FileVersionEntry = void(std::int32_t* major, std::int32_t* minor, std::int32_t* revision) noexcept;
// A new object of that program identifier; null for an unknown identifier or a failure.
using CreateEntry = PlugInObject*(const char* programId) noexcept;
// Releases a handle from Create (null is allowed).
using ReleaseEntry = void(PlugInObject* object) noexcept;

using ProgramIdsFunction = ProgramIdsEntry*;
using FileVersionFunction = FileVersionEntry*;
using CreateFunction = CreateEntry*;
using ReleaseFunction = ReleaseEntry*;

// A host creates every program identifier with this ending when it starts a plug-in.
inline constexpr std::string_view kConnectorSuffix = ".Connector";

// The exported name of an entry point: the library name, "_" and the entry ("Create").
inline std::string EntryPointName(std::string_view libraryName, std::string_view entry) {
  return std::string(libraryName) + "_" + std::string(entry);
}

// The library name of a plug-in file: "lib<Name>.so" -> "<Name>"; empty for a file that is
// not named so.
inline std::string PlugInLibraryName(std::string_view fileName) {
  constexpr std::string_view prefix = "lib";
  constexpr std::string_view suffix = ".so";
  if (fileName.size() <= prefix.size() + suffix.size() || fileName.substr(0, prefix.size()) != prefix ||
      fileName.substr(fileName.size() - suffix.size()) != suffix) {
    return {};
  }
  return std::string(fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size()));
}

}  // namespace ovpi
