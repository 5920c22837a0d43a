// The fake plug-in libraries built for the host's tests.
#include "fake_plugins.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace ovhost::testing {

// Each OVHOST_ macro is a library path given at build time, returned here as a string.
std::string FakePlugInLibrary() { return OVHOST_FAKE_PLUGIN; }
std::string FakeOrphanLibrary() { return OVHOST_FAKE_ORPHAN; }
std::string FakeRefusingLibrary() { return OVHOST_FAKE_REFUSING; }
std::string ClaimantCreatingLibrary() { return OVHOST_CLAIMANT_CREATING; }
std::string ClaimantRefusingLibrary() { return OVHOST_CLAIMANT_REFUSING; }
std::string NoEntryPointsLibrary() { return OVHOST_NO_ENTRY_POINTS; }

// Takes the parent of the library file, so "/b/fake/libFakePlugIn.so" gives "/b/fake".
std::string DirectoryOf(const std::string& library) { return std::filesystem::path(library).parent_path().string(); }

FakePlugInJournal::FakePlugInJournal(const std::string& library, const std::string& name) {
  // The same file as the loader's gives the same loaded instance, and so the same journal.
  void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    ADD_FAILURE() << "cannot load " << library << ": " << ::dlerror();
    return;
  }
  // Entry points carry the plug-in's name as prefix: for name "FakePlugIn" the reader is
  // "FakePlugIn_Journal".
  read_ = reinterpret_cast<Reader>(::dlsym(handle, (name + "_Journal").c_str()));
  clear_ = reinterpret_cast<Clearer>(::dlsym(handle, (name + "_ClearJournal").c_str()));
  failOnUpdate_ = reinterpret_cast<FailureSwitch>(::dlsym(handle, (name + "_SetFailOnUpdate").c_str()));
  // A missing entry point fails the test without aborting; the accessors below then do nothing for
  // it.
  if (read_ == nullptr || clear_ == nullptr || failOnUpdate_ == nullptr) ADD_FAILURE() << library << " has no journal";
}

// Without a reader the journal reads as empty.
std::string FakePlugInJournal::Text() const { return read_ != nullptr ? read_() : ""; }

void FakePlugInJournal::Clear() const {
  if (clear_ != nullptr) clear_();
}

void FakePlugInJournal::SetFailOnUpdate(bool fail) const {
  if (failOnUpdate_ != nullptr) failOnUpdate_(fail ? 1 : 0);
}

}  // namespace ovhost::testing
