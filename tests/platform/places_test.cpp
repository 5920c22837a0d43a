// Where the language files are looked for: beside a binary in a build tree, and under the
// prefix of an installed program or plug-in, wherever that prefix is.
#include "platform/places.h"

#include "support/scoped_settings.h"

#include <gtest/gtest.h>

namespace ovr::platform {
namespace {

TEST(Places, LanguageFilesAreLookedForBesideTheBinaryAndUnderItsPrefix) {
  struct Case {
    const char* binaryDirectory;
    std::vector<std::string> firstDirectories;  // before the configured installation directory
  } cases[] = {
      {"/work/build/bin", {"/work/build/bin/lang", "/work/build/share/ovrolestat"}},
      {"/opt/ovr/bin", {"/opt/ovr/bin/lang", "/opt/ovr/share/ovrolestat"}},
      {"/opt/ovr/lib/ovhost/plugins", {"/opt/ovr/lib/ovhost/plugins/lang", "/opt/ovr/share/ovrolestat"}},
      {"/work/build/bin/plugins", {"/work/build/bin/plugins/lang"}},
      {"/bin", {"/bin/lang"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.binaryDirectory);
    Places places = CurrentPlaces();
    places.programDirectory = c.binaryDirectory;
    places.languageDirectory.reset();
    const ovr::testing::ScopedPlaces scoped(places);
    std::vector<std::string> directories = LanguageDirectories();
    ASSERT_EQ(directories.size(), c.firstDirectories.size() + 1);
    directories.pop_back();
    EXPECT_EQ(directories, c.firstDirectories);
  }
}

TEST(Places, AConfiguredLanguageDirectoryIsTheOnlyOne) {
  Places places = CurrentPlaces();
  places.programDirectory = "/opt/ovr/bin";
  places.languageDirectory = "/srv/texts";
  const ovr::testing::ScopedPlaces scoped(places);
  EXPECT_EQ(LanguageDirectories(), std::vector<std::string>{"/srv/texts"});
}

}  // namespace
}  // namespace ovr::platform
