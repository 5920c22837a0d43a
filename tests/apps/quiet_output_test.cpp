// What each command of ovrolestat prints where, with and without --quiet: stdout holds the
// document asked for with --format whatever --quiet says, the table only without it; the paths
// of the files written follow the table, go to stderr beside a document and are not told with
// --quiet; progress and notes are silenced by --quiet, warnings never.
#include "csv_reader.h"
#include "json_reader.h"
#include "program_run.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"
#include "tree_generator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovr::cli {
namespace {

using ovr::testing::ProgramResult;

class QuietOutput : public ::testing::Test {
 protected:
  QuietOutput() {
    bench::TreeSpec spec;
    spec.root = dir / "tree";
    spec.days = 3;
    spec.dictationsPerDay = 2;
    bench::GenerateTree(spec);
  }

  // A year without logs, so that each command has a note to give; the registry file it cannot
  // parse gives a warning.
  ProgramResult Run(const std::string& command, const std::string& name, const std::string& format, bool quiet) const {
    std::vector<std::string> arguments = {command,  "--tree",  dir / "tree", "--out",    dir / "out", "--by",
                                          "author", "--years", "2020",       "--lang",   "en",        "--regional",
                                          "en-US",  "--name",  name,         "--format", format,      "--html",
                                          "--yes"};
    if (quiet) arguments.push_back("--quiet");
    return ovr::testing::RunOvrolestat(dir, arguments);
  }

  ovr::testing::TempDir dir;
  const std::string registry = dir.WriteFile("broken.reg", "these are not settings\r\n");
  const ovr::testing::ScopedEnvironment brokenRegistry{"OVROLESTAT_REGISTRY", registry.c_str()};
  const ovr::testing::ScopedEnvironment fullWidth{"COLUMNS", nullptr};
};

// Whether `document` is what --format asked for.
::testing::AssertionResult IsDocument(const std::string& format, const std::string& document) {
  if (document.empty()) return ::testing::AssertionFailure() << "nothing on stdout";
  std::string error;
  if (format == "json" && !ovr::testing::ReadJson(document, error)) return ::testing::AssertionFailure() << error;
  if (format == "csv" && !ovr::testing::ReadDelimited(document, ",", "\n", true, error)) {
    return ::testing::AssertionFailure() << error;
  }
  if (format == "tsv" && !ovr::testing::ReadDelimited(document, "\t", "\n", false, error)) {
    return ::testing::AssertionFailure() << error;
  }
  if (document.find(".html\n") != std::string::npos) return ::testing::AssertionFailure() << "a path among the data";
  return ::testing::AssertionSuccess();
}

TEST_F(QuietOutput, DecidesWhatGoesWhereAlikeForEveryCommand) {
  const std::string warning = "ovrolestat: warning: The file " + registry +
                              " cannot be read (the file is not in the expected format); the evaluation goes on "
                              "without it.\n";
  const std::string note = "ovrolestat: No log file was found in the period; the report counts no dictations.\n";
  struct Command {
    const char* name;
    std::vector<std::string> written;
  } commands[] = {
      {"evaluate", {dir / "out/report.xml", dir / "out/report.xsl", dir / "out/report.html"}},
      {"insights", {dir / "out/figures.html"}},
  };
  for (const auto& command : commands) {
    std::string paths;
    for (const auto& path : command.written) paths += path + "\n";
    for (const std::string format : {"table", "csv", "tsv", "json"}) {
      for (const bool quiet : {false, true}) {
        SCOPED_TRACE(std::string(command.name) + " --format " + format + (quiet ? " --quiet" : ""));
        const ProgramResult result =
            Run(command.name, std::string(command.name) == "evaluate" ? "report" : "figures", format, quiet);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const bool table = format == "table";
        if (quiet) {
          // The document stays; the table, the paths, the progress and the note go.
          if (table) {
            EXPECT_EQ(result.out, "");
          } else {
            EXPECT_TRUE(IsDocument(format, result.out)) << result.out;
          }
          EXPECT_EQ(result.err, warning);
          continue;
        }
        if (table) {
          ASSERT_GT(result.out.size(), paths.size());
          EXPECT_EQ(result.out.substr(result.out.size() - paths.size()), paths) << result.out;
          EXPECT_EQ(result.err.find(paths), std::string::npos) << result.err;
        } else {
          EXPECT_TRUE(IsDocument(format, result.out)) << result.out;
          EXPECT_NE(result.err.find(paths), std::string::npos) << result.err;
        }
        EXPECT_NE(result.err.find("Initialize..."), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(note), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(warning), std::string::npos) << result.err;
      }
    }
  }
}

}  // namespace
}  // namespace ovr::cli
