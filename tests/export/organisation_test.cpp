// The practice's name on the pages: checked once (trimmed; refused with a control character or
// broken UTF-8), taken from the host's setting, and written by the page builder as text in a
// line of its own above the title, on our pages and on the rendering the pane shows; a blank
// name leaves a page as it was.
#include "export/organisation.h"

#include "env/language.h"
#include "env/warnings.h"
#include "export/html_page.h"
#include "export/web_page.h"
#include "html_reading.h"
#include "ovpi/action_names.h"
#include "support/test_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ovr::exports {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(Organisation, IsTrimmedAndRefusedWithAControlCharacterOrBrokenText) {
  const struct {
    const char* text;
    std::optional<std::string> shown;
  } cases[] = {
      {"  Praxis Dr. Meier  ", "Praxis Dr. Meier"},
      {"Ärztehaus Süd – Kanzlei © 2026", "Ärztehaus Süd – Kanzlei © 2026"},  // U+00A9 lies just past the C1 block
      {"\xC2\xA0Praxis", "\xC2\xA0Praxis"},  // a no-break space is no blank and no control
      {"", ""},
      {"     ", ""},
      {"Praxis\tMeier", std::nullopt},
      {"Praxis\nMeier", std::nullopt},
      {"Praxis\r", std::nullopt},
      {"Praxis \x1B[31mMeier", std::nullopt},
      {"Praxis\x7F", std::nullopt},
      {"Praxis\xC2\x85Meier", std::nullopt},  // NEL, a C1 control
      {"Praxis\xC2\x9F", std::nullopt},
      {"Praxis \xFF", std::nullopt},
      {"Praxis \xC3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanOrganisation(c.text), c.shown) << c.text;
}

// The page parsed back: the text of the first paragraph of that class, in order before the h1.
struct PageHead {
  std::vector<std::string> bodyElements;  // the names of the body's first elements, in order
  std::string organisation;
};

PageHead HeadOf(const std::string& html) {
  PageHead head;
  const auto document = testing::ParseHtml(html);
  const auto bodies = testing::HtmlElements(document, "body");
  if (bodies.size() != 1) return head;
  for (const xmlNode* node = bodies[0]->children; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    head.bodyElements.emplace_back(reinterpret_cast<const char*>(node->name));
    if (testing::HtmlAttribute(node, "class") == "organisation") head.organisation = testing::HtmlText(node);
  }
  return head;
}

TEST(WebPageOrganisation, StandsAsTextAboveTheTitle) {
  WebPage page{"en", "Dictation evaluation", {"1 to 30 November"}, "<p>body</p>\n"};
  page.organisation = "  <script>alert('x')</script> & Söhne ";
  const std::string html = BuildWebPage(page);
  EXPECT_THAT(html, HasSubstr("<body>\n<p class=\"organisation\" dir=\"auto\">&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; "
                              "&amp; Söhne</p>\n<h1>Dictation evaluation</h1>\n"));
  EXPECT_THAT(html, Not(HasSubstr("<script")));
  const PageHead head = HeadOf(html);
  EXPECT_EQ(head.organisation, "<script>alert('x')</script> & Söhne");
  EXPECT_EQ(head.bodyElements, (std::vector<std::string>{"p", "h1", "p", "p"}));
  // The title of the window or tab stays the report's.
  const auto document = testing::ParseHtml(html);
  const auto titles = testing::HtmlElements(document, "title");
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(testing::HtmlText(titles[0]), "Dictation evaluation");

  // A page without a title still says whose it is, first.
  page.title.clear();
  EXPECT_EQ(HeadOf(BuildWebPage(page)).bodyElements, (std::vector<std::string>{"p", "p", "p"}));
}

TEST(WebPageOrganisation, TheReportsPageTakesItFromItsContext) {
  HtmlPageContext context;
  context.organisation = "Praxis Dr. Meier";
  std::string error;
  const auto page =
      BuildHtmlPage("<html><body><h3>Report</h3><table><tr><th>Name</th></tr><tr><td>Meier</td></tr></table></body></html>",
                    context, error);
  ASSERT_TRUE(page) << error;
  const PageHead head = HeadOf(*page);
  EXPECT_EQ(head.organisation, "Praxis Dr. Meier");
  EXPECT_EQ(head.bodyElements, (std::vector<std::string>{"p", "h1", "table"}));
}

TEST(WebPageOrganisation, ABlankNameLeavesThePageAsItWas) {
  const WebPage without{"de", "Diktatauswertung", {"Zeitraum"}, "<table></table>\n"};
  const std::string before = BuildWebPage(without);
  EXPECT_THAT(before, Not(HasSubstr("class=\"organisation\"")));
  for (const char* blank : {"", " ", "      "}) {
    WebPage page = without;
    page.organisation = blank;
    EXPECT_EQ(BuildWebPage(page), before) << '"' << blank << '"';
  }
}

TEST(WebPageOrganisation, TheStylesheetWrapsALongNameOnScreenAndOnPaper) {
  const std::string_view style = PageStyle();
  const std::size_t print = style.find("@media print");
  const std::size_t screen = style.find("p.organisation {");
  ASSERT_NE(screen, std::string_view::npos);
  ASSERT_NE(print, std::string_view::npos);
  EXPECT_LT(screen, print);
  const std::string_view rule = style.substr(screen, style.find('}', screen) - screen);
  EXPECT_THAT(std::string(rule), HasSubstr("overflow-wrap: break-word"));
  EXPECT_NE(style.find("p.organisation {", print), std::string_view::npos) << "no print rule";
}

// The pane shows the report's own rendering: the name goes first into its body, the
// rendering's own markup stays as it was.
TEST(WebPageOrganisation, GoesFirstIntoTheBodyOfTheRenderingThePaneShows) {
  const std::string style = "<style>" + std::string(PageStyle()) + "</style>\n";
  const std::string line = "<p class=\"organisation\" dir=\"auto\">Praxis &lt;b&gt;</p>\n";
  const struct {
    std::string rendering;
    std::string expected;
  } cases[] = {
      {"<HTML><HEAD></HEAD><BODY bgcolor=\"#D0D0FF\"><TABLE></TABLE></BODY></HTML>",
       "<HTML><HEAD>" + style + "</HEAD><BODY bgcolor=\"#D0D0FF\">\n" + line + "<TABLE></TABLE></BODY></HTML>"},
      {"<html><head></head><table></table></html>", "<html><head>" + style + "</head>\n" + line + "<table></table></html>"},
      {"<table></table>", style + "\n" + line + "<table></table>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithPageStyle(c.rendering, " Praxis <b> "), c.expected) << c.rendering;
    EXPECT_EQ(WithPageStyle(c.rendering, "   "), WithPageStyle(c.rendering)) << c.rendering;
  }
}

class HostOrganisationSetting : public ::testing::Test {
 protected:
  HostOrganisationSetting() { env::SetLanguage(9, 0); }
  ~HostOrganisationSetting() override { env::ForgetWarnings(); }

  std::vector<std::string> Warnings() {
    std::vector<std::string> texts;
    for (const auto& trace : host->traces()) {
      if (trace.text.starts_with(ovpi::kWarningTracePrefix)) texts.push_back(trace.text);
    }
    return texts;
  }

  testing::ScopedTestHost host;
};

TEST_F(HostOrganisationSetting, IsTheHostsNameCleaned) {
  EXPECT_EQ(HostOrganisation(), "") << "not set";
  host->AnswerSetting("Organisation", "  Praxis Dr. Meier ");
  EXPECT_EQ(HostOrganisation(), "Praxis Dr. Meier");
  ASSERT_FALSE(host->actions().empty());
  EXPECT_EQ(host->actions().back().name, ovpi::kGetSetting);
  EXPECT_EQ(host->actions().back().parameters, ovpi::Parameters{std::string("Organisation")});
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(HostOrganisationSetting, ANameWithAControlCharacterIsNamedInAWarningAndNotShown) {
  host->AnswerSetting("Organisation", "Praxis\tMeier");
  EXPECT_EQ(HostOrganisation(), "");
  EXPECT_EQ(Warnings(), std::vector<std::string>{std::string(ovpi::kWarningTracePrefix) +
                                                 "The setting Organisation holds a control character (such as a tab or "
                                                 "a line break) or is not UTF-8 text; the pages show no practice's name."});
}

}  // namespace
}  // namespace ovr::exports
