// What the tests of "ovrolestat insights" on a small tree of their own share: the tree's
// folder, a run over a period (by default the week of 4 May 2026, in English with German
// dates, without circulation), and its standard output read as JSON.
#pragma once

#include "json_reader.h"
#include "program_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovr::cli {

class InsightsRunFixture : public ::testing::Test {
 protected:
  // "insights" over DIR/tree, writing into DIR/out, with the options `more` last.
  ovr::testing::ProgramResult RunInsights(const std::vector<std::string>& more, const std::string& by = "author",
                                          const std::string& from = "2026-05-04",
                                          const std::string& to = "2026-05-10") const {
    std::vector<std::string> arguments = {"insights", "--tree", dir / "tree", "--out", dir / "out", "--by", by,
                                          "--from", from, "--to", to, "--lang", "en", "--regional", "de-DE",
                                          "--without-circulate", "--yes"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return ovr::testing::RunOvrolestat(dir, arguments);
  }

  // The run's standard output as one JSON value; a failed expectation where it is none.
  ovr::testing::JsonValue Json(const ovr::testing::ProgramResult& result) const {
    std::string error;
    const auto json = ovr::testing::ReadJson(result.out, error);
    EXPECT_TRUE(json) << error << "\n" << result.out;
    return json ? *json : ovr::testing::JsonValue();
  }

  ovr::testing::TempDir dir;
};

}  // namespace ovr::cli
