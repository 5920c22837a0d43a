// How the subtitle names the criteria: in the user's language, after the period, with every
// name written so that it cannot break the report.
#include "env/language.h"
#include "evaluation/record_filter.h"
#include "evaluation/report_rows.h"
#include "evaluation/xml_report.h"
#include "logs/dictation_enums.h"
#include "support/scoped_startup_values.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace ovr::evaluation {
namespace {

class CriteriaText : public ::testing::Test {
 protected:
  ovr::testing::ScopedStartupValues startup;
};

TEST_F(CriteriaText, NamesEachCriterionInTheUsersLanguage) {
  struct Case {
    std::int32_t language;
    RecordCriteria criteria;
    const char* text;
  } cases[] = {
      {7, {}, ""},
      {7, {.author = "Meier"}, ", Sachbearbeiter: Meier"},
      {9, {.typist = "Anna Lena"}, ", Typist: Anna&#32;Lena"},
      {7, {.priority = "HOCH"}, ", Priorit\xC3\xA4t hoch"},
      {9, {.priority = "EDIT"}, ", Blocked"},
      {9, {.finishedType = logs::dftUnFinished, .author = "A", .typist = "T", .priority = "MSG"},
       ", Author: A, Typist: T, Urgent message, unfinished dictations only"},
      {7, {.finishedType = logs::dftFinished}, ", nur erledigte Diktate"},
  };
  for (const auto& c : cases) {
    env::SetLanguage(c.language, 0);
    EXPECT_EQ(DescribeCriteria(c.criteria), c.text) << c.text;
  }
}

// A name with markup in it stays text: the report still reads, and gives the name back.
TEST_F(CriteriaText, KeepsAnyNameFromBreakingTheReport) {
  env::SetLanguage(9, 0);
  const std::string name = "</subtitle><x a=\"&amp;\">\xC3\xBC]]>";
  std::string xml;
  AddDocumentHead(xml, "r.xsl", "Title", "Period: May" + DescribeCriteria({.author = name}));
  AddDocumentFoot(xml);
  ovr::testing::TempDir dir;
  dir.WriteFile("r.xml", xml);
  std::string error;
  const auto rows = ReadReportRows(dir / "r.xml", error);
  ASSERT_TRUE(rows) << error;
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[1].ValueOf("subtitle"), "Period: May, Author: " + name);
}

}  // namespace
}  // namespace ovr::evaluation
