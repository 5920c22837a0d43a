// Loading plug-in libraries from a directory and creating their objects by program identifier.
#include "ovhost/plugin_loader.h"
#include "fake_plugins.h"
#include "support/file_fixtures.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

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

// A plug-in runs with the rights of whoever starts ovhost: a directory or library that
// someone else may write to is not used, and the reason is given. A user's own build, group-
// writable for the user's private group alone (Debian's umask 002), is used.
TEST(OvhostPlugInLoader, RefusesDirectoriesAndLibrariesOthersMayWriteTo) {
  const passwd* nobody = ::getpwnam("nobody");
  const group* nogroup = ::getgrnam("nogroup");
  const passwd* me = ::getpwuid(::geteuid());
  ASSERT_NE(me, nullptr);
  const group* mine = ::getgrgid(me->pw_gid);
  const bool privateGroup = mine != nullptr && std::string(mine->gr_name) == me->pw_name && mine->gr_mem[0] == nullptr;
  const bool root = ::geteuid() == 0;
  struct Case {
    const char* title;
    bool library;     // the library is changed, else the directory
    mode_t mode;
    uid_t owner;      // -1: left as it is
    gid_t group;      // -1: left as it is
    bool possible;    // false: needs what this user has not (root, a private group)
    std::string why;  // empty: used
  };
  const uid_t same = static_cast<uid_t>(-1);
  const gid_t sameGroup = static_cast<gid_t>(-1);
  const uid_t nobodyId = nobody != nullptr ? nobody->pw_uid : same;
  const gid_t nogroupId = nogroup != nullptr ? nogroup->gr_gid : sameGroup;
  const std::string myName = me->pw_name;
  const Case cases[] = {
      {"directory 0755", false, 0755, same, sameGroup, true, ""},
      {"directory 0777", false, 0777, same, sameGroup, true, "anyone may write to it (mode 0777)"},
      {"directory 1777", false, 01777, same, sameGroup, true, "anyone may write to it (mode 1777)"},
      {"directory 0775 of the private group", false, 0775, same, me->pw_gid, privateGroup, ""},
      {"directory 0775 of another group", false, 0775, same, nogroupId, root && nogroup != nullptr,
       "the group nogroup may write to it (mode 0775), and it is not the private group of its owner " + myName},
      {"directory of another user", false, 0755, nobodyId, sameGroup, root && nobody != nullptr,
       "it belongs to the user nobody, who is neither root nor you"},
      {"library 0644", true, 0644, same, sameGroup, true, ""},
      {"library 0666", true, 0666, same, sameGroup, true, "anyone may write to it (mode 0666)"},
      {"library 0664 of the private group", true, 0664, same, me->pw_gid, privateGroup, ""},
      {"library 0664 of another group", true, 0664, same, nogroupId, root && nogroup != nullptr,
       "the group nogroup may write to it (mode 0664), and it is not the private group of its owner " + myName},
      {"library of another user", true, 0755, nobodyId, sameGroup, root && nobody != nullptr,
       "it belongs to the user nobody, who is neither root nor you"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    if (!c.possible) {
      std::cout << "passed over: " << c.title << " (needs root or a user private group)\n";
      continue;
    }
    const TempDir dir;
    const std::string plugIns = dir.MakeDirectories("plugins");
    const std::string library = plugIns + "/libFakePlugIn.so";
    std::filesystem::copy_file(FakePlugInLibrary(), library);
    const std::string& changed = c.library ? library : plugIns;
    ASSERT_EQ(::chown(changed.c_str(), c.owner, c.group), 0) << std::strerror(errno);
    ASSERT_EQ(::chmod(changed.c_str(), c.mode), 0);

    PlugInLoader loader;
    const DirectoryLoad load = loader.LoadDirectory(plugIns);

    if (c.why.empty()) {
      EXPECT_EQ(load.error, "");
      ASSERT_EQ(load.libraries.size(), 1u);
      EXPECT_EQ(load.libraries.front().error, "");
      EXPECT_TRUE(loader.Create("FakePlugIn.Connector").object.plugIn);
    } else if (c.library) {
      EXPECT_EQ(load.error, "");
      ASSERT_EQ(load.libraries.size(), 1u);
      EXPECT_EQ(load.libraries.front().error, library + " is not loaded: " + c.why);
      EXPECT_TRUE(loader.Libraries().empty());
    } else {
      EXPECT_EQ(load.error, "the plug-in directory " + plugIns + " is not used: " + c.why);
      EXPECT_TRUE(load.libraries.empty());
    }
  }
}

// A second library that lists the same program identifiers must not hide the first by failing
// to create them: the first in name order whose object is created is used, and the load says
// that the identifiers are claimed twice.
TEST(OvhostPlugInLoader, UsesTheFirstLibraryInNameOrderThatCreatesAClaimedId) {
  struct Case {
    std::string claimant;
    const char* createdBy;  // the name the connector gives itself
  } cases[] = {
      {testing::ClaimantRefusingLibrary(), "FakePlugIn"},
      {testing::ClaimantCreatingLibrary(), "ClaimantCreating"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.claimant);
    const TempDir dir;
    const std::string claimant = dir / std::filesystem::path(c.claimant).filename().string();
    std::filesystem::copy_file(c.claimant, claimant);
    std::filesystem::copy_file(FakePlugInLibrary(), dir / "libFakePlugIn.so");

    PlugInLoader loader;
    const DirectoryLoad load = loader.LoadDirectory(dir.path());

    ASSERT_EQ(load.libraries.size(), 2u);
    const std::string claimants = claimant + " and " + (dir / "libFakePlugIn.so");
    EXPECT_THAT(load.sharedIds,
                ElementsAre("FakePlugIn.Connector is claimed by " + claimants +
                                "; the first of them, in this order, that creates it is used",
                            "FakePlugIn.Control is claimed by " + claimants +
                                "; the first of them, in this order, that creates it is used"));
    const CreatedObject connector = loader.Create("FakePlugIn.Connector");
    EXPECT_EQ(connector.error, "");
    ASSERT_TRUE(connector.object.plugIn);
    EXPECT_EQ(connector.object.plugIn->PlugInName(), c.createdBy);
    EXPECT_TRUE(loader.Create("FakePlugIn.Control").object.formExtension);
  }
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
