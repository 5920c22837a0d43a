// The stylesheet of a report: its exact bytes per evaluation type, circulation setting and
// language, and how writing it replaces the file.
#include "evaluation/xsl_stylesheet.h"

#include "env/language.h"
#include "evaluation_test_support.h"
#include "logs/dictation_enums.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace ovr::evaluation {
namespace {

using ovr::testing::ReadFile;
using ovr::testing::TempDir;
using testing::MatchesGolden;
using testing::ScopedStartupValues;

// Collects the entry names of a directory and sorts them, so that comparing against an expected
// list does not depend on the order the filesystem returns them in.
std::vector<std::string> NamesIn(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Counts matches, overlapping ones included, because each search restarts one byte after the
// previous hit: "aa" occurs twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Every test runs with scoped startup values, the windows-1252 code page and its own temporary
// directory.
class XslStylesheet : public ::testing::Test {
 protected:
  // Sets the language and the circulation setting that the stylesheet is built from; each test
  // calls it before it writes or reads a stylesheet.
  void Use(std::int32_t language, bool withCirculate) {
    env::SetLanguage(language, 0);
    env::Startup().WithCirculate = withCirculate;
  }

  ScopedStartupValues startup_;
  ovr::testing::ScopedCodePage codePage_{"windows-1252"};
  TempDir dir_;
};

TEST_F(XslStylesheet, WrittenFileMatchesGolden) {
  struct Case {
    logs::enumEvaluationType type;
    bool withCirculate;
    std::int32_t language;
    std::string golden;
  };
  const std::vector<Case> cases = {
      {logs::etByAuthor, false, 7, "stylesheet_author_de.xsl"},
      {logs::etByAuthor, true, 7, "stylesheet_author_de.xsl"},  // circulation only matters by typist
      {logs::etByTypist, true, 7, "stylesheet_typist_written_de.xsl"},
      {logs::etByTypist, false, 7, "stylesheet_typist_finished_de.xsl"},
      {logs::etByAuthor, false, 9, "stylesheet_author_en.xsl"},
  };
  // All cases write to the same path, so each case after the first also replaces the file that the
  // previous case left.
  for (const auto& [type, withCirculate, language, golden] : cases) {
    SCOPED_TRACE(golden + (withCirculate ? " with circulation" : ""));
    Use(language, withCirculate);
    const std::string file = dir_ / "EvalSB_20240301_20240331.xsl";
    ASSERT_TRUE(WriteXSLFile(type, file));
    EXPECT_TRUE(MatchesGolden(golden, ReadFile(file)));
  }
}

TEST_F(XslStylesheet, OtherEvaluationTypesLeaveTheThirdColumnOut) {
  Use(7, true);
  // The listed types are neither by author nor by typist; -1 and 3 are cast to the enum.
  for (const std::int32_t value : {std::int32_t{logs::etByAll}, 3, -1}) {
    SCOPED_TRACE("type " + std::to_string(value));
    const std::string xsl = GetXSLText(static_cast<logs::enumEvaluationType>(value));
    // Nine heading, data and sum cells, and no select of a third-column element.
    EXPECT_EQ(Occurrences(xsl, "    <TD><B>"), 9u);
    EXPECT_EQ(Occurrences(xsl, "<TD bgcolor=\"#FFFFFF\"><xsl:value-of select="), 9u);
    EXPECT_EQ(Occurrences(xsl, "<TD bgcolor=\"#E3DAF6\"><B><xsl:value-of select="), 9u);
    for (const std::string element : {"total", "written", "finished"}) {
      EXPECT_EQ(xsl.find("select=\"" + element + "\""), std::string::npos) << element;
    }
    // The name heading is followed directly by the normal-priority heading, with no third column
    // between them.
    EXPECT_NE(xsl.find("<TD><B>Name</B></TD>\r\n    <TD><B>Priorit\xC3\xA4t normal</B></TD>\r\n"), std::string::npos);
  }
}

TEST_F(XslStylesheet, WriteReplacesAnExistingFileAndLeavesNothingElse) {
  Use(7, false);
  // The stylesheet must replace these old bytes entirely, leaving none of them behind.
  const std::string file = dir_.WriteFile("report.xsl", std::string(20000, 'x'));
  ASSERT_TRUE(WriteXSLFile(logs::etByAuthor, file));
  EXPECT_TRUE(MatchesGolden("stylesheet_author_de.xsl", ReadFile(file)));
  // Only the target remains, so nothing temporary is left beside it.
  EXPECT_EQ(NamesIn(dir_.path()), std::vector<std::string>{"report.xsl"});
}

TEST_F(XslStylesheet, WriteFailsWithoutLeavingATemporaryFile) {
  Use(7, false);
  // A directory of the target's name makes the second case fail.
  dir_.MakeDirectories("taken.xsl");
  struct Case {
    std::string target;
    std::string parent;
  };
  for (const auto& [target, parent] : std::vector<Case>{
           {dir_ / "missing/report.xsl", dir_.path()},
           {dir_ / "taken.xsl", dir_.path()},  // a directory of that name cannot be replaced
       }) {
    SCOPED_TRACE(target);
    EXPECT_FALSE(WriteXSLFile(logs::etByAuthor, target));
    // After each failure only taken.xsl exists, and it stays empty, so no temporary file is left
    // in either directory.
    EXPECT_EQ(NamesIn(parent), std::vector<std::string>{"taken.xsl"});
    EXPECT_TRUE(NamesIn(dir_ / "taken.xsl").empty());
  }
}

}  // namespace
}  // namespace ovr::evaluation
