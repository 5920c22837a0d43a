// The lists of known typists and authors: the list file first, else the configuration entry.
#include "evaluation/clsEvaluation.h"
#include "evaluation/person_lists.h"
#include "evaluation_test_support.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace ovr::evaluation {
namespace {

using Names = std::vector<std::string>;

class PersonLists : public ::testing::Test {
 protected:
  void WriteOvmcf(const std::string& typists, const std::string& authors = "") {
    env::Startup().networkOVMCFFile =
        dir.WriteFile("net/ovmcf.ini", "[CENTPARAM]\r\nTypistList=" + typists + "\r\nAuthorList=" + authors + "\r\n");
  }
  std::string ListDirectory() const { return dir / "tree/_OVData"; }

  testing::ScopedStartupValues startup;
  ovr::testing::TempDir dir;
};

TEST_F(PersonLists, ReadTheListFileLineByLine) {
  struct Case {
    std::string content;
    Names names;
  } cases[] = {
      {"A\r\nB\r\n", {"A", "B", ""}},
      {"A\r\nB", {"A", "B"}},
      {"   ", {}},
      {"", {}},
      {"  Anna \r\n\r\nM\xFCller", {"Anna ", "", "M\xC3\xBCller"}},  // trimmed as a whole only
      // A list edited on another system: LF alone ends a line too, and a line of UTF-8 (with
      // or without a byte-order mark) is read as UTF-8; other lines stay in the code page,
      // without changing how the lines around them are read.
      {"A\nB\r\nC\n", {"A", "B", "C", ""}},
      {"\xEF\xBB\xBFJ\xC3\xBCrgen\n\xC3\x96zil", {"J\xC3\xBCrgen", "\xC3\x96zil"}},
      {"J\xC3\xBCrgen\r\nM\xFCller", {"J\xC3\xBCrgen", "M\xC3\xBCller"}},
      {"M\xC3\xBCller\r\nSch\xF6n\nM\xC3\xBCller\r\nAnna", {"M\xC3\xBCller", "Sch\xC3\xB6n", "M\xC3\xBCller", "Anna"}},
      {"G\xC3\xBCnther M\xFC\r\n", {"G\xC3\x83\xC2\xBCnther M\xC3\xBC", ""}},  // one line, one rule
  };
  WriteOvmcf("@@Ignored@@");
  for (const auto& c : cases) {
    dir.WriteFile("tree/_OVData/ovTypistList.ov", c.content);
    Names names{"stale"};
    EXPECT_EQ(GetOVTypistList(ListDirectory(), names), static_cast<std::int32_t>(c.names.size())) << c.content;
    EXPECT_EQ(names, c.names) << c.content;
  }
}

TEST_F(PersonLists, FallBackToTheConfigurationEntry) {
  struct Case {
    std::string value;
    Names names;
  } cases[] = {
      {"@@Anna@@Bea@@", {"Anna", "Bea"}},
      {"Anna@@Bea", {"Anna", "Bea"}},
      {"@@", {}},
      {"@@@@", {}},
      {"", {}},
      {"@@Anna@@@@Bea@@", {"Anna", "", "Bea"}},
      {"@@ Anna @@", {" Anna "}},
  };
  for (const auto& c : cases) {
    WriteOvmcf(c.value, c.value);
    Names typists{"stale"};
    Names authors{"stale"};
    EXPECT_EQ(GetOVTypistList(ListDirectory(), typists), static_cast<std::int32_t>(c.names.size())) << c.value;
    EXPECT_EQ(typists, c.names) << c.value;
    EXPECT_EQ(GetOVAuthorList(dir / "tree/_OVData/", authors), static_cast<std::int32_t>(c.names.size()));
    EXPECT_EQ(authors, c.names) << c.value;
  }
}

TEST_F(PersonLists, UseOnlyTheListFileWhenItIsThere) {
  WriteOvmcf("@@Anna@@", "@@Meier@@");
  dir.WriteFile("tree/_OVData/ovAuthorList.ov", "Schulz");
  dir.WriteFile("tree/_OVData/ovTypistList.ov", "");
  Names names;
  EXPECT_EQ(GetOVAuthorList(ListDirectory(), names), 1);
  EXPECT_EQ(names, Names{"Schulz"});
  EXPECT_EQ(GetOVTypistList(ListDirectory(), names), 0);
  // A list file that cannot be read (here a FIFO, never opened) is no list, and no reason to
  // look elsewhere.
  std::filesystem::remove(dir / "tree/_OVData/ovTypistList.ov");
  ASSERT_EQ(::mkfifo((dir / "tree/_OVData/ovTypistList.ov").c_str(), 0600), 0);
  names = {"stale"};
  EXPECT_EQ(clsEvaluation().GetOVTypistList(ListDirectory(), names), 0);
  EXPECT_TRUE(names.empty());
}

TEST_F(PersonLists, AnswerNothingWithoutListOrConfiguration) {
  env::Startup().networkOVMCFFile = dir / "missing.ini";
  Names names{"stale"};
  EXPECT_EQ(GetOVTypistList(ListDirectory(), names), 0);
  EXPECT_TRUE(names.empty());
  env::Startup().networkOVMCFFile.clear();
  EXPECT_EQ(GetOVAuthorList(ListDirectory(), names), 0);
}

}  // namespace
}  // namespace ovr::evaluation
