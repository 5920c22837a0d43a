// The practice's name of --organisation, run as a user would: above the title of the report's
// page and of the insights' page, never in the report or its stylesheet; a blank name changes
// nothing, a name with a control character is refused before anything is written.
#include "html_reading.h"
#include "program_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ovr::cli {
namespace {

using ovr::testing::ProgramResult;
using ovr::testing::ReadFile;

class OrganisationRun : public ::testing::Test {
 protected:
  // November 2026 of the example tree at a fixed moment, into `folder`, with `more` options.
  ProgramResult Run(const std::string& command, const std::string& folder, const std::vector<std::string>& more) const {
    std::vector<std::string> arguments = {command, "--tree", OVR_EXAMPLE_TREE, "--out", dir / folder, "--by", "author",
                                          "--months", "2026-11", "--regional", "de-DE", "--lang", "7",
                                          "--without-circulate", "--yes", "--html", "--quiet", "--name", "page"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return ovr::testing::RunOvrolestat(
        dir, arguments, std::vector<std::string>{"PATH=/usr/bin:/bin", "HOME=" + dir / "home",
                                                 "OVROLESTAT_NOW=2026-12-01T08:00:00"});
  }
  std::string File(const std::string& folder, const std::string& name) const { return ReadFile(dir / (folder + "/" + name)); }

  ovr::testing::TempDir dir;
};

// The paragraph of the practice's name and the element after it, in the page's body.
std::pair<std::string, std::string> NameAndNext(const std::string& html) {
  const auto document = ovr::testing::ParseHtml(html);
  for (const xmlNode* paragraph : ovr::testing::HtmlElements(document, "p")) {
    if (ovr::testing::HtmlAttribute(paragraph, "class") != "organisation") continue;
    const xmlNode* next = paragraph->next;
    while (next != nullptr && next->type != XML_ELEMENT_NODE) next = next->next;
    return {ovr::testing::HtmlText(paragraph), next == nullptr ? "" : reinterpret_cast<const char*>(next->name)};
  }
  return {};
}

TEST_F(OrganisationRun, StandsAboveTheTitleOfBothPagesAndNeverInTheReport) {
  for (const char* command : {"evaluate", "insights"}) {
    SCOPED_TRACE(command);
    const std::string with = std::string(command) + "-with";
    const std::string without = std::string(command) + "-without";
    const ProgramResult named = Run(command, with, {"--organisation", "  Praxis <Süd> & Partner  "});
    ASSERT_EQ(named.exitCode, 0) << named.err;
    ASSERT_EQ(Run(command, without, {}).exitCode, 0);
    const std::string page = File(with, "page.html");
    EXPECT_EQ(NameAndNext(page), (std::pair<std::string, std::string>{"Praxis <Süd> & Partner", "h1"}));
    EXPECT_EQ(page.find("<Süd>"), std::string::npos) << "written as markup";
    EXPECT_EQ(NameAndNext(File(without, "page.html")), (std::pair<std::string, std::string>{}));
    if (std::string(command) == "evaluate") {
      // The report and its stylesheet are those of the run without a name, byte for byte.
      EXPECT_EQ(File(with, "page.xml"), File(without, "page.xml"));
      EXPECT_EQ(File(with, "page.xsl"), File(without, "page.xsl"));
      EXPECT_EQ(File(with, "page.xml").find("Praxis"), std::string::npos);
    }
  }
}

TEST_F(OrganisationRun, ABlankNameChangesNothing) {
  for (const char* command : {"evaluate", "insights"}) {
    SCOPED_TRACE(command);
    const std::string blank = std::string(command) + "-blank";
    const std::string without = std::string(command) + "-without";
    ASSERT_EQ(Run(command, blank, {"--organisation", "   "}).exitCode, 0);
    ASSERT_EQ(Run(command, without, {}).exitCode, 0);
    EXPECT_EQ(File(blank, "page.html"), File(without, "page.html"));
  }
}

TEST_F(OrganisationRun, ANameWithAControlCharacterIsAUsageErrorAndNothingIsWritten) {
  for (const char* name : {"Praxis\tMeier", "Praxis\nMeier", "Praxis \x1B[2J", "Praxis \xFF"}) {
    SCOPED_TRACE(name);
    for (const char* command : {"evaluate", "insights"}) {
      const ProgramResult refused = Run(command, "refused", {"--organisation", name});
      EXPECT_EQ(refused.exitCode, 2) << command;
      EXPECT_NE(refused.err.find("--organisation: the name holds a control character"), std::string::npos)
          << refused.err;
      EXPECT_FALSE(std::filesystem::exists(dir / "refused/page.html")) << command;
      EXPECT_FALSE(std::filesystem::exists(dir / "refused/page.xml")) << command;
    }
  }
}

}  // namespace
}  // namespace ovr::cli
