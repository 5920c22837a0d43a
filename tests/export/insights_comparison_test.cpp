// The comparison's cells as people read them: the change as a signed difference, a percent
// only for counts whose compared figure is not zero, and "–" or "no data" where nothing can be
// compared; and the typists' minutes per working day.
#include "env/language.h"
#include "evaluation/insights.h"
#include "export/insights_comparison.h"
#include "export/insights_output.h"
#include "support/scoped_settings.h"
#include "support/scoped_startup_values.h"

#include <gtest/gtest.h>

namespace ovr::exports {
namespace {

using evaluation::PeriodComparison;
using evaluation::PeriodSummary;

// Expected in every cell that has no figure of its own or no change to give, as the cases below
// show for a zero median, a share with no targets and a period with no data.
const std::string kDash = "\xE2\x80\x93";

// The language setting makes the row headings the English ones the cases expect, while German
// regional settings are held for the whole test.
class InsightsComparisonCells : public ::testing::Test {
 protected:
  InsightsComparisonCells() { env::SetLanguage(9, 0); }

  ovr::testing::ScopedStartupValues startup;
  ovr::testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
};

// The arguments follow PeriodSummary's aggregate order. withTarget and withinTarget default to
// zero, which gives no share at all: "nothing before" therefore shows the dash even in its current
// within-target cell.
PeriodSummary Summary(std::int32_t begun, std::int32_t finished, std::int32_t measured, std::int64_t median,
                      std::int64_t seconds, std::int32_t withTarget = 0, std::int32_t withinTarget = 0) {
  return {begun, finished, measured, median, seconds, withTarget, withinTarget};
}

// Worked through "more and longer": begun 12 against 8 is +4, which is 4/8 = +50 %. Within target
// 8/9 rounds to 89% and 3/4 is 75%, so the change is +14 pts. Lengths show as hours:minutes to the
// nearest minute, so 7180 seconds reads 2:00. In "a third less", 199/200 shows 99%, not 100%, and
// percents appear only beside counts, never beside durations or shares.
TEST_F(InsightsComparisonCells, GiveTheChangeOfEachFigure) {
  struct Case {
    const char* what;
    PeriodSummary current, previous;
    bool noData;
    std::vector<std::vector<std::string>> rows;
  } cases[] = {
      {"more and longer", Summary(12, 9, 9, 5400, 3 * 3600, 9, 8), Summary(8, 10, 4, 3600, 3600 + 59 * 60 + 40, 4, 3),
       false,
       {{"Dictations begun", "12", "8", "+4 (+50 %)"},
        {"Dictations finished", "9", "10", "-1 (-10 %)"},
        {"Median turnaround", "1:30", "1:00", "+0:30"},
        {"Finished within target", "89%", "75%", "+14 pts"},
        {"Length typed", "3:00", "2:00", "+1:00"}}},
      {"nothing before", Summary(3, 1, 1, 600, 60), Summary(0, 0, 0, 0, 0), false,
       {{"Dictations begun", "3", "0", "+3"},
        {"Dictations finished", "1", "0", "+1"},
        {"Median turnaround", "0:10", kDash, kDash},
        {"Finished within target", kDash, kDash, kDash},
        {"Length typed", "0:01", "0:00", "+0:01"}}},
      {"a third less, rounded", Summary(2, 3, 1, 600, 60, 200, 199), Summary(3, 3, 1, 660, 60, 3, 3), false,
       {{"Dictations begun", "2", "3", "-1 (-33 %)"},
        {"Dictations finished", "3", "3", "0 (0 %)"},
        {"Median turnaround", "0:10", "0:11", "-0:01"},
        {"Finished within target", "99%", "100%", "-1 pts"},
        {"Length typed", "0:01", "0:01", "0:00"}}},
      {"no data", Summary(3, 1, 1, 600, 60, 1, 0), Summary(0, 0, 0, 0, 0), true,
       {{"Dictations begun", "3", "no data", kDash},
        {"Dictations finished", "1", "no data", kDash},
        {"Median turnaround", "0:10", "no data", kDash},
        {"Finished within target", "0%", "no data", kDash},
        {"Length typed", "0:01", "no data", kDash}}},
  };
  // noData makes the previous column "no data" and every change a dash, whatever figures previous
  // holds.
  for (const auto& c : cases) {
    PeriodComparison comparison;
    comparison.current = c.current;
    comparison.previous = c.previous;
    comparison.noData = c.noData;
    EXPECT_EQ(ComparisonRows(comparison), c.rows) << c.what;
  }
}

// A default Insights has no comparison. The text outputs give nothing, and JSON gives a null
// member rather than an empty string.
TEST_F(InsightsComparisonCells, LeaveEveryOutputWithoutAComparisonAsItWas) {
  const evaluation::Insights insights;
  EXPECT_EQ(ComparisonText(insights, 80), "");
  EXPECT_EQ(ComparisonSection(insights), "");
  EXPECT_EQ(ComparisonDelimited(insights, DelimitedStyle{";", ",", "\n"}), "");
  EXPECT_EQ(ComparisonJson(insights, 2), "null");
}

// 60 minutes over 2 working days is 30 a day. With zero working days the cell is the dash instead
// of a division by zero.
TEST_F(InsightsComparisonCells, GiveEachTypistsMinutesPerWorkingDay) {
  evaluation::TypistOutput typist;
  typist.finished = 3;
  typist.finishedSeconds = 60 * 60;  // 10, 20 and 30 minutes
  typist.workingDays = 2;            // on two days out of five
  EXPECT_EQ(TypistOutputCells(typist), (std::vector<std::string>{"3", "60", "2", "30"}));
  typist.workingDays = 0;
  EXPECT_EQ(TypistOutputCells(typist), (std::vector<std::string>{"3", "60", "0", kDash}));
}

}  // namespace
}  // namespace ovr::exports
