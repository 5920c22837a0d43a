// Loads plug-in libraries and creates their objects by program identifier.
#include "ovhost/plugin_loader.h"

#include "ovhost/plugin_trust.h"
#include "ovhost/regular_file.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace ovhost {

namespace {

// dlerror returns null when no error has been recorded since its last call, so a fixed text stands
// in.
std::string LastDlError() {
  const char* error = ::dlerror();
  return error != nullptr ? error : "unknown error";
}

// The exported name comes from ovpi::EntryPointName, combining the library's name with the entry,
// so each library's entry points carry distinct names.
void* Symbol(void* handle, std::string_view libraryName, std::string_view entry) {
  return ::dlsym(handle, ovpi::EntryPointName(libraryName, entry).c_str());
}

// "a", "a and b", "a, b and c".
std::string Enumeration(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t index = 0; index < items.size(); ++index) {
    // For {"x", "y", "z"}: index 1 adds ", " and index 2 (2 + 1 == 3) adds " and ", giving "x, y
    // and z".
    if (index > 0) text += index + 1 == items.size() ? " and " : ", ";
    text += items[index];
  }
  return text;
}

// The program identifiers that more than one of the libraries claim, each with its claimants.
std::vector<std::string> SharedIds(const std::vector<PlugInLibrary>& libraries) {
  // The map orders the lines by identifier. Within an identifier, the files stay in the order of
  // `libraries`.
  std::map<std::string, std::vector<std::string>> claimants;
  for (const PlugInLibrary& library : libraries) {
    // A skipped library was never kept by LoadFile, so its identifiers claim nothing.
    if (!library.error.empty()) continue;
    for (const std::string& id : library.programIds) claimants[id].push_back(library.filePath);
  }
  std::vector<std::string> shared;
  for (const auto& [id, files] : claimants) {
    if (files.size() < 2) continue;
    shared.push_back(id + " is claimed by " + Enumeration(files) +
                     "; the first of them, in this order, that creates it is used");
  }
  return shared;
}

}  // namespace

DirectoryLoad PlugInLoader::LoadDirectory(std::string_view directory) {
  DirectoryLoad result;
  // The directory itself is judged before anything in it is listed. A directory that cannot be
  // looked at passes here and fails in the listing below.
  if (const std::string why = WhyNotTrusted(std::string(directory)); !why.empty()) {
    result.error = "the plug-in directory " + std::string(directory) + " is not used: " + why;
    return result;
  }
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // The error_code overloads keep the filesystem calls from throwing. The loop stops at the first
  // error, and only names that PlugInLibraryName accepts are kept.
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    if (!ovpi::PlugInLibraryName(it->path().filename().string()).empty()) files.push_back(it->path());
  }
  // A listing that fails part way loads nothing, not even the files already gathered.
  if (error) {
    result.error = "cannot read the plug-in directory " + std::string(directory) + ": " + error.message();
    return result;
  }
  // Sorting by path fixes the load order, which is also the order in which Create tries the
  // libraries.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) result.libraries.push_back(LoadFile(file.string()));
  result.sharedIds = SharedIds(result.libraries);
  return result;
}

PlugInLibrary PlugInLoader::LoadFile(std::string_view path) {
  PlugInLibrary library;
  library.filePath = std::string(path);
  library.name = ovpi::PlugInLibraryName(std::filesystem::path(path).filename().string());
  if (library.name.empty()) {
    library.error = library.filePath + " is not named lib<Name>.so";
    return library;
  }
  // dlopen would wait forever on a FIFO and read a device without end. A file swapped for one
  // between this look and the dlopen is not guarded against: that takes someone's intent.
  if (const std::string kind = NonRegularKind(library.filePath); !kind.empty()) {
    library.error = library.filePath + " is " + kind + ", not a plug-in library";
    return library;
  }
  if (const std::string why = WhyNotTrusted(library.filePath); !why.empty()) {
    library.error = library.filePath + " is not loaded: " + why;
    return library;
  }
  // RTLD_NOW resolves every symbol at load, so a missing dependency fails here and not in the
  // middle of a call. RTLD_LOCAL keeps one plug-in's symbols from serving another.
  void* handle = ::dlopen(library.filePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    library.error = "cannot load " + library.filePath + ": " + LastDlError();
    return library;
  }

  // All four entries are looked up before judging, so the message can name every missing one at
  // once.
  const auto programIds = reinterpret_cast<ovpi::ProgramIdsFunction>(Symbol(handle, library.name, "ProgramIds"));
  const auto fileVersion = reinterpret_cast<ovpi::FileVersionFunction>(Symbol(handle, library.name, "FileVersion"));
  const auto create = reinterpret_cast<ovpi::CreateFunction>(Symbol(handle, library.name, "Create"));
  const auto release = reinterpret_cast<ovpi::ReleaseFunction>(Symbol(handle, library.name, "Release"));
  std::string missing;
  for (const auto& [entry, found] : {std::pair<std::string_view, bool>{"ProgramIds", programIds != nullptr},
                                     {"FileVersion", fileVersion != nullptr},
                                     {"Create", create != nullptr},
                                     {"Release", release != nullptr}}) {
    // With Create and Release missing, `missing` becomes their two exported names joined by ", ".
    if (!found) missing += (missing.empty() ? "" : ", ") + ovpi::EntryPointName(library.name, entry);
  }
  if (!missing.empty()) {
    library.error = library.filePath + " is not a plug-in: it lacks " + missing;
    // Nothing was created from it, so it can go again.
    ::dlclose(handle);
    return library;
  }

  std::int32_t count = 0;
  const char* const* ids = programIds(&count);
  // A null array, or entries that are null or empty, add nothing. `count` bounds the walk.
  for (std::int32_t index = 0; ids != nullptr && index < count; ++index) {
    if (ids[index] != nullptr && ids[index][0] != '\0') library.programIds.emplace_back(ids[index]);
  }
  // A library offering no identifier could never be used by Create, so it is closed again.
  if (library.programIds.empty()) {
    library.error = library.filePath + " lists no program identifiers";
    ::dlclose(handle);
    return library;
  }
  fileVersion(&library.version.major, &library.version.minor, &library.version.revision);
  // The handle is kept open from here on, so the create and release pointers stored beside the
  // library stay valid.
  loaded_.push_back(Loaded{library, create, release});
  return library;
}

// These are copies; the loader keeps its own records.
std::vector<PlugInLibrary> PlugInLoader::Libraries() const {
  std::vector<PlugInLibrary> libraries;
  for (const auto& loaded : loaded_) libraries.push_back(loaded.library);
  return libraries;
}

CreatedObject PlugInLoader::Create(std::string_view programId) {
  const std::string quoted = '"' + std::string(programId) + '"';
  std::vector<std::string> failures;
  for (const Loaded& loaded : loaded_) {
    const auto& ids = loaded.library.programIds;
    // Only libraries that list the identifier are asked, in the order they were loaded.
    if (std::find(ids.begin(), ids.end(), programId) == ids.end()) continue;
    // The std::string turns the string_view into a null-terminated text that lives until the call
    // returns.
    ovpi::PlugInObject* handle = loaded.create(std::string(programId).c_str());
    if (handle == nullptr) {
      failures.push_back(loaded.library.filePath + " could not create " + quoted);
      continue;
    }
    CreatedObject created;
    // The object is copied out before the handle goes back to its library through `release`.
    created.object = *handle;
    loaded.release(handle);
    // An object with neither a plug-in nor a form extension counts as a failure, and the next
    // claimant is tried.
    if (created.object.plugIn || created.object.formExtension) return created;
    failures.push_back(loaded.library.filePath + " created an empty object for " + quoted);
  }
  CreatedObject none;
  // Either no library lists the identifier, or every claimant failed. For example: "a.so could not
  // create "X" and b.so created an empty object for "X"".
  none.error = failures.empty() ? "no plug-in library provides " + quoted : Enumeration(failures);
  return none;
}

}  // namespace ovhost
