// The main of every test executable: keeps tests away from the user's own files by pointing
// the user's data and configuration directories, the Windows directory and the registry file
// into a temporary directory, and fixes the code page and regional settings.
#include "platform/code_page.h"
#include "platform/places.h"
#include "platform/regional_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class IsolatedEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "ovrolestat-home-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
    ::setenv("HOME", home_.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home_ + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home_ + "/config").c_str(), 1);
    ::unsetenv("OVROLESTAT_WINDOWS_DIR");
    ::unsetenv("OVROLESTAT_REGISTRY");
    ::unsetenv("OVROLESTAT_CODEPAGE");
    ::unsetenv("OVROLESTAT_REGIONAL");
    ::unsetenv("OVROLESTAT_LANG_DIR");
    ovr::platform::Places places;
    places.windowsDirectory = home_ + "/windows";
    places.registryFile = home_ + "/registry.reg";
    ovr::platform::SetPlaces(places);
    ovr::platform::SetSystemCodePage(ovr::platform::CodePage::Named("windows-1252"));
    ovr::platform::SetCurrentRegionalSettings(ovr::platform::RegionalSettings::GermanGermany());
  }
  void TearDown() override {
    std::error_code error;
    std::filesystem::remove_all(home_, error);
  }

 private:
  std::string home_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new IsolatedEnvironment);
  return RUN_ALL_TESTS();
}
