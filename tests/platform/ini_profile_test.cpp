// INI files through the profile interface: reading with defaults, writing that keeps the rest.
#include "platform/ini_profile.h"
#include "platform/places.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace ovr::platform {
namespace {

TEST(GetProfileString, ReadsKeysOfASectionWithoutRegardToCase) {
  ovr::testing::TempDir dir;
  const std::string file = dir.WriteFile(
      "a.ini",
      "; comment=ignored\r\n[First]\r\nKey=first\r\n[ Second ]\r\n  key  =  spaced value  \r\nQuoted=\"  q  \"\r\n"
      "Single='s'\r\nEmpty=\r\nUmlaut=M\xFCller\r\nLong=" + std::string(300, 'x') + "\r\n");
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"first", "KEY", "first"},  {"Second", "Key", "spaced value"}, {"second", "quoted", "  q  "},
      {"second", "single", "s"},  {"second", "empty", ""},           {"second", "umlaut", "M\xC3\xBCller"},
      {"second", "missing", "default"}, {"third", "key", "default"},  {"comment", "x", "default"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetProfileString(c.section, c.key, "default", file), c.value) << c.key;
  EXPECT_EQ(GetProfileString("second", "long", "", file).size(), 255u);
  EXPECT_EQ(GetProfileString("second", "long", "", file, 10), "xxxxxxxxx");
  EXPECT_EQ(GetProfileString("first", "key", "default", dir / "missing.ini"), "default");
}

TEST(WriteProfileString, ChangesOneKeyAndKeepsEveryOtherLine) {
  ovr::testing::TempDir dir;
  const std::string original = "; top\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n; end\r\n";
  const std::string file = dir.WriteFile("b.ini", original);
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    const char* content;
  } cases[] = {
      {"a", "X", "9", "; top\r\n[A]\r\nX=9\r\n\r\n[B]\r\ny=2\r\n; end\r\n"},
      {"A", "new", "v", "; top\r\n[A]\r\nx=1\r\nnew=v\r\n\r\n[B]\r\ny=2\r\n; end\r\n"},
      {"B", "z", "3", "; top\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n; end\r\nz=3\r\n"},
      {"C", "k", "v", "; top\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n; end\r\n\r\n[C]\r\nk=v\r\n"},
  };
  for (const auto& c : cases) {
    dir.WriteFile("b.ini", original);
    EXPECT_TRUE(WriteProfileString(c.section, c.key, c.value, file));
    EXPECT_EQ(ovr::testing::ReadFile(file), c.content) << c.section << " " << c.key;
  }
  EXPECT_TRUE(WriteProfileString("S", "K", "M\xC3\xBCller", dir / "new.ini"));
  EXPECT_EQ(ovr::testing::ReadFile(dir / "new.ini"), "[S]\r\nK=M\xFCller\r\n");
  EXPECT_FALSE(WriteProfileString("S", "K", "v", dir / "missing/new.ini"));
  EXPECT_FALSE(WriteProfileString("", "K", "v", file));
}

TEST(ProfilePath, PutsBareNamesIntoTheWindowsDirectory) {
  Places places = CurrentPlaces();
  places.windowsDirectory = "/srv/windows";
  ovr::testing::ScopedPlaces scoped(places);
  EXPECT_EQ(ProfilePath("Orvanta.ini"), "/srv/windows/Orvanta.ini");
  EXPECT_EQ(ProfilePath("/etc/x.ini"), "/etc/x.ini");
  EXPECT_EQ(ProfilePath("C:\\Windows\\x.ini"), "C:\\Windows\\x.ini");
}

}  // namespace
}  // namespace ovr::platform
