// Loading plug-in libraries from a directory and creating their objects by program identifier.
#include "ovhost/plugin_loader.h"
#include "fake_plugins.h"
#include "support/file_fixtures.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace ovhost {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ovr::testing::TempDir;
using testing::FakePlugInLibrary;

TEST(OvhostPlugInLoader, ReadsIdsAndVersionOfEveryLibrary) {
  PlugInLoader loader;
  const DirectoryLoad load = loader.LoadDirectory(testing::DirectoryOf(FakePlugInLibrary()));

  EXPECT_EQ(load.error, "");
  ASSERT_EQ(load.libraries.size(), 1u);
  const PlugInLibrary& library = load.libraries.front();
  EXPECT_EQ(library.error, "");
  EXPECT_EQ(library.name, "FakePlugIn");
  EXPECT_EQ(library.filePath, FakePlugInLibrary());
  EXPECT_THAT(library.programIds, ElementsAre("FakePlugIn.Connector", "FakePlugIn.Control"));
  EXPECT_EQ(library.version.major, 1);
  EXPECT_EQ(library.version.minor, 2);
  EXPECT_EQ(library.version.revision, 3);
  EXPECT_EQ(loader.Libraries().size(), 1u);
}

TEST(OvhostPlugInLoader, CreatesByProgramId) {
  PlugInLoader loader;
  loader.LoadFile(FakePlugInLibrary());

  const CreatedObject connector = loader.Create("FakePlugIn.Connector");
  EXPECT_EQ(connector.error, "");
  ASSERT_TRUE(connector.object.plugIn);
  EXPECT_FALSE(connector.object.formExtension);
  EXPECT_EQ(connector.object.plugIn->PlugInName(), "FakePlugIn");

  const CreatedObject control = loader.Create("FakePlugIn.Control");
  EXPECT_FALSE(control.object.plugIn);
  ASSERT_TRUE(control.object.formExtension);
  EXPECT_NE(control.object.formExtension->ControlWidget(), nullptr);

  const CreatedObject unknown = loader.Create("Nobody.Connector");
  EXPECT_FALSE(unknown.object.plugIn);
  EXPECT_FALSE(unknown.object.formExtension);
  EXPECT_THAT(unknown.error, HasSubstr("Nobody.Connector"));
}

// One directory with a good plug-in and every kind of broken one: each broken file is named
// with its cause, and the good one is loaded all the same.
TEST(OvhostPlugInLoader, ReportsAndSkipsBrokenFiles) {
  const TempDir dir;
  const auto copy = [&](const std::string& library) {
    const std::string target = dir / std::filesystem::path(library).filename().string();
    std::filesystem::copy_file(library, target);
    return target;
  };
  copy(FakePlugInLibrary());
  copy(testing::FakeRefusingLibrary());
  copy(testing::NoEntryPointsLibrary());
  dir.WriteFile("libBroken.so", "this is not a shared library\n");
  dir.WriteFile("README.txt", "not named like a plug-in, so not looked at\n");

  PlugInLoader loader;
  const DirectoryLoad load = loader.LoadDirectory(dir.path());

  ASSERT_EQ(load.libraries.size(), 4u);
  struct Expected {
    std::string name;
    std::string error;  // a part of it; empty for a library that loads
  };
  const std::vector<Expected> expected = {
      {"Broken", "cannot load " + (dir / "libBroken.so")},
      {"FakePlugIn", ""},
      {"FakeRefusing", ""},
      {"NoEntryPoints", "lacks NoEntryPoints_ProgramIds, NoEntryPoints_FileVersion, NoEntryPoints_Create, "
                        "NoEntryPoints_Release"},
  };
  for (std::size_t index = 0; index < expected.size(); ++index) {
    SCOPED_TRACE(expected[index].name);
    EXPECT_EQ(load.libraries[index].name, expected[index].name);
    if (expected[index].error.empty()) {
      EXPECT_EQ(load.libraries[index].error, "");
    } else {
      EXPECT_THAT(load.libraries[index].error, HasSubstr(expected[index].error));
    }
  }
  EXPECT_TRUE(loader.Create("FakePlugIn.Connector").object.plugIn);
  const CreatedObject refused = loader.Create("FakeRefusing.Connector");
  EXPECT_FALSE(refused.object.plugIn);
  EXPECT_THAT(refused.error, HasSubstr("could not create \"FakeRefusing.Connector\""));
}

// dlopen waits forever for a writer to a FIFO and reads a device without end: anything named
// like a plug-in that is not a regular file is refused unopened, and a link to a library counts
// as the library.
TEST(OvhostPlugInLoader, RefusesWhatIsNoRegularFileUnopened) {
  const ovr::testing::BlockingWatchdog watchdog;
  const TempDir dir;
  ovr::testing::MakeFifo(dir / "libAFifo.so");
  std::filesystem::create_symlink("/dev/zero", dir / "libDevice.so");
  dir.MakeDirectories("libFolder.so");
  std::filesystem::create_symlink(FakePlugInLibrary(), dir / "libFakePlugIn.so");

  PlugInLoader loader;
  const DirectoryLoad load = loader.LoadDirectory(dir.path());

  EXPECT_EQ(load.error, "");
  ASSERT_EQ(load.libraries.size(), 4u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"AFifo", dir / "libAFifo.so is a FIFO, not a plug-in library"},
      {"Device", dir / "libDevice.so is a character device, not a plug-in library"},
      {"FakePlugIn", ""},
      {"Folder", dir / "libFolder.so is a directory, not a plug-in library"},
  };
  for (std::size_t index = 0; index < expected.size(); ++index) {
    EXPECT_EQ(load.libraries[index].name, expected[index].first);
    EXPECT_EQ(load.libraries[index].error, expected[index].second);
  }
  EXPECT_TRUE(loader.Create("FakePlugIn.Connector").object.plugIn);
}

TEST(OvhostPlugInLoader, MissingDirectoryIsAnError) {
  const TempDir dir;
  PlugInLoader loader;
  const DirectoryLoad load = loader.LoadDirectory(dir / "missing");

  EXPECT_THAT(load.error, HasSubstr(dir / "missing"));
  EXPECT_TRUE(load.libraries.empty());
}

}  // namespace
}  // namespace ovhost
