// Replacing a report with ovrolestat: the question lists every file it replaces or removes,
// the page and table of the older run go unless this run writes them anew, and nothing
// changes when the question is declined or the run fails, a tree that goes away included.
#include "program_run.h"
#include "platform/text.h"
#include "support/file_fixtures.h"
#include "support/temp_dir.h"
#include "tree_generator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace ovr::cli {
namespace {

using ovr::testing::PathExists;
using ovr::testing::ProgramResult;
using ovr::testing::ReadFile;

constexpr const char* kName = "EvalSB_20261101_20261103";
const std::vector<std::string> kExtensions = {".xml", ".xsl", ".html", ".csv"};

class Replacement : public ::testing::Test {
 protected:
  Replacement() {
    bench::TreeSpec spec;
    spec.root = dir / "tree";
    spec.days = 3;
    spec.dictationsPerDay = 2;
    bench::GenerateTree(spec);
    for (const auto& extension : kExtensions) dir.WriteFile(std::string("out/") + kName + extension, "old " + extension);
  }
  std::vector<std::string> Evaluate(std::vector<std::string> more) const {
    std::vector<std::string> arguments = {"evaluate", "--tree", dir / "tree", "--out", dir / "out", "--regional",
                                          "en-US", "--lang", "9", "--by", "author", "--from", "2026-11-01",
                                          "--to", "2026-11-03"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }
  std::string Out(const std::string& extension) const { return dir / (std::string("out/") + kName + extension); }
  // What became of each file: "old" (untouched), "new" (written by the run) or "gone".
  std::vector<std::string> States() const {
    std::vector<std::string> states;
    for (const auto& extension : kExtensions) {
      states.push_back(!PathExists(Out(extension))                       ? "gone"
                       : ReadFile(Out(extension)) == "old " + extension ? "old"
                                                                          : "new");
    }
    return states;
  }

  ovr::testing::TempDir dir;
};

TEST_F(Replacement, RemovesThePageAndTableThatTheRunDoesNotWriteAnew) {
  struct Case {
    std::vector<std::string> options;
    std::vector<std::string> states;  // .xml, .xsl, .html, .csv
  } cases[] = {
      {{}, {"new", "new", "gone", "gone"}},
      {{"--html"}, {"new", "new", "new", "gone"}},
      {{"--csv"}, {"new", "new", "gone", "new"}},
      {{"--html", "--csv"}, {"new", "new", "new", "new"}},
  };
  for (const auto& c : cases) {
    std::string label;
    for (const auto& option : c.options) label += option + " ";
    SCOPED_TRACE(label);
    for (const auto& extension : kExtensions) dir.WriteFile(std::string("out/") + kName + extension, "old " + extension);
    std::vector<std::string> more = c.options;
    more.insert(more.end(), {"--yes", "--format", "json"});
    const ProgramResult result = ovr::testing::RunOvrolestat(dir, Evaluate(more));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(States(), c.states);
    // Only the files written are listed, after the report.
    std::string listed;
    for (std::size_t i = 0; i < kExtensions.size(); ++i) {
      if (c.states[i] == "new") listed += Out(kExtensions[i]) + "\n";
    }
    ASSERT_GE(result.err.size(), listed.size()) << result.err;
    EXPECT_EQ(result.err.substr(result.err.size() - listed.size()), listed) << result.err;
    for (std::size_t i = 0; i < kExtensions.size(); ++i) {
      if (c.states[i] == "gone") {
        EXPECT_EQ(result.err.find(Out(kExtensions[i])), std::string::npos) << result.err;
      }
    }
  }
}

TEST_F(Replacement, TheQuestionListsEveryFileAndAYesRemovesTheOldPageAndTable) {
  const ovr::testing::BlockingWatchdog watchdog;
  const ProgramResult result = ovr::testing::RunOvrolestatOnTerminal(dir, Evaluate({"--csv"}), "y");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string shown = platform::ReplaceAll(result.err, "\r\n", "\n");
  EXPECT_NE(shown.find("The file " + Out(".xml") + " already exists.\n"
                       "Do you want to replace it?\n"
                       "These files will be replaced or removed:\n"
                       "  replace  " + Out(".xml") + "\n"
                       "  replace  " + Out(".xsl") + "\n"
                       "  remove   " + Out(".html") + "\n"
                       "  replace  " + Out(".csv") + "\n"
                       "[y/N] "),
            std::string::npos)
      << shown;
  EXPECT_EQ(States(), (std::vector<std::string>{"new", "new", "gone", "new"}));
  EXPECT_NE(result.out.find(Out(".csv") + "\n"), std::string::npos) << result.out;
}

TEST_F(Replacement, DecliningOrNobodyToAskChangesNothing) {
  const ovr::testing::BlockingWatchdog watchdog;
  ProgramResult result = ovr::testing::RunOvrolestatOnTerminal(dir, Evaluate({}), "n");
  EXPECT_EQ(result.exitCode, 1) << result.err;
  const std::string shown = platform::ReplaceAll(result.err, "\r\n", "\n");
  EXPECT_NE(shown.find("  remove   " + Out(".html") + "\n"), std::string::npos) << result.err;
  EXPECT_NE(shown.find("ovrolestat: Nothing was changed.\n"), std::string::npos) << result.err;
  EXPECT_EQ(States(), (std::vector<std::string>{"old", "old", "old", "old"}));
  EXPECT_EQ(result.out, "");

  // Without a terminal the question and its list are shown, and the report is kept.
  result = ovr::testing::RunOvrolestat(dir, Evaluate({"--html"}));
  EXPECT_EQ(result.exitCode, 1) << result.err;
  EXPECT_NE(result.err.find("These files will be replaced or removed:\n"
                            "  replace  " + Out(".xml") + "\n"
                            "  replace  " + Out(".xsl") + "\n"
                            "  replace  " + Out(".html") + "\n"
                            "  remove   " + Out(".csv") + "\n"
                            "ovrolestat: The report exists; nothing was changed (use --yes to replace it).\n"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(States(), (std::vector<std::string>{"old", "old", "old", "old"}));
}

TEST_F(Replacement, AFailedRunRemovesNothing) {
  // The stylesheet cannot be written where a directory has its name.
  std::remove(Out(".xsl").c_str());
  dir.WriteFile(std::string("out/") + kName + ".xsl/inside", "kept");
  const ProgramResult result = ovr::testing::RunOvrolestat(dir, Evaluate({"--yes"}));
  EXPECT_EQ(result.exitCode, 1) << result.err;
  EXPECT_EQ(ReadFile(Out(".xml")), "old .xml");
  EXPECT_EQ(ReadFile(Out(".html")), "old .html");
  EXPECT_EQ(ReadFile(Out(".csv")), "old .csv");
}

// A tree that goes away during the run (moved while the question waits, or a log the share
// no longer gives) fails it: nothing of the last report is replaced or removed, and the
// message names the directory and the cause.
TEST_F(Replacement, ATreeThatGoesAwayReplacesNothing) {
  const ovr::testing::BlockingWatchdog watchdog;
  const std::string logRoot = dir / "tree/_Log/";
  {
    SCOPED_TRACE("moved while the question waits");
    const ProgramResult result = ovr::testing::RunOvrolestatOnTerminal(
        dir, Evaluate({"--html", "--csv"}), "y", [&] { std::filesystem::rename(dir / "tree", dir / "moved"); });
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(platform::ReplaceAll(result.err, "\r\n", "\n")
                  .find("The evaluation failed (the directory " + logRoot +
                        " could no longer be reached during the search: it is no longer there). No report was "
                        "written.\n"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(States(), (std::vector<std::string>{"old", "old", "old", "old"}));
    std::filesystem::rename(dir / "moved", dir / "tree");
  }
  {
    SCOPED_TRACE("a log the share no longer gives");
    std::string whyNot;
    if (!ovr::testing::LinkToFileFailingToRead(logRoot + "2026/11/02/lost.log", whyNot)) GTEST_SKIP() << whyNot;
    const ProgramResult result = ovr::testing::RunOvrolestat(dir, Evaluate({"--yes", "--html", "--csv"}));
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(result.err.find("The evaluation failed (the directory " + logRoot +
                              "2026/11/02/ could no longer be reached during the search: an input/output error "
                              "occurred). No report was written.\n"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(States(), (std::vector<std::string>{"old", "old", "old", "old"}));
  }
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "out")) {
    // The lock of the report's name stays, empty, by design.
    if (entry.path().extension() != ".lock") left.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(left.size(), kExtensions.size()) << "a file of the failed runs was left behind";
}

// Without a report of that name nothing is replaced, and the files beside stay.
TEST_F(Replacement, APageWithoutItsReportIsNoReportToReplace) {
  std::remove(Out(".xml").c_str());
  const ProgramResult result = ovr::testing::RunOvrolestat(dir, Evaluate({"--quiet"}));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(States(), (std::vector<std::string>{"new", "new", "old", "old"}));
}

}  // namespace
}  // namespace ovr::cli
