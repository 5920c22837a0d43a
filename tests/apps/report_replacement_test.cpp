// What replacing a report does to the files of its name: the plan, the list the question
// shows, the removal of the page and table that the new run did not write, and the plan
// made from the report's path whatever the question says.
#include "env/language.h"
#include "env/text_ids.h"
#include "ovpi/language_ids.h"
#include "report_replacement.h"
#include "signal_cleanup.h"
#include "terminal_run_host.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace ovr::cli {
namespace {

using ovr::testing::PathExists;

// Each test runs with English texts and its own temporary directory; the report's base name is
// fixed, so every planned path is that base plus one of .xml, .xsl, .html or .csv.
class ReportReplacement : public ::testing::Test {
 protected:
  // The destructor calls SetLanguage again with zeros, so the German one test switches to does not
  // stay set for the tests after it.
  ReportReplacement() { env::SetLanguage(ovpi::kEnglishLanguageId, 0); }
  ~ReportReplacement() override { env::SetLanguage(0, 0); }

  std::string Base() const { return dir / "EvalSB_20261101_20261130"; }
  // Files are written beside Base with the same name, which is where PlanReplacement looks for
  // them.
  void Create(const std::vector<std::string>& extensions) const {
    for (const auto& extension : extensions) dir.WriteFile("EvalSB_20261101_20261130" + extension, "old " + extension);
  }

  ovr::testing::TempDir dir;
};

// The cases show the rule: .xml and .xsl are always replaced when present; .html and .csv are
// replaced when the run writes them and removed otherwise; files that are missing, or that differ
// in extension or case, never appear, and the order is xml, xsl, html, csv.
TEST_F(ReportReplacement, PlansToReplaceWhatTheRunWritesAndRemoveThePageAndTableItDoesNot) {
  using enum FileChange;
  struct Case {
    const char* name;
    std::vector<std::string> existing;
    bool html;
    bool csv;
    // Only the extension is compared, since each case's directory differs.
    std::vector<std::pair<std::string, FileChange>> plan;  // extension and change
  } cases[] = {
      {"all four, nothing beside", {".xml", ".xsl", ".html", ".csv"}, false, false,
       {{".xml", Replace}, {".xsl", Replace}, {".html", Remove}, {".csv", Remove}}},
      {"all four, both beside", {".xml", ".xsl", ".html", ".csv"}, true, true,
       {{".xml", Replace}, {".xsl", Replace}, {".html", Replace}, {".csv", Replace}}},
      {"all four, the page beside", {".xml", ".xsl", ".html", ".csv"}, true, false,
       {{".xml", Replace}, {".xsl", Replace}, {".html", Replace}, {".csv", Remove}}},
      {"all four, the table beside", {".xml", ".xsl", ".html", ".csv"}, false, true,
       {{".xml", Replace}, {".xsl", Replace}, {".html", Remove}, {".csv", Replace}}},
      {"report alone, both beside", {".xml"}, true, true, {{".xml", Replace}}},
      {"a page of another name stays", {".xml", ".htm", ".xml.html", ".CSV"}, false, false, {{".xml", Replace}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh directory per case keeps the files of one case out of the next one's plan.
    ovr::testing::TempDir fresh;
    for (const auto& extension : c.existing) fresh.WriteFile("EvalSB_20261101_20261130" + extension, "old");
    const auto plan = PlanReplacement(fresh / "EvalSB_20261101_20261130", c.html, c.csv);
    std::vector<std::pair<std::string, FileChange>> got;
    // Cutting off the base's length leaves the extension, e.g. ".../EvalSB_20261101_20261130.csv"
    // gives ".csv".
    for (const auto& change : plan) got.emplace_back(change.path.substr((fresh / "EvalSB_20261101_20261130").size()), change.change);
    EXPECT_EQ(got, c.plan);
  }
}

// A directory named like the page is not taken for the page, so only the report is planned.
TEST_F(ReportReplacement, ADirectoryOfThePagesNameIsNoPage) {
  Create({".xml"});
  dir.MakeDirectories("EvalSB_20261101_20261130.html");
  const auto plan = PlanReplacement(Base(), false, false);
  ASSERT_EQ(plan.size(), 1u);
  EXPECT_EQ(plan[0].path, Base() + ".xml");
}

// The list is a header, then one line per file with its change padded to a column before the path.
TEST_F(ReportReplacement, ListsEveryFileUnderWhatHappensToIt) {
  Create({".xml", ".xsl", ".html", ".csv"});
  // html false and csv true: the page is planned for removal and the table for replacing.
  EXPECT_EQ(DescribeReplacement(PlanReplacement(Base(), false, true)),
            "These files will be replaced or removed:\n"
            "  replace  " + Base() + ".xml\n"
            "  replace  " + Base() + ".xsl\n"
            "  remove   " + Base() + ".html\n"
            "  replace  " + Base() + ".csv\n");
  // The German verbs are padded to the longer "entfernen", so the paths start one column further
  // right.
  env::SetLanguage(ovpi::kGermanLanguageId, 0);
  EXPECT_EQ(DescribeReplacement(PlanReplacement(Base(), true, false)),
            "Diese Dateien werden ersetzt oder entfernt:\n"
            "  ersetzen   " + Base() + ".xml\n"
            "  ersetzen   " + Base() + ".xsl\n"
            "  ersetzen   " + Base() + ".html\n"
            "  entfernen  " + Base() + ".csv\n");
}

// The path holds CR LF and a text made to look like a list line; the list must still be the header
// and one line, two newlines in all, with no CR left.
TEST_F(ReportReplacement, APathCannotBreakTheList) {
  const std::string base = dir / "Eval\r\nfake  remove  /etc/passwd";
  dir.WriteFile("Eval\r\nfake  remove  /etc/passwd.xml", "old");
  const std::string list = DescribeReplacement(PlanReplacement(base, false, false));
  EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 2) << list;
  EXPECT_EQ(list.find('\r'), std::string::npos);
}

// RemoveStaleFiles takes the plan and the files this run actually wrote; any planned file not
// among them is removed, a Replace entry included.
TEST_F(ReportReplacement, RemovesOnlyThePageAndTableThatThisRunDidNotWrite) {
  Create({".xml", ".xsl", ".html", ".csv"});
  const auto plan = PlanReplacement(Base(), true, false);
  std::string error;
  // The page was to be written but was not: it goes too, for it belongs to the old report.
  EXPECT_TRUE(RemoveStaleFiles(plan, {Base() + ".xml", Base() + ".xsl"}, error)) << error;
  EXPECT_TRUE(PathExists(Base() + ".xml"));
  EXPECT_TRUE(PathExists(Base() + ".xsl"));
  EXPECT_FALSE(PathExists(Base() + ".html"));
  EXPECT_FALSE(PathExists(Base() + ".csv"));

  // Now both are planned for replacing but only the page was written, so the table goes and the
  // page stays.
  Create({".html", ".csv"});
  EXPECT_TRUE(RemoveStaleFiles(PlanReplacement(Base(), true, true), {Base() + ".html"}, error)) << error;
  EXPECT_TRUE(PathExists(Base() + ".html"));
  EXPECT_FALSE(PathExists(Base() + ".csv"));
}

// A file planned for removal that vanished before the removal does not make it fail.
TEST_F(ReportReplacement, AFileGoneMeanwhileCountsAsRemovedAndNoPlanRemovesNothing) {
  Create({".xml", ".html"});
  const auto plan = PlanReplacement(Base(), false, false);
  std::remove((Base() + ".html").c_str());
  std::string error;
  EXPECT_TRUE(RemoveStaleFiles(plan, {}, error)) << error;
  Create({".html"});
  // An empty plan removes nothing, even with a stale page present.
  EXPECT_TRUE(RemoveStaleFiles({}, {}, error));
  EXPECT_TRUE(PathExists(Base() + ".html"));
}

// A directory now stands where the page was planned; its removal fails, yet the table after it in
// the plan is still removed.
TEST_F(ReportReplacement, SaysWhichFileCannotBeRemovedAndRemovesTheOthers) {
  Create({".xml", ".csv"});
  dir.WriteFile("EvalSB_20261101_20261130.html/inside", "a directory that replaced the page after the question");
  std::vector<PlannedChange> plan = {{Base() + ".html", FileChange::Remove}, {Base() + ".csv", FileChange::Remove}};
  std::string error;
  EXPECT_FALSE(RemoveStaleFiles(plan, {}, error));
  // rfind with position 0 tests that the error begins with the path and the reason's lead-in.
  EXPECT_EQ(error.rfind(Base() + ".html cannot be removed: ", 0), 0u) << error;
  EXPECT_FALSE(PathExists(Base() + ".csv"));
}

}  // namespace
}  // namespace ovr::cli

namespace ovr::cli {
namespace {

// The command line plans the replacement from the report's path alone: a question in another
// wording (another language file, a translator's text) plans the same files, and --yes
// answers it the same.
TEST_F(ReportReplacement, ThePlanDoesNotDependOnTheQuestionsWording) {
  Create({".xml", ".xsl", ".html", ".csv"});
  // Three wordings: the program's own English text, a foreign text with a placeholder, and an
  // empty one.
  for (const std::string& question :
       {env::GetText(env::kTextReplaceFile, {Base() + ".xml"}), std::string("Ersetzen? \xC2\xAB%1%\xC2\xBB"),
        std::string()}) {
    SCOPED_TRACE(question);
    CommandLineHost host(HostAnswers{}, false, "");
    TerminalRunView view(host, {}, logs::etByAll, "", true, {.html = true, .csv = false}, {});
    // The question is answered yes here, whatever its wording.
    EXPECT_TRUE(view.ConfirmReplace(Base() + ".xml", question));
    StopWatchingCompanions();
    std::vector<std::pair<std::string, FileChange>> plan;
    // The plan comes from the path given to ConfirmReplace and the view's html and csv choices, so
    // each wording yields the same four entries, the table removed because csv is false.
    for (const auto& change : view.ReplacementPlan()) plan.emplace_back(change.path, change.change);
    EXPECT_EQ(plan, (std::vector<std::pair<std::string, FileChange>>{{Base() + ".xml", FileChange::Replace},
                                                                     {Base() + ".xsl", FileChange::Replace},
                                                                     {Base() + ".html", FileChange::Replace},
                                                                     {Base() + ".csv", FileChange::Remove}}));
  }
}

}  // namespace
}  // namespace ovr::cli
