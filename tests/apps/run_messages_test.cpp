// What ovrolestat says about a run that is odd but not wrong, and about what cannot be: a
// report without dictations (none in the period, or none the filters choose), a tree without
// person lists, a period that ends before it starts, and output that does not arrive.
#include "platform/text.h"
#include "program_run.h"
#include "tree_generator.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class RunMessages : public ::testing::Test {
 protected:
  RunMessages() {
    ovr::bench::TreeSpec spec;
    spec.root = dir / "tree";
    spec.days = 3;
    spec.dictationsPerDay = 2;
    spec.authorList = {"Meier"};
    ovr::bench::GenerateTree(spec);
  }
  std::vector<std::string> Evaluate(std::vector<std::string> period) const {
    std::vector<std::string> arguments = {"evaluate", "--tree", dir / "tree", "--out", dir / "out", "--by", "author",
                                          "--lang", "en", "--quiet"};
    arguments.insert(arguments.end(), period.begin(), period.end());
    return arguments;
  }
  ovr::testing::TempDir dir;
};

TEST_F(RunMessages, AReportWithoutDictationsOrPersonListsIsWrittenAndSaysWhy) {
  struct Case {
    const char* what;
    std::vector<std::string> period;
    bool withLists;
    std::vector<std::string> lines;  // on stderr, in order
  } cases[] = {
      {"dictations and lists", {"--from", "2026-11-01", "--to", "2026-11-03"}, true, {}},
      {"no dictations", {"--years", "2020"}, true,
       {"ovrolestat: No log file was found in the period; the report counts no dictations."}},
      {"no dictation chosen", {"--from", "2026-11-01", "--to", "2026-11-03", "--author", "Nobody"}, true,
       {"ovrolestat: None of the period's dictations matches the choice."}},
      {"no lists", {"--from", "2026-11-01", "--to", "2026-11-03"}, false,
       {"ovrolestat: The dictation tree has no folder " + dir / "tree/_OVData" +
        " with person lists; the report names only persons with dictations."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.withLists) std::filesystem::remove_all(dir / "tree/_OVData");
    // Notes are silenced by --quiet: this run shows progress and the table.
    auto arguments = Evaluate(c.period);
    arguments.erase(std::find(arguments.begin(), arguments.end(), "--quiet"));
    arguments.push_back("--yes");
    const auto result = ovr::testing::RunOvrolestat(dir, arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::string expected;
    for (const auto& line : c.lines) expected += line + "\n";
    std::string said;
    for (const auto& line : ovr::platform::SplitLines(result.err)) {
      if (line.starts_with("ovrolestat: ")) said += std::string(line) + "\n";
    }
    EXPECT_EQ(said, expected) << result.err;
    EXPECT_NE(result.out.find(".xml\n"), std::string::npos) << result.out;
  }
}

TEST_F(RunMessages, APeriodThatEndsBeforeItStartsIsAUsageError) {
  for (const auto& period : std::vector<std::vector<std::string>>{{"--months", "2026-02..2026-01"},
                                                                    {"--years", "2026..2025"},
                                                                    {"--from", "2026-11-03", "--to", "2026-11-01"}}) {
    SCOPED_TRACE(period[1]);
    const auto result = ovr::testing::RunOvrolestat(dir, Evaluate(period));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "ovrolestat: The start of the period lies after its end. Please correct the period.\n");
    EXPECT_FALSE(ovr::testing::PathExists(dir / "out")) << "nothing is written, not even the folder";
  }
}

// A full disk behind standard output is a failure, told, not a success with the output lost.
TEST_F(RunMessages, OutputThatCannotBeWrittenIsAFailure) {
  for (const char* command : {"evaluate", "insights"}) {
    SCOPED_TRACE(command);
    const std::string line = std::string("\"") + OVROLESTAT_BINARY + "\" " + command + " --tree '" + (dir / "tree") +
                             "' --out '" + (dir / "out") + "' --by author --from 2026-11-01 --to 2026-11-03" +
                             " --lang en --yes --format json > /dev/full 2> '" + (dir / "err.txt") + "'";
    const int status = std::system(line.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(ovr::testing::ReadFile(dir / "err.txt").find("stdout cannot be written"), std::string::npos)
        << ovr::testing::ReadFile(dir / "err.txt");
  }
}

}  // namespace
