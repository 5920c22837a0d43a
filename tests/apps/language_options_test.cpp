// The language and regional settings of ovrolestat as a new user meets them: "de" and "en"
// name the languages, an unknown language is a usage error, and without regional settings of
// the user's own the report's dates follow the language.
#include "program_run.h"
#include "tree_generator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Outcome {
  int exitCode = -1;
  std::string err;
  std::string subtitle;
};

// Runs ovrolestat with exactly the environment given (and PATH and HOME), and reads the
// subtitle of the report it wrote.
Outcome RunInEnvironment(const ovr::testing::TempDir& dir, std::vector<std::string> environment,
                         const std::string& language) {
  environment.push_back("PATH=/usr/bin:/bin");
  environment.push_back("HOME=" + dir / "home");
  const auto result = ovr::testing::RunOvrolestat(
      dir,
      {"evaluate", "--tree", dir / "tree", "--out", dir / "out", "--by", "author", "--from", "2026-11-01", "--to",
       "2026-11-03", "--quiet", "--yes", "--lang", language},
      environment);
  Outcome outcome{result.exitCode, result.err, {}};
  const std::string report = dir / "out/EvalSB_20261101_20261103.xml";
  if (ovr::testing::PathExists(report)) {
    const std::string xml = ovr::testing::ReadFile(report);
    const auto start = xml.find("<subtitle>");
    const auto end = xml.find("</subtitle>");
    if (start != std::string::npos && end != std::string::npos) outcome.subtitle = xml.substr(start + 10, end - start - 10);
  }
  return outcome;
}

class LanguageOptions : public ::testing::Test {
 protected:
  LanguageOptions() {
    ovr::bench::TreeSpec spec;
    spec.root = dir / "tree";
    spec.days = 3;
    spec.dictationsPerDay = 2;
    ovr::bench::GenerateTree(spec);
  }
  ovr::testing::TempDir dir;
};

constexpr const char* kGermanPeriod = "Zeitraum von - bis: Sonntag, 1. November 2026 - Dienstag, 3. November 2026";
constexpr const char* kEnglishPeriod = "Period from - to: Sunday, November 1, 2026 - Tuesday, November 3, 2026";
constexpr const char* kEnglishWordsGermanDates = "Period from - to: Sonntag, 1. November 2026 - Dienstag, 3. November 2026";

TEST_F(LanguageOptions, DatesFollowTheLanguageUnlessTheUserChoseRegionalSettings) {
  struct Case {
    std::vector<std::string> environment;
    const char* language;
    const char* subtitle;
  } cases[] = {
      {{}, "de", kGermanPeriod},
      {{}, "7", kGermanPeriod},
      {{}, "en", kEnglishPeriod},
      {{"LANG=C"}, "de", kGermanPeriod},
      {{"LANG=POSIX"}, "7.1", kGermanPeriod},
      {{"LC_ALL=C.UTF-8"}, "de", kGermanPeriod},
      // Regional settings of the user's own win over the language.
      {{"OVROLESTAT_REGIONAL=de-DE"}, "en", kEnglishWordsGermanDates},
      {{"LANG=C", "OVROLESTAT_REGIONAL=de-DE"}, "9", kEnglishWordsGermanDates},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + (c.environment.empty() ? "" : " " + c.environment.front()));
    const Outcome outcome = RunInEnvironment(dir, c.environment, c.language);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.subtitle, c.subtitle);
  }
}

TEST_F(LanguageOptions, AnUnknownLanguageIsAUsageError) {
  for (const char* language : {"12", "fr", "7x", "9.", "", "de.1"}) {
    SCOPED_TRACE(language);
    const Outcome outcome = RunInEnvironment(dir, {}, language);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.err.find("is not a language: use de, en, 7 or 9"), std::string::npos) << outcome.err;
    EXPECT_FALSE(ovr::testing::PathExists(dir / "out")) << "nothing is written";
  }
}

}  // namespace
