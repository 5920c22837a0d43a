// The output per typist in every output of the insights.
#include "export/insights_output.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "export/insights_page_parts.h"
#include "export/insights_text.h"
#include "export/json_text.h"
#include "export/text_table.h"
#include "export/web_page.h"

namespace ovr::exports {
namespace {

using evaluation::Insights;
using evaluation::TypistOutput;

// The dash marks a missing description or per-day figure; TypistOutputDelimited compares cells
// against this exact text.
const char* const kDash = "\xE2\x80\x93";

std::string TypistLabel(const TypistOutput& typist) {
  // A typist without a description is labelled with the dash, so its row and column still have a
  // heading.
  return typist.description.empty() ? std::string(kDash) : typist.description;
}

std::string TypistLoadTitle(const Insights& insights) {
  // Only Month has its own title; any other bucket gets the per-week one, and Day never reaches
  // here through ShowsTypistLoad.
  return env::GetText(insights.bucket == evaluation::LoadBucket::Month ? env::kTextMinutesFinishedPerMonth
                                                                        : env::kTextMinutesFinishedPerWeek);
}

// The table of minutes per bucket: a row per bucket, a column per typist.
struct BucketTable {
  std::vector<std::string> headings;
  std::vector<std::vector<std::string>> rows;
};

// Buckets run down the side and typists across, with the first heading naming the bucket column.
// Seconds are shown through RoundToMinutes. A typist whose loadSeconds is shorter than
// bucketStarts shows "0" for the missing buckets instead of reading past the end.
BucketTable TypistLoadTable(const Insights& insights) {
  BucketTable table;
  table.headings = {LoadBucketHeading(insights)};
  for (const auto& typist : insights.typists) table.headings.push_back(TypistLabel(typist));
  for (std::size_t i = 0; i < insights.bucketStarts.size(); ++i) {
    std::vector<std::string> row = {BucketLabel(insights, i)};
    for (const auto& typist : insights.typists) {
      row.push_back(i < typist.loadSeconds.size() ? std::to_string(RoundToMinutes(typist.loadSeconds[i])) : "0");
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::string HtmlTable(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& rows,
                      const char* firstClass) {
  // The table is wrapped in a "wide" container.
  return "<div class=\"wide\">" + RowsPageTable(headings, rows, firstClass) + "</div>";
}

std::vector<std::vector<std::string>> OutputRows(const Insights& insights) {
  std::vector<std::vector<std::string>> rows;
  for (const auto& typist : insights.typists) {
    // Each row starts with the typist's label, followed by the four cells of TypistOutputCells, in
    // the order of insights.typists.
    std::vector<std::string> row = {TypistLabel(typist)};
    for (auto& cell : TypistOutputCells(typist)) row.push_back(std::move(cell));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

std::vector<std::string> TypistOutputHeadings() {
  std::vector<std::string> headings;
  // Five headings, in the order the label and TypistOutputCells fill a row.
  for (const std::int32_t id : {env::kTextTypistHeading, env::kTextTypistFinished, env::kTextMinutesFinished,
                                env::kTextWorkingDays, env::kTextMinutesPerWorkingDay}) {
    headings.push_back(env::GetText(id));
  }
  return headings;
}

std::vector<std::string> TypistOutputCells(const TypistOutput& typist) {
  const auto perDay = typist.SecondsPerWorkingDay();
  // Where SecondsPerWorkingDay gives no value, the last cell is the dash.
  return {std::to_string(typist.finished), std::to_string(RoundToMinutes(typist.finishedSeconds)),
          std::to_string(typist.workingDays), perDay ? std::to_string(RoundToMinutes(*perDay)) : kDash};
}

bool ShowsTypistLoad(const Insights& insights) {
  // The per-typist load needs weekly or monthly buckets, at least one bucket and at least one
  // typist; daily load is never shown per typist.
  return insights.bucket != evaluation::LoadBucket::Day && !insights.bucketStarts.empty() && !insights.typists.empty();
}

std::string TypistOutputText(const Insights& insights, std::optional<std::size_t> width) {
  TextTable table;
  table.headings = TypistOutputHeadings();
  // The first short heading reuses the full typist heading; the other four are the short forms,
  // one per value column.
  table.shortHeadings = {table.headings[0]};
  for (const std::int32_t id : {env::kTextTypistFinishedShort, env::kTextMinutesFinishedShort,
                                env::kTextWorkingDaysShort, env::kTextMinutesPerWorkingDayShort}) {
    table.shortHeadings.push_back(env::GetText(id));
  }
  table.legend = env::GetText(env::kTextTypistOutputLegend);
  table.rightAligned = {false, true, true, true, true};
  table.rows = OutputRows(insights);
  return WrappedText(env::GetText(env::kTextTypistOutputTitle), width) + "\n" + RenderTextTable(table, width) +
         WrappedText(env::GetText(env::kTextTypistOutputNote), width);
}

std::string TypistLoadText(const Insights& insights, std::optional<std::size_t> width) {
  if (!ShowsTypistLoad(insights)) return {};
  const BucketTable buckets = TypistLoadTable(insights);
  TextTable table;
  table.headings = buckets.headings;
  table.rightAligned.assign(table.headings.size(), true);
  // Every column but the first, which holds the bucket labels, is right-aligned.
  table.rightAligned[0] = false;
  table.rows = buckets.rows;
  // The leading line break separates this table from the output table printed before it.
  return "\n" + WrappedText(TypistLoadTitle(insights), width) + "\n" + RenderTextTable(table, width);
}

std::string TypistOutputSection(const Insights& insights) {
  return "<h2>" + EscapeMarkup(env::GetText(env::kTextTypistOutputTitle)) + "</h2>" +
         HtmlTable(TypistOutputHeadings(), OutputRows(insights), "text name") + "<p class=\"note\">" +
         EscapeMarkup(env::GetText(env::kTextTypistOutputNote)) + "</p>";
}

std::string TypistLoadSection(const Insights& insights) {
  if (!ShowsTypistLoad(insights)) return {};
  const BucketTable table = TypistLoadTable(insights);
  return "<h3>" + EscapeMarkup(TypistLoadTitle(insights)) + "</h3>" + HtmlTable(table.headings, table.rows, "text");
}

std::string TypistOutputDelimited(const Insights& insights, const DelimitedStyle& style) {
  // With no typists the delimited files get no block at all, not even headings, while the JSON
  // then writes an empty array.
  if (insights.typists.empty()) return {};
  std::string text = style.lineEnd + DelimitedLine(TypistOutputHeadings(), style);
  for (const auto& typist : insights.typists) {
    std::vector<std::string> fields = {GuardedName(typist.description, style)};
    // Only a dash cell becomes empty, so a missing per-day figure leaves an empty field and the
    // numbers are kept.
    for (auto& cell : TypistOutputCells(typist)) fields.push_back(cell == kDash ? std::string() : std::move(cell));
    text += DelimitedLine(fields, style);
  }
  return text;
}

std::string TypistsJson(const Insights& insights, std::size_t indent) {
  // This is the same rule as ShowsTypistLoad minus the typist count; with daily buckets or none,
  // each loadFinishedSeconds is null. Otherwise it holds raw seconds, not rounded minutes, with as
  // many entries as loadSeconds has and no padding to bucketStarts as the tables do.
  const bool perBucket = insights.bucket != evaluation::LoadBucket::Day && !insights.bucketStarts.empty();
  std::string json = "[";
  for (std::size_t i = 0; i < insights.typists.size(); ++i) {
    const TypistOutput& typist = insights.typists[i];
    std::string load = "null";
    if (perBucket) {
      load = "[";
      for (std::size_t b = 0; b < typist.loadSeconds.size(); ++b) load += (b > 0 ? ", " : "") + std::to_string(typist.loadSeconds[b]);
      load += "]";
    }
    // The typists' objects are joined with ", " inside brackets, each rendered at the given
    // indent.
    json += (i > 0 ? ", " : "") + JsonObject({{"name", JsonString(typist.description)},
                                               {"finished", std::to_string(typist.finished)},
                                               {"finishedSeconds", std::to_string(typist.finishedSeconds)},
                                               {"workingDays", std::to_string(typist.workingDays)},
                                               {"loadFinishedSeconds", load}},
                                              indent);
  }
  return json + "]";
}

}  // namespace ovr::exports
