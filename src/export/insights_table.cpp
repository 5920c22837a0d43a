// The insights as text tables.
#include "export/insights_table.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "export/insights_comparison.h"
#include "export/insights_output.h"
#include "export/insights_targets.h"
#include "export/insights_text.h"
#include "export/text_table.h"
#include "platform/date_time_text.h"
#include "platform/text.h"

#include <algorithm>
#include <functional>

namespace ovr::exports {
namespace {

using evaluation::Insights;
using evaluation::PersonInsights;

// In the order of the turnaround's headings.
constexpr std::int32_t kTurnaroundShortHeadings[] = {
    env::kTextMeasuredShort, env::kTextMedianShort,          env::kTextPercentile90Short, env::kTextLongestShort,
    env::kTextNoDateShort,   env::kTextImplausibleDateShort, env::kTextInconsistentShort,
};
// One bar segment; a bar of n blocks is this byte sequence repeated n times.
const char* const kBlock = "\xE2\x96\x88";
// The bar width used when the output width is unlimited, and the upper cap otherwise.
constexpr std::size_t kWidestBar = 30;

// The short headings start with the name heading and then follow kTurnaroundShortHeadings. That
// gives one per column of TurnaroundHeadings plus the name column.
std::string Turnaround(const Insights& insights, std::optional<std::size_t> width) {
  TextTable table = PersonTextTable(insights, TurnaroundHeadings(), TurnaroundCells);
  table.shortHeadings = {env::GetText(env::kTextNameHeading)};
  for (const std::int32_t id : kTurnaroundShortHeadings) table.shortHeadings.push_back(env::GetText(id));
  table.legend = env::GetText(env::kTextTurnaroundLegend);
  return WrappedText(env::GetText(env::kTextTurnaroundTitle), width) + "\n" + RenderTextTable(table, width);
}

std::string Backlog(const Insights& insights, std::optional<std::size_t> width) {
  if (!insights.backlogApplies) return WrappedText(env::GetText(env::kTextNoBacklog), width);
  const TextTable table = PersonTextTable(insights, BacklogHeadings(), BacklogCells);
  const std::string moment = platform::FormatShortDateTime(insights.backlogMoment);
  return WrappedText(env::GetText(env::kTextBacklogAsOf, {moment}), width) + "\n" + RenderTextTable(table, width) +
         WrappedText(env::GetText(env::kTextPriorityLegend), width);
}

// The bar scales count against largest by integer division and rounds down, but any positive count
// gets at least one block. With barWidth 30 and largest 20, a count of 7 gives 7*30/20 = 10
// blocks. With largest 100, a count of 1 gives 0, which is raised to 1.
std::string Bar(std::int32_t count, std::int32_t largest, std::size_t barWidth) {
  if (largest <= 0 || count <= 0) return {};
  const auto blocks = std::max<std::size_t>(1, static_cast<std::size_t>(count) * barWidth / static_cast<std::size_t>(largest));
  std::string bar;
  for (std::size_t i = 0; i < blocks; ++i) bar += kBlock;
  return bar;
}

std::string Load(const Insights& insights, std::optional<std::size_t> width) {
  // Builds the load table with or without a column per person, and with a bar column when barWidth
  // > 0. Bars scale only to the all column, whose largest bucket gives the full width.
  auto build = [&](bool withPersons, std::size_t barWidth) {
    TextTable table;
    table.headings = {LoadBucketHeading(insights), env::GetText(env::kTextAll)};
    if (withPersons) {
      for (const auto& person : insights.persons) table.headings.push_back(PersonLabel(person));
    }
    table.rightAligned.assign(table.headings.size(), true);
    table.rightAligned[0] = false;
    const auto& load = insights.all.load;
    const std::int32_t largest = load.empty() ? 0 : *std::max_element(load.begin(), load.end());
    // Without a dictation in any bucket no bar is drawn: an empty column would still take room.
    if (largest <= 0) barWidth = 0;
    // The bar column has an empty heading and is left-aligned so the blocks grow rightwards from
    // the numbers.
    if (barWidth > 0) {
      table.headings.push_back("");
      table.rightAligned.push_back(false);
    }
    auto add = [&](const std::string& label, const std::function<std::int32_t(const PersonInsights&)>& count,
                   bool withBar) {
      std::vector<std::string> row = {label, std::to_string(count(insights.all))};
      if (withPersons) {
        for (const auto& person : insights.persons) row.push_back(std::to_string(count(person)));
      }
      // The elsewhere row gets an empty bar cell so that every row stays as long as the headings.
      if (barWidth > 0) row.push_back(withBar ? Bar(count(insights.all), largest, barWidth) : std::string());
      table.rows.push_back(std::move(row));
    };
    for (std::size_t i = 0; i < insights.bucketStarts.size(); ++i) {
      add(BucketLabel(insights, i), [i](const PersonInsights& person) { return person.load[i]; }, true);
    }
    add(env::GetText(env::kTextElsewhere), [](const PersonInsights& person) { return person.beganElsewhere; }, false);
    // Marks the last row, the elsewhere row, as the summary.
    table.summaryRows = 1;
    return table;
  };
  // The widest table that fits: every person's column with bars, else without them, else
  // the bars alone (and a line that says where the persons' columns are).
  const std::size_t limit = width.value_or(SIZE_MAX);
  // Room for bars is whatever the width leaves beside the table plus 2 spacing columns, clamped at
  // 0. With a limit of 80 and a table width of 50, the room is 28. An unlimited width always
  // allows kWidestBar.
  auto barRoom = [&](const TextTable& table) {
    return limit == SIZE_MAX ? kWidestBar : limit - std::min(limit, TextTableWidth(table) + 2);
  };
  constexpr std::size_t kNarrowestBar = 5;
  // First try every person's column without bars. If that is too wide, drop the persons, which
  // counts as leaving something out only if there were persons.
  TextTable table = build(true, 0);
  bool personsLeftOut = false;
  if (TextTableWidth(table) > limit) {
    table = build(false, 0);
    personsLeftOut = !insights.persons.empty();
  }
  // Bars are added only if at least kNarrowestBar columns remain beside the barless table chosen
  // above. The table is then rebuilt with the same person choice and bars capped at kWidestBar:
  // with a limit of 100 and a table width of 40, the room is 58 and the bars get 30.
  if (const std::size_t room = barRoom(table); room >= kNarrowestBar) {
    table = build(!personsLeftOut, std::min(room, kWidestBar));
  }
  return WrappedText(LoadTitle(insights), width) + "\n" + RenderTextTable(table, width) +
         (personsLeftOut ? WrappedText(env::GetText(env::kTextPersonColumnsLeftOut), width) : std::string()) +
         WrappedText(env::GetText(env::kTextElsewhereNote), width);
}

}  // namespace

// The name column is left-aligned and every number column right-aligned. Persons come first in
// insights.persons order, and the all row is appended last and marked as the single summary row.
TextTable PersonTextTable(const Insights& insights, const std::vector<std::string>& numberHeadings,
                          const std::function<std::vector<std::string>(const PersonInsights&)>& cells) {
  TextTable table;
  table.headings = {env::GetText(env::kTextNameHeading)};
  table.headings.insert(table.headings.end(), numberHeadings.begin(), numberHeadings.end());
  table.rightAligned.assign(table.headings.size(), true);
  table.rightAligned[0] = false;
  auto add = [&](const std::string& name, const PersonInsights& person) {
    std::vector<std::string> row = {name};
    for (auto& cell : cells(person)) row.push_back(std::move(cell));
    table.rows.push_back(std::move(row));
  };
  for (const auto& person : insights.persons) add(PersonLabel(person), person);
  add(env::GetText(env::kTextAll), insights.all);
  table.summaryRows = 1;
  return table;
}

// Each section ends with a blank line, except the load and the typist load, which are joined
// directly at the end. The subtitle line carries the count of all dictations.
std::string FormatInsightsTable(const Insights& insights, const std::string& title, const std::string& subTitle,
                                std::optional<std::size_t> width) {
  std::string text = WrappedText(title, width) +
                     WrappedText(subTitle + " \xC2\xB7 " + env::GetText(env::kTextDictations) + ": " +
                                     std::to_string(insights.all.dictations),
                                 width) +
                     "\n";
  text += ComparisonText(insights, width);
  text += Turnaround(insights, width) + WrappedText(env::GetText(env::kTextTurnaroundNote), width) + "\n";
  text += TargetsText(insights, width) + "\n";
  text += Backlog(insights, width) + "\n";
  text += OverdueText(insights, width) + "\n";
  text += TypistOutputText(insights, width) + "\n";
  return text + Load(insights, width) + TypistLoadText(insights, width);
}

}  // namespace ovr::exports
