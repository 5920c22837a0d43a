// This period against the one before, in every output of the insights.
#include "export/insights_comparison.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "export/insights_page_parts.h"
#include "export/insights_text.h"
#include "export/json_text.h"
#include "export/text_table.h"
#include "export/web_page.h"

#include <algorithm>
#include <cmath>

namespace ovr::exports {
namespace {

using evaluation::PeriodComparison;
using evaluation::SummaryFigure;
using evaluation::SummaryUnit;

// The en dash stands for a figure that cannot be shown, both in a value cell and in the change
// column.
const char* const kDash = "\xE2\x80\x93";

using Value = std::optional<std::int64_t>;

Value Current(const SummaryFigure& figure, const PeriodComparison& comparison) {
  return figure.valueOf(comparison.current);
}

// With noData the compared period has no figures, so every previous value is missing whatever
// valueOf would give; that turns each change into a dash and each JSON "previous" into null.
Value Previous(const SummaryFigure& figure, const PeriodComparison& comparison) {
  return comparison.noData ? std::nullopt : figure.valueOf(comparison.previous);
}

// Only Duration and Share have formats of their own; a Count falls through the switch to its plain
// number.
std::string Shown(const SummaryFigure& figure, const Value& value) {
  if (!value) return kDash;
  switch (figure.unit) {
    case SummaryUnit::Duration: return FormatHoursMinutes(*value);
    case SummaryUnit::Share: return FormatShare(*value);
    case SummaryUnit::Count: break;
  }
  return std::to_string(*value);
}

// Only a positive value gets a "+"; zero stays bare, and a negative value keeps the sign its shown
// text already carries, as in "-1:05".
std::string WithSign(std::int64_t rounded, const std::string& shown) { return rounded > 0 ? "+" + shown : shown; }

// "+3", "-2", "0"; "+0:15", "-1:05", "0:00"; "+3 pts", "-1 pts".
std::string SignedDifference(const SummaryFigure& figure, std::int64_t difference) {
  switch (figure.unit) {
    // The sign is decided on the value RoundToMinutes gives, not on the raw seconds, so it goes
    // with the minutes that are shown.
    case SummaryUnit::Duration: return WithSign(RoundToMinutes(difference), FormatHoursMinutes(difference));
    case SummaryUnit::Share: {
      // A share's difference becomes whole percentage points first, and that same number is both
      // signed and shown.
      const std::int64_t points = WholePercents(difference);
      return WithSign(points, env::GetText(env::kTextPercentagePoints, {std::to_string(points)}));
    }
    case SummaryUnit::Count: break;
  }
  return WithSign(difference, std::to_string(difference));
}

// The change as people read it: the signed difference, and for a count the percent of the
// compared figure where that is not zero.
std::string Change(const SummaryFigure& figure, const Value& current, const Value& previous) {
  // If either side is missing, from the figure itself or from noData, there is no difference to
  // show.
  if (!current || !previous) return kDash;
  const std::int64_t difference = *current - *previous;
  std::string change = SignedDifference(figure, difference);
  // The percent is skipped where the compared count is 0, since it would divide by zero. Example:
  // 12 against 8 gives 4 and 100 × 4 / 8 = 50, so "+4 (+50 %)"; 6 against 8 gives "-2 (-25 %)",
  // with the minus coming from std::to_string.
  if (figure.unit == SummaryUnit::Count && *previous != 0) {
    const auto percent = std::llround(100.0 * static_cast<double>(difference) / static_cast<double>(*previous));
    change += std::string(" (") + (percent > 0 ? "+" : "") + std::to_string(percent) + " %)";
  }
  return change;
}

// A cell of the delimited block: durations as h:mm, nothing where the figure is missing.
std::string Field(const SummaryFigure& figure, const Value& value) {
  // A missing figure leaves the cell empty instead of holding the dash the readable table uses.
  if (!value) return {};
  switch (figure.unit) {
    case SummaryUnit::Duration: return FormatHoursMinutes(*value);
    // Shares go out as whole percents, with no sign and no unit.
    case SummaryUnit::Share: return std::to_string(WholePercents(*value));
    case SummaryUnit::Count: break;
  }
  return std::to_string(*value);
}

// A share as a fraction of 1 ("0.875", "1", "0"), anything else as its whole number.
std::string JsonValue(const SummaryFigure& figure, const Value& value) {
  if (!value) return "null";
  // A share is held with 10000 as the whole, so 10000 prints "1" and 0 prints "0"; shares outside
  // 1..9999 print as their whole quotient by 10000, and other units print unchanged.
  if (figure.unit != SummaryUnit::Share || *value <= 0 || *value >= 10000) {
    return std::to_string(figure.unit == SummaryUnit::Share ? *value / 10000 : *value);
  }
  // For 8750 this gives "18750", then "8750", which is trimmed to "875" and printed as "0.875"; 50
  // gives "0050", then "005", then "0.005". The value lies in 1..9999, so a non-zero digit always
  // ends the trim before the string empties.
  std::string digits = std::to_string(10000 + *value).substr(1);  // four digits, leading zeros kept
  while (digits.back() == '0') digits.pop_back();
  return "0." + digits;
}


}  // namespace

std::string ComparisonTitle(const PeriodComparison& comparison) {
  // A comparison with the same period a year earlier and one with the period just before use
  // different texts; both are filled with previousLabel.
  const std::int32_t id = comparison.compareWith == evaluation::CompareWith::Year ? env::kTextComparedWithYear
                                                                                   : env::kTextComparedWithPrevious;
  return env::GetText(id, {comparison.previousLabel});
}

std::vector<std::string> ComparisonHeadings() {
  return {env::GetText(env::kTextComparisonFigure), env::GetText(env::kTextComparisonThisPeriod),
          env::GetText(env::kTextComparisonPeriodBefore), env::GetText(env::kTextComparisonChange)};
}

std::vector<std::vector<std::string>> ComparisonRows(const PeriodComparison& comparison) {
  std::vector<std::vector<std::string>> rows;
  for (const SummaryFigure& figure : evaluation::kSummaryFigures) {
    const Value current = Current(figure, comparison);
    const Value previous = Previous(figure, comparison);
    // With noData the compared cell names that state instead of showing the dash Shown would give
    // for the missing value.
    rows.push_back({env::GetText(figure.textId), Shown(figure, current),
                    comparison.noData ? env::GetText(env::kTextNoData) : Shown(figure, previous),
                    Change(figure, current, previous)});
  }
  return rows;
}

std::string ComparisonText(const evaluation::Insights& insights, std::optional<std::size_t> width) {
  if (!insights.comparison) return {};
  TextTable table;
  table.headings = ComparisonHeadings();
  // There is one flag per heading: the figure names align left and the three value columns align
  // right.
  table.rightAligned = {false, true, true, true};
  table.rows = ComparisonRows(*insights.comparison);
  std::string text = WrappedText(ComparisonTitle(*insights.comparison), width) + "\n" + RenderTextTable(table, width);
  // The note about missing data follows the table only when the compared period has none.
  if (insights.comparison->noData) text += WrappedText(env::GetText(env::kTextNoDataNote), width);
  return text + "\n";
}

std::string ComparisonSection(const evaluation::Insights& insights) {
  if (!insights.comparison) return {};
  std::string html = "<h2>" + EscapeMarkup(ComparisonTitle(*insights.comparison)) + "</h2>" +
                     RowsPageTable(ComparisonHeadings(), ComparisonRows(*insights.comparison), kTextClass);
  if (insights.comparison->noData) html += PageParagraph(env::GetText(env::kTextNoDataNote), "note");
  return html;
}

std::string ComparisonDelimited(const evaluation::Insights& insights, const DelimitedStyle& style) {
  if (!insights.comparison) return {};
  const PeriodComparison& comparison = *insights.comparison;
  std::vector<std::string> headings = ComparisonHeadings();
  // Index 2 is the compared period's heading in ComparisonHeadings' order; the delimited block has
  // no title line, so the period's label goes there.
  headings[2] += ": " + comparison.previousLabel;
  // The block begins with a bare line end, which leaves an empty line between it and the rows
  // before.
  std::string text = style.lineEnd + DelimitedLine(headings, style);
  for (const SummaryFigure& figure : evaluation::kSummaryFigures) {
    const Value current = Current(figure, comparison);
    const Value previous = Previous(figure, comparison);
    // The change is the plain difference through Field, without the "+" and the percent the
    // readable table adds; it is empty where either side is missing.
    const std::string change = current && previous ? Field(figure, *current - *previous) : std::string();
    text += DelimitedLine({env::GetText(figure.textId), Field(figure, current),
                           comparison.noData ? env::GetText(env::kTextNoData) : Field(figure, previous), change},
                          style);
  }
  return text;
}

std::string ComparisonJson(const evaluation::Insights& insights, std::size_t indent) {
  // Without a comparison the member's value is JSON null.
  if (!insights.comparison) return "null";
  const PeriodComparison& comparison = *insights.comparison;
  std::vector<JsonMember> members = {{"compareWith", JsonString(evaluation::CompareWithName(comparison.compareWith))},
                                     {"previousFrom", JsonDateTime(comparison.previousFrom)},
                                     {"previousTo", JsonDateTime(comparison.previousTo)},
                                     {"noData", comparison.noData ? "true" : "false"}};
  for (const SummaryFigure& figure : evaluation::kSummaryFigures) {
    // Each figure becomes a member named by its jsonName, holding current and previous through
    // JsonValue: counts and durations as whole numbers, shares as fractions of 1.
    members.push_back({figure.jsonName, JsonInlineObject({{"current", JsonValue(figure, Current(figure, comparison))},
                                                          {"previous", JsonValue(figure, Previous(figure, comparison))}})});
  }
  return JsonObject(members, indent);
}

}  // namespace ovr::exports
