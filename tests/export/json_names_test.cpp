// The names of both JSON documents, the report's and the insights': every key camelCase, the
// priorities under the names of the report's columns, and the run described alike at the top
// of each, so that one script reads both.
#include "evaluation/insights.h"
#include "evaluation/priority_class.h"
#include "export/insights_export.h"
#include "export/report_json.h"
#include "json_reader.h"
#include "report_fixtures.h"
#include "support/scoped_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace ovr::exports {
namespace {

using ovr::testing::JsonValue;

// The keys every priority object must carry; the test compares them as a vector, so a renamed,
// missing or reordered key fails.
const std::vector<std::string> kPriorityNames = {"normal", "high", "deadline", "urgent", "blocked"};

// Every key of the value and of the values inside it, with the path that leads to it.
void CollectKeys(const JsonValue& value, const std::string& path, std::vector<std::string>& keys) {
  // Each member's path is the parent's path, a dot and the key, so from the root path "" a
  // top-level key is recorded as ".title" and a nested one as ".rows[0].name".
  for (const auto& [key, member] : value.members) {
    keys.push_back(path + "." + key);
    CollectKeys(member, path + "." + key, keys);
  }
  // Array items add "[i]" to the path but are not recorded as keys themselves; only the members of
  // objects inside them are.
  for (std::size_t i = 0; i < value.items.size(); ++i) CollectKeys(value.items[i], path + "[" + std::to_string(i) + "]", keys);
}

// The keys of an object that name priorities, in order.
std::vector<std::string> PriorityKeysOf(const JsonValue& object) {
  // Only members for which PriorityClassNamed holds are kept, in the object's own order, so an
  // object may carry other members beside the priorities.
  std::vector<std::string> keys;
  for (const auto& key : object.Keys()) {
    if (evaluation::PriorityClassNamed(key)) keys.push_back(key);
  }
  return keys;
}

// One person stands for both the persons list and "all", so when the backlog applies the document
// holds exactly two backlog objects, the count that Documents expects.
evaluation::Insights InsightsOf(logs::enumEvaluationType evaluationType, bool backlogApplies) {
  evaluation::Insights insights;
  insights.evaluationType = evaluationType;
  insights.from = platform::OleDate::FromParts(2026, 11, 1);
  insights.to = platform::OleDate::FromParts(2026, 11, 30, 23, 59, 59);
  insights.backlogApplies = backlogApplies;
  insights.backlogMoment = insights.to;
  insights.bucketStarts = {insights.from};
  evaluation::PersonInsights person;
  person.description = "Meier";
  person.dictations = 3;
  // Fields not named in the designated initializer keep their defaults, so missing, implausible
  // and inconsistent counts are zero here.
  person.turnaround = {.measured = 1, .medianSeconds = 60, .percentile90Seconds = 60, .maximumSeconds = 60};
  // Five counts, one per entry of kPriorityNames.
  person.backlog.openByClass = {1, 0, 0, 1, 0};
  person.backlog.oldestAgeSeconds = 120;
  person.load = {3};
  insights.persons = {person};
  insights.all = person;
  return insights;
}

// One JSON document to check: a name for the trace, its text, the value expected under "by", and
// how to find its priority objects.
struct Document {
  std::string name;
  std::string text;
  std::string by;
  // The objects that count per priority, and how many the document has.
  std::function<std::vector<const JsonValue*>(const JsonValue&)> priorityObjects;
  // For example, the author report has one row plus the sum, so 2, and the typist report has two
  // rows and no sum, so also 2.
  std::size_t priorityObjectCount;
};

std::vector<Document> Documents() {
  using ovr::testing::PersonRow;
  using ovr::testing::SumRow;
  const auto german = platform::RegionalSettings::GermanGermany();
  // One priority object per row, plus the sum's when the document has a sum.
  const auto reportPriorities = [](const JsonValue& json) {
    std::vector<const JsonValue*> objects;
    for (const auto& row : json["rows"].items) objects.push_back(&row["priority"]);
    // The sum is checked for null because a typist report built from an empty ReportPeriod exports
    // "sum" as null.
    if (!json["sum"].IsNull()) objects.push_back(&json["sum"]["priority"]);
    return objects;
  };
  // Backlogs are gathered only where they are not null, so the insights without backlog yield none
  // and expect a count of 0.
  const auto backlogs = [](const JsonValue& json) {
    std::vector<const JsonValue*> objects;
    for (const auto& person : json["persons"].items) {
      if (!person["backlog"].IsNull()) objects.push_back(&person["backlog"]);
    }
    if (!json["all"]["backlog"].IsNull()) objects.push_back(&json["all"]["backlog"]);
    return objects;
  };
  // Two rows, so the typist report still has two priority objects although it has no sum.
  const std::vector<evaluation::ReportRow> typistRows = {PersonRow("1", "Anna", "0,5"), PersonRow("2", "Ben", "1,5")};
  return {
      {"report by author",
       FormatJson(ovr::testing::AuthorReport({PersonRow("1", "Becker", "357,969")}, SumRow("1", "357,969")), german),
       "author", reportPriorities, 2},
      {"report by typist without sum",
       FormatJson(ExportedReportOf(typistRows, logs::etByTypist, ReportPeriod{}), german), "typist", reportPriorities,
       2},
      {"insights by author", FormatInsightsJson(InsightsOf(logs::etByAuthor, true), "Title", "Subtitle"), "author",
       backlogs, 2},
      {"insights by typist without backlog",
       FormatInsightsJson(InsightsOf(logs::etByTypist, false), "Title", "Subtitle"), "typist", backlogs, 0},
  };
}

TEST(JsonNames, EveryKeyIsCamelCaseAndThePrioritiesAreNamedAsTheColumns) {
  // German settings for the whole test, since the report sizes are written with a decimal comma.
  ovr::testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
  // A lowercase letter, then letters and digits only; underscores, hyphens and a capital first
  // letter fail.
  const std::regex camelCase("[a-z][a-zA-Z0-9]*");
  for (const auto& document : Documents()) {
    SCOPED_TRACE(document.name);
    std::string error;
    const auto json = ovr::testing::ReadJson(document.text, error);
    ASSERT_TRUE(json) << error;

    std::vector<std::string> keys;
    CollectKeys(*json, "", keys);
    // Guards against passing with nothing checked when a document parses to an empty value.
    EXPECT_FALSE(keys.empty());
    for (const auto& path : keys) {
      // Only the part after the last dot is matched, which for ".rows[0].name" is "name".
      EXPECT_TRUE(std::regex_match(path.substr(path.find_last_of('.') + 1), camelCase)) << path;
    }

    // Both documents describe the run alike before what is their own.
    const auto top = json->Keys();
    // Asserted first so that taking the first four keys never reads past the end.
    ASSERT_GE(top.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(top.begin(), top.begin() + 4),
              (std::vector<std::string>{"title", "subtitle", "by", "period"}));
    EXPECT_EQ((*json)["by"].text, document.by);
    // The period object must carry exactly start and end, in that order.
    EXPECT_EQ((*json)["period"].Keys(), (std::vector<std::string>{"start", "end"}));

    const auto objects = document.priorityObjects(*json);
    EXPECT_EQ(objects.size(), document.priorityObjectCount);
    // Every priority object must carry the priority keys, in the column order.
    for (const JsonValue* object : objects) EXPECT_EQ(PriorityKeysOf(*object), kPriorityNames);
  }
}

TEST(JsonNames, TheReportsLengthAndSizeCarryTheirUnit) {
  // The length "00:01:05" is 65 seconds, and the German size "0,5" must come out as the JSON
  // number 0.5.
  const auto report =
      ovr::testing::AuthorReport({ovr::testing::PersonRow("1", "Becker", "0,5", "00:01:05")}, ovr::testing::SumRow("1", "0,5"));
  std::string error;
  const auto json = ovr::testing::ReadJson(FormatJson(report, platform::RegionalSettings::GermanGermany()), error);
  ASSERT_TRUE(json) << error;
  // The row and the sum are checked alike for the types of the three fields.
  for (const JsonValue* row : {&(*json)["rows"][0], &(*json)["sum"]}) {
    EXPECT_EQ((*row)["lengthSeconds"].kind, JsonValue::Kind::Number);
    EXPECT_EQ((*row)["sizeMB"].kind, JsonValue::Kind::Number);
    EXPECT_EQ((*row)["length"].kind, JsonValue::Kind::String);
  }
  EXPECT_EQ((*json)["rows"][0]["lengthSeconds"].text, "65");
  EXPECT_EQ((*json)["rows"][0]["sizeMB"].text, "0.5");
}

}  // namespace
}  // namespace ovr::exports
