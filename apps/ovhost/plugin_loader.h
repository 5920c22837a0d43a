// Loads plug-in libraries (lib<Name>.so exporting the entry points of ovpi/plugin_library.h)
// and creates their objects by program identifier. Libraries stay loaded for the life of the
// process: an object from a library may live as long as anyone holds it.
#pragma once

#include "ovpi/plugin_library.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ovhost {

struct FileVersion {
  std::int32_t major = 0;
  std::int32_t minor = 0;
  std::int32_t revision = 0;
};

// One plug-in file as loaded, or why it was skipped.
struct PlugInLibrary {
  std::string filePath;
  std::string name;  // "OVRoleStat" for libOVRoleStat.so
  std::vector<std::string> programIds;
  FileVersion version;
  std::string error;  // empty when the library was loaded
};

struct DirectoryLoad {
  std::string error;  // the directory could not be listed, or must not be used
  std::vector<PlugInLibrary> libraries;
  // One line for each program identifier that several loaded libraries claim.
  std::vector<std::string> sharedIds;
};

// What Create handed out, copied out of the library's handle, or why nothing was created.
struct CreatedObject {
  ovpi::PlugInObject object;
  std::string error;
};

class PlugInLoader {
 public:
  PlugInLoader() = default;
  PlugInLoader(const PlugInLoader&) = delete;
  PlugInLoader& operator=(const PlugInLoader&) = delete;

  // Loads every file named lib<Name>.so in the directory, in name order; other files are not
  // plug-ins and are passed over without a word. A directory that others may write to is not
  // used at all (plugin_trust.h).
  DirectoryLoad LoadDirectory(std::string_view directory);
  // Loads one plug-in file; anything but a regular file (symbolic links followed), and a file
  // that others may write to, is refused unopened.
  PlugInLibrary LoadFile(std::string_view path);

  // The libraries loaded so far, without the skipped ones.
  std::vector<PlugInLibrary> Libraries() const;
  // Creates an object of a program identifier: from the first loaded library that lists it
  // and creates it, so that a library claiming another's identifiers cannot hide it by failing.
  CreatedObject Create(std::string_view programId);

 private:
  struct Loaded {
    PlugInLibrary library;
    ovpi::CreateFunction create = nullptr;
    ovpi::ReleaseFunction release = nullptr;
  };
  std::vector<Loaded> loaded_;
};

}  // namespace ovhost
