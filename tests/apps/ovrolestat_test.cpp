// The built ovrolestat program, run as a user would: exit codes, the printed table, the files
// it writes, and what it refuses.
#include "support/temp_dir.h"
#include "tree_generator.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <filesystem>
#include <vector>

extern char** environ;

namespace ovr::cli {
namespace {

struct Result {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the program with stdin from /dev/null and stdout and stderr captured in files.
Result RunProgram(const ovr::testing::TempDir& dir, std::vector<std::string> arguments) {
  const std::string outFile = dir / "stdout.txt";
  const std::string errFile = dir / "stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  arguments.insert(arguments.begin(), OVROLESTAT_BINARY);
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  Result result;
  if (posix_spawn(&child, OVROLESTAT_BINARY, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    ::waitpid(child, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = ovr::testing::ReadFile(outFile);
  result.err = ovr::testing::ReadFile(errFile);
  return result;
}

class Ovrolestat : public ::testing::Test {
 protected:
  Ovrolestat() {
    bench::TreeSpec spec;
    spec.root = dir / "tree";
    spec.days = 3;
    spec.dictationsPerDay = 5;
    spec.authorList = {"Meier", "Hoffmann"};
    bench::GenerateTree(spec);
  }
  std::vector<std::string> Evaluate(std::vector<std::string> more) const {
    std::vector<std::string> arguments = {"evaluate", "--tree", dir / "tree", "--out", dir / "out", "--regional",
                                          "de-DE", "--lang", "7", "--from", "2026-11-01", "--to", "2026-11-03"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }
  std::string Out(const std::string& name) const { return dir / ("out/" + name); }

  ovr::testing::TempDir dir;
};

TEST_F(Ovrolestat, WritesTheReportAndPrintsTheTable) {
  const Result result = RunProgram(dir, Evaluate({"--by", "author", "--html"}));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  for (const char* text : {"Diktatauswertung pro Sachbearbeiter (SB)", "Zeitraum von - bis:", "Diktate gesamt",
                           "Gesamtlänge (HH:MM:SS)", "Hoffmann", "Meier"}) {
    EXPECT_NE(result.out.find(text), std::string::npos) << text << "\n" << result.out;
  }
  const std::string base = "EvalSB_20261101_20261103";
  for (const std::string extension : {".xml", ".xsl", ".html"}) {
    EXPECT_TRUE(ovr::testing::PathExists(Out(base + extension))) << extension;
    EXPECT_NE(result.out.find(Out(base + extension)), std::string::npos) << extension;
  }
  EXPECT_NE(ovr::testing::ReadFile(Out(base + ".html")).find("<TD bgcolor=\"#FFFFFF\">Hoffmann</TD>"), std::string::npos);
  EXPECT_NE(result.err.find("Search Log-Files: "), std::string::npos);
}

TEST_F(Ovrolestat, NamesTheReportAndKeepsQuiet) {
  const Result result = RunProgram(dir, Evaluate({"--by", "typist", "--name", "dir/week.final.xml", "--quiet", "--without-circulate"}));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, Out("week.final.xml") + "\n" + Out("week.final.xsl") + "\n");
  EXPECT_EQ(result.err, "");
  EXPECT_NE(ovr::testing::ReadFile(Out("week.final.xml")).find("<finished>"), std::string::npos);
}

TEST_F(Ovrolestat, RefusesToReplaceAReportWithoutYesWhenNobodyCanBeAsked) {
  dir.WriteFile("out/EvalSK_20261101_20261103.xml", "the last report");
  Result result = RunProgram(dir, Evaluate({"--by", "typist"}));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("--yes"), std::string::npos) << result.err;
  EXPECT_EQ(ovr::testing::ReadFile(Out("EvalSK_20261101_20261103.xml")), "the last report");
  EXPECT_FALSE(ovr::testing::PathExists(Out("EvalSK_20261101_20261103.xsl")));
  result = RunProgram(dir, Evaluate({"--by", "typist", "--yes"}));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(ovr::testing::ReadFile(Out("EvalSK_20261101_20261103.xml")), "the last report");
}

TEST_F(Ovrolestat, AnswersBadUsageWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"evaluate", "--tree", dir / "tree", "--from", "2026-11-01", "--to", "2026-11-03"},            // no --by
      {"evaluate", "--tree", dir / "tree", "--by", "author"},                                      // no period
      {"evaluate", "--tree", dir / "tree", "--by", "boss", "--today"},                             // bad --by
      {"evaluate", "--tree", dir / "missing", "--by", "author", "--today"},                        // no tree
      {"evaluate", "--tree", dir / "tree", "--by", "author", "--today", "--years", "2026"},        // two periods
      {"evaluate", "--tree", dir / "tree", "--by", "author", "--from", "2026-11-01"},              // --from alone
      {"evaluate", "--tree", dir / "tree", "--by", "author", "--from", "2026-02-30", "--to", "2026-03-01"},
      {"evaluate", "--tree", dir / "tree", "--by", "author", "--months", "2026-13"},
      {"evaluate", "--tree", dir / "tree", "--by", "author", "--today", "--lang", "german"},
      {"evaluate", "--tree", dir / "tree", "--by", "author", "--today", "--with-circulate", "--without-circulate"},
      {"frobnicate"},
      {},
  };
  for (const auto& arguments : cases) {
    const Result result = RunProgram(dir, arguments);
    std::string line;
    for (const auto& argument : arguments) line += argument + " ";
    EXPECT_EQ(result.exitCode, 2) << line << "\n" << result.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "out")) << line;
  }
}

TEST_F(Ovrolestat, FailsWithTheMessageOfTheRun) {
  dir.MakeDirectories("tree-without-logs");
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"evaluate", "--tree", dir / "tree-without-logs", "--out", dir / "out", "--by", "author", "--lang", "9", "--today"},
       "was not found"},
      {{"evaluate", "--tree", dir / "tree", "--out", dir / "out", "--by", "author", "--lang", "9", "--from",
        "2026-11-03", "--to", "2026-11-01"},
       "The start of the period lies after its end"},
  };
  for (const auto& c : cases) {
    const Result result = RunProgram(dir, c.arguments);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // Message boxes carry their title.
    EXPECT_NE(result.err.find("Evaluation by Author/Typist: "), std::string::npos) << result.err;
  }
}

TEST_F(Ovrolestat, PrintsItsVersionAndHelp) {
  Result result = RunProgram(dir, {"--version"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out.rfind("ovrolestat ", 0), 0u);
  result = RunProgram(dir, {"evaluate", "--help"});
  EXPECT_EQ(result.exitCode, 0);
  for (const char* option : {"--tree", "--by", "--from", "--months", "--years", "--last-week", "--with-circulate",
                             "--ovmcf", "--regional", "--html", "--yes", "--quiet"}) {
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace ovr::cli
