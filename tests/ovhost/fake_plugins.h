// The fake plug-in libraries built for the host's tests, and a look into their journals.
#pragma once

#include <string>

namespace ovhost::testing {

// libFakePlugIn.so: a connector that places "FakePlugIn.Control" on load.
std::string FakePlugInLibrary();
// libFakeOrphan.so: its connector asks for a control that no library lists.
std::string FakeOrphanLibrary();
// libFakeRefusing.so: lists its program identifiers, but Create hands out nothing.
std::string FakeRefusingLibrary();
// libClaimantCreating.so and libClaimantRefusing.so: they list the program identifiers of
// libFakePlugIn.so as their own; the first creates them, the second hands out nothing.
std::string ClaimantCreatingLibrary();
std::string ClaimantRefusingLibrary();
// libNoEntryPoints.so: a shared library without the plug-in entry points.
std::string NoEntryPointsLibrary();
// The directory a library lies in (each fake plug-in has one of its own).
std::string DirectoryOf(const std::string& library);

// What a fake plug-in, loaded from exactly that file, has seen; one line per event.
class FakePlugInJournal {
 public:
  FakePlugInJournal(const std::string& library, const std::string& name);

  std::string Text() const;
  void Clear() const;
  void SetFailOnUpdate(bool fail) const;

 private:
  using Reader = const char* (*)();
  using Clearer = void (*)();
  using FailureSwitch = void (*)(int);
  Reader read_ = nullptr;
  Clearer clear_ = nullptr;
  FailureSwitch failOnUpdate_ = nullptr;
};

}  // namespace ovhost::testing
