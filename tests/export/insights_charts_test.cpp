// The insights charts' numbers: axes that end on nice counts and durations with a line at each
// step, and labels under the load's bars that stand apart and inside the chart, read back from
// the SVG of a built page.
#include "env/language.h"
#include "export/insights_charts.h"
#include "export/insights_page.h"
#include "platform/text.h"
#include "support/scoped_settings.h"
#include "support/scoped_startup_values.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace ovr::exports {
namespace {

using evaluation::Insights;
using evaluation::LoadBucket;
using evaluation::PersonInsights;
using platform::OleDate;

constexpr std::int64_t kMinute = 60, kHour = 3600, kDay = 86400;
// The charts' type is 11 pixels high; no digit, dot or slash of the page's fonts is wider than
// 0.7 of that.
constexpr double kMostCharacterWidth = 0.7 * 11;

// ---- The axes ----

struct AxisCase {
  std::int64_t largest;
  std::int64_t step;
  std::int64_t maximum;
};

void ExpectAxes(ChartAxis (*axisOf)(std::int64_t), const std::vector<AxisCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.largest);
    const ChartAxis axis = axisOf(c.largest);
    EXPECT_EQ(axis.step, c.step);
    EXPECT_EQ(axis.maximum, c.maximum);
  }
}

TEST(ChartAxes, CountsEndOnTheFirstNiceNumberAtOrAboveTheLargest) {
  ExpectAxes(CountAxis, {
      {0, 1, 1},  // nothing to show still has an axis
      {-3, 1, 1},
      {1, 1, 1},
      {5, 1, 5},
      {6, 1, 6},
      {7, 2, 8},
      {10, 2, 10},
      {11, 2, 12},
      {13, 5, 15},
      {26, 5, 30},
      {60, 10, 60},
      {61, 20, 80},
      {130, 25, 150},  // 2.5 times a power of ten where it is whole
      {510, 100, 600},
      {999, 200, 1000},
      {1000, 200, 1000},
      {1001, 200, 1200},
      {123456789, 25000000, 125000000},
      {std::numeric_limits<std::int32_t>::max(), 500000000, 2500000000},
  });
}

// Every count: the axis reaches it in a whole number of at most six steps and ends at the
// first step at or above it; the step is 1, 2, 2.5 or 5 times a power of ten.
TEST(ChartAxes, EveryCountGetsAWholeNumberOfNiceStepsEndingAtTheFirstAboveIt) {
  for (std::int64_t largest = 1; largest <= 20000; ++largest) {
    const ChartAxis axis = CountAxis(largest);
    ASSERT_GT(axis.step, 0) << largest;
    ASSERT_EQ(axis.maximum % axis.step, 0) << largest;
    ASSERT_GE(axis.maximum, largest);
    ASSERT_LT(axis.maximum - axis.step, largest) << largest;
    ASSERT_LE(axis.maximum / axis.step, kMostAxisSteps) << largest;
    std::int64_t mantissa = axis.step * 10;
    while (mantissa % 10 == 0 && mantissa > 50) mantissa /= 10;
    ASSERT_TRUE(mantissa == 10 || mantissa == 20 || mantissa == 25 || mantissa == 50) << largest << " " << axis.step;
  }
}

TEST(ChartAxes, DurationsEndOnWholeMinutesHoursOrDays) {
  ExpectAxes(DurationAxis, {
      {0, kMinute, kMinute},
      {59, kMinute, kMinute},
      {61, kMinute, 2 * kMinute},
      {25 * kMinute, 5 * kMinute, 25 * kMinute},
      {26 * kMinute, 5 * kMinute, 30 * kMinute},
      {kHour + 56 * kMinute + 40, 30 * kMinute, 2 * kHour},
      {10 * kHour, 2 * kHour, 10 * kHour},
      {31 * kHour, 6 * kHour, 36 * kHour},
      {3 * kDay, 12 * kHour, 3 * kDay},
      {3 * kDay + 1, kDay, 4 * kDay},
      {10 * kDay, 2 * kDay, 10 * kDay},
      {14 * kDay, kDay * 5 / 2, 15 * kDay},
      {323 * kDay, 100 * kDay, 400 * kDay},
  });
}

TEST(ChartAxes, LabelsStandUnderAsManySlotsAsTheyNeedWithAGap) {
  EXPECT_EQ(LabelEvery(48, 30), 1u);
  EXPECT_EQ(LabelEvery(48, 48), 2u);  // as wide as a slot: no gap left
  EXPECT_EQ(LabelEvery(12, 45), 5u);
  EXPECT_EQ(LabelEvery(0, 45), 1u);
  // Wide characters take two columns, so a label of them is reckoned twice as wide.
  EXPECT_EQ(LabelWidth("\xE5\xB1\xB1\xE7\x94\xB0"), 2 * LabelWidth("ab"));
  EXPECT_GE(LabelWidth("2026"), 4 * 0.64 * 11);  // the widest digit of the page's fonts
}

// ---- The charts of a built page ----

struct XmlDocumentDeleter {
  void operator()(xmlDoc* document) const noexcept { xmlFreeDoc(document); }
};

struct SvgText {
  double x = 0;
  double y = 0;
  std::string anchor;
  std::string transform;
  std::string text;  // without its tooltip
  std::string title;

  double Width() const { return kMostCharacterWidth * static_cast<double>(platform::CodePointCount(text)); }
  double Left() const { return anchor == "end" ? x - Width() : anchor == "middle" ? x - Width() / 2 : x; }
  double Right() const { return Left() + Width(); }
};

struct SvgLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Chart {
  double width = 0;
  std::vector<SvgText> texts;
  std::vector<SvgLine> grid;
};

std::string Attribute(const xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, BAD_CAST name);
  std::string text = value == nullptr ? std::string() : reinterpret_cast<const char*>(value);
  xmlFree(value);
  return text;
}

double Coordinate(const xmlNode* node, const char* name) { return std::stod(Attribute(node, name)); }

std::string Content(const xmlNode* node) {
  xmlChar* content = xmlNodeGetContent(node);
  std::string text = content == nullptr ? std::string() : reinterpret_cast<const char*>(content);
  xmlFree(content);
  return text;
}

void Collect(const xmlNode* node, Chart& chart) {
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    const std::string name = reinterpret_cast<const char*>(node->name);
    if (name == "text") {
      SvgText text{Coordinate(node, "x"), Coordinate(node, "y"), Attribute(node, "text-anchor"),
                   Attribute(node, "transform"), "", ""};
      for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        const bool title = child->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(child->name)) == "title";
        (title ? text.title : text.text) += Content(child);
      }
      chart.texts.push_back(text);
    } else if (name == "line" && Attribute(node, "class") == "grid") {
      chart.grid.push_back({Coordinate(node, "x1"), Coordinate(node, "y1"), Coordinate(node, "x2"), Coordinate(node, "y2")});
    } else {
      Collect(node->children, chart);
    }
  }
}

// The charts of a page, in order, read as XML.
std::vector<Chart> Charts(const std::string& page) {
  std::vector<Chart> charts;
  for (std::size_t start = page.find("<svg"); start != std::string::npos; start = page.find("<svg", start + 1)) {
    const std::size_t end = page.find("</svg>", start);
    if (end == std::string::npos) break;
    const std::string svg = page.substr(start, end + 6 - start);
    const std::unique_ptr<xmlDoc, XmlDocumentDeleter> document(
        xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "chart.svg", "UTF-8", XML_PARSE_NONET));
    if (!document) break;
    Chart chart;
    chart.width = Coordinate(xmlDocGetRootElement(document.get()), "width");
    Collect(xmlDocGetRootElement(document.get())->children, chart);
    charts.push_back(std::move(chart));
  }
  return charts;
}

// No two labels of one line (the same y) overlap.
void ExpectApart(const std::vector<SvgText>& labels) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      if (labels[i].y != labels[j].y) continue;
      EXPECT_TRUE(labels[i].Right() <= labels[j].Left() || labels[j].Right() <= labels[i].Left())
          << labels[i].text << " runs into " << labels[j].text;
    }
  }
}

void ExpectInside(const Chart& chart) {
  for (const SvgText& text : chart.texts) {
    EXPECT_EQ(text.transform, "") << text.text;  // upright: its box is as wide as its text
    EXPECT_GE(text.Left(), 0) << text.text;
    EXPECT_LE(text.Right(), chart.width) << text.text;
  }
}

PersonInsights Person(const std::string& name, std::int64_t median, std::int64_t percentile, std::int64_t longest) {
  PersonInsights person;
  person.key = name;
  person.description = name;
  person.turnaround = {.measured = 10, .medianSeconds = median, .percentile90Seconds = percentile, .maximumSeconds = longest};
  return person;
}

// A name of 5,000 characters without a blank.
std::string LongName() {
  std::string name;
  while (name.size() < 5000) name += "Lüdenscheidt";
  return name;
}

// A year of weeks from February into the next year, the busiest with 510 dictations.
Insights YearOfWeeks() {
  Insights insights;
  insights.evaluationType = logs::etByAuthor;
  insights.backlogMoment = OleDate::FromParts(2027, 2, 1, 9, 0, 0);
  insights.bucket = LoadBucket::Week;
  const OleDate first = OleDate::FromParts(2026, 2, 2);
  for (int week = 0; week < 53; ++week) {
    insights.bucketStarts.push_back(first.AddDays(7 * week));
    insights.all.load.push_back(week == 20 ? 510 : 100 + week);
  }
  insights.persons = {Person("Meier", 5 * kHour, 9 * kHour, 10 * kHour), Person(LongName(), kHour, 2 * kHour, 3 * kHour)};
  insights.persons[0].load = insights.all.load;
  insights.persons[1].load.assign(insights.all.load.size(), 0);
  insights.all.turnaround = {.measured = 20, .medianSeconds = 3 * kHour, .percentile90Seconds = 8 * kHour,
                             .maximumSeconds = 10 * kHour};
  return insights;
}

class InsightsCharts : public ::testing::Test {
 protected:
  InsightsCharts() { env::SetLanguage(9, 0); }

  ovr::testing::ScopedStartupValues startup;
  ovr::testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
};

// The counts' lines stand at 0, 100, ... 600 for a busiest week of 510, evenly apart; the weeks'
// labels, short and thinned, neither run into each other nor off the chart, and the year
// stands under the first and where it changes.
TEST_F(InsightsCharts, LoadOfAYearOfWeeksEndsOnANiceCountAndItsLabelsStandApart) {
  for (const auto& [settings, firstLabel] : {std::pair{platform::RegionalSettings::GermanGermany(), "2.2."},
                                             std::pair{platform::RegionalSettings::EnglishUnitedStates(), "2/2"}}) {
    SCOPED_TRACE(firstLabel);
    ovr::testing::ScopedRegionalSettings regional{settings};
    const std::vector<Chart> charts = Charts(BuildInsightsPage(YearOfWeeks(), {"Title", "Subtitle", "en"}));
    ASSERT_EQ(charts.size(), 2u);
    const Chart& load = charts[1];

    ASSERT_EQ(load.grid.size(), 7u);
    std::vector<std::string> counts;
    for (const SvgText& text : load.texts) {
      if (text.anchor == "end") counts.push_back(text.text);
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"0", "100", "200", "300", "400", "500", "600"}));
    for (std::size_t i = 2; i < load.grid.size(); ++i) {
      EXPECT_NEAR(load.grid[i - 1].y1 - load.grid[i].y1, load.grid[0].y1 - load.grid[1].y1, 0.11);
    }

    const double plotBottom = load.grid.front().y1;
    std::vector<SvgText> labels;
    std::vector<std::string> years;
    for (const SvgText& text : load.texts) {
      if (text.y <= plotBottom || text.anchor == "end") continue;
      labels.push_back(text);
      if (text.text.size() == 4 && text.text.find_first_not_of("0123456789") == std::string::npos) years.push_back(text.text);
    }
    ASSERT_GE(labels.size(), 8u);
    EXPECT_EQ(labels.front().text, firstLabel);
    EXPECT_EQ(years, (std::vector<std::string>{"2026", "2027"}));
    ExpectApart(labels);
    ExpectInside(load);
  }
}

// The labels of the turnaround's axis, in order.
std::vector<std::string> DurationTicks(const Chart& chart) {
  std::vector<std::string> ticks;
  for (const SvgText& text : chart.texts) {
    if (text.anchor == "middle" && text.text.find(':') != std::string::npos) ticks.push_back(text.text);
  }
  return ticks;
}

// The turnaround's axis ends on whole hours: at 10:00 in steps of 2:00 for a longest of 10
// hours; at 18:00 in steps of 3:00, twice the largest 90th percentile, when one longest lies far
// beyond, and that one says how long it is after the axis. A name of 5,000 characters is cut
// to its column, given whole as its tooltip, and moves nothing off the chart.
TEST_F(InsightsCharts, TurnaroundEndsOnWholeHoursAndCutsANameTooLongForItsColumn) {
  Insights insights = YearOfWeeks();
  const Chart tenHours = Charts(BuildInsightsPage(insights, {"Title", "Subtitle", "en"})).at(0);
  EXPECT_EQ(DurationTicks(tenHours), (std::vector<std::string>{"0:00", "2:00", "4:00", "6:00", "8:00", "10:00"}));
  EXPECT_EQ(tenHours.grid.size(), 6u);

  insights.persons[1].turnaround.maximumSeconds = 100 * kHour;
  const Chart turnaround = Charts(BuildInsightsPage(insights, {"Title", "Subtitle", "en"})).at(0);
  EXPECT_EQ(DurationTicks(turnaround),
            (std::vector<std::string>{"0:00", "3:00", "6:00", "9:00", "12:00", "15:00", "18:00"}));
  EXPECT_TRUE(std::any_of(turnaround.texts.begin(), turnaround.texts.end(),
                          [](const SvgText& text) { return text.text == "\xE2\x86\x92 100:00"; }));
  const auto cut = std::find_if(turnaround.texts.begin(), turnaround.texts.end(),
                                [](const SvgText& text) { return text.text.rfind("Lüdenscheidt", 0) == 0; });
  ASSERT_NE(cut, turnaround.texts.end());
  EXPECT_EQ(cut->title, LongName());
  EXPECT_EQ(cut->text.substr(cut->text.size() - 3), "\xE2\x80\xA6");
  EXPECT_LE(turnaround.width, 900);
  ExpectInside(turnaround);
}

}  // namespace
}  // namespace ovr::exports
