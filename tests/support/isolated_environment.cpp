// The isolated environment of every test executable.
#include "support/isolated_environment.h"

#include "platform/code_page.h"
#include "platform/places.h"
#include "platform/regional_settings.h"

#include <cstdlib>
#include <filesystem>

namespace ovr::testing {

void IsolatedEnvironment::SetUp() {
  // mkdtemp replaces the trailing XXXXXX of this buffer in place, so afterwards the string holds
  // the name of the directory it created.
  std::string pattern = (std::filesystem::temp_directory_path() / "ovrolestat-home-XXXXXX").string();
  // A failed assertion returns from SetUp here, before any variable or place is changed.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  home_ = pattern;
  ::setenv("HOME", home_.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (home_ + "/data").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home_ + "/config").c_str(), 1);
  ::unsetenv("OVROLESTAT_WINDOWS_DIR");
  ::unsetenv("OVROLESTAT_REGISTRY");
  ::unsetenv("OVROLESTAT_CODEPAGE");
  ::unsetenv("OVROLESTAT_REGIONAL");
  ::unsetenv("OVROLESTAT_NOW");
  ::unsetenv("OVROLESTAT_LANG_DIR");
  // The platform is pointed at paths inside the temporary home, so the Windows directory and
  // registry file the tests touch belong to this run only.
  platform::Places places;
  places.windowsDirectory = home_ + "/windows";
  places.registryFile = home_ + "/registry.reg";
  platform::SetPlaces(places);
  platform::SetSystemCodePage(platform::CodePage::Named("windows-1252"));
  platform::SetCurrentRegionalSettings(platform::RegionalSettings::GermanGermany());
}

void IsolatedEnvironment::TearDown() {
  // The error_code overload keeps a failed removal from throwing during teardown.
  std::error_code error;
  std::filesystem::remove_all(home_, error);
}

}  // namespace ovr::testing
