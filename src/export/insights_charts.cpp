// The insights charts as SVG.
#include "export/insights_charts.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "export/insights_text.h"
#include "export/web_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ovr::exports {
namespace {

// A coordinate with one decimal, as SVG reads it whatever the locale.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The smallest of 1, 2, 5 times a power of ten that is at least `value`.
double NiceCeiling(double value) {
  if (value <= 0) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (const double step : {1.0, 2.0, 5.0, 10.0}) {
    if (value <= step * power) return step * power;
  }
  return 10 * power;
}

std::string Text(double x, double y, const std::string& anchor, const std::string& text,
                 const std::string& extra = "") {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\"" + extra + ">" +
         EscapeMarkup(text) + "</text>";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& cssClass) {
  return "<line class=\"" + cssClass + "\" x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
         "\" y2=\"" + Number(y2) + "\"/>";
}

std::string Open(double width, double height, const std::string& label) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" role=\"img\" viewBox=\"0 0 " + Number(width) + " " +
         Number(height) + "\" width=\"" + Number(width) + "\" height=\"" + Number(height) + "\" aria-label=\"" +
         EscapeMarkup(label) + "\">";
}

}  // namespace

std::string LoadChart(const evaluation::Insights& insights) {
  const std::vector<std::int32_t>& load = insights.all.load;
  const std::size_t count = load.size();
  constexpr double kLeft = 44, kTop = 12, kPlotHeight = 160, kBottom = 46;
  const double slot = std::clamp(640.0 / std::max<std::size_t>(count, 1), 8.0, 48.0);
  const double width = kLeft + slot * static_cast<double>(count) + 12;
  const double height = kTop + kPlotHeight + kBottom;
  const std::int32_t largest = count == 0 ? 0 : *std::max_element(load.begin(), load.end());
  const double top = NiceCeiling(std::max(largest, 1));
  auto yOf = [&](double value) { return kTop + kPlotHeight * (1 - value / top); };

  std::string svg = Open(width, height, LoadTitle(insights));
  // Dictations are whole: a middle line only where it falls on a whole number.
  for (const double tick : {0.0, top / 2, top}) {
    if (tick != std::floor(tick)) continue;
    svg += Line(kLeft, yOf(tick), width - 12, yOf(tick), "grid");
    svg += Text(kLeft - 6, yOf(tick) + 4, "end", std::to_string(static_cast<long long>(tick)));
  }
  // At most about fourteen labels under the bars, so that none runs into the next.
  const std::size_t labelEvery = std::max<std::size_t>(1, (count + 13) / 14);
  for (std::size_t i = 0; i < count; ++i) {
    const double x = kLeft + slot * static_cast<double>(i);
    const double barHeight = kPlotHeight * load[i] / top;
    const std::string label = BucketLabel(insights, i);
    svg += "<rect class=\"bar\" x=\"" + Number(x + slot * 0.15) + "\" y=\"" + Number(yOf(load[i])) + "\" width=\"" +
           Number(slot * 0.7) + "\" height=\"" + Number(barHeight) + "\"><title>" + EscapeMarkup(label) + ": " +
           std::to_string(load[i]) + "</title></rect>";
    if (i % labelEvery == 0) {
      const double cx = x + slot / 2;
      const double cy = kTop + kPlotHeight + 12;
      svg += Text(cx, cy, "end", BucketAxisLabel(insights, i), " transform=\"rotate(-45 " + Number(cx) + " " + Number(cy) + ")\"");
    }
  }
  return svg + "</svg>";
}

std::string TurnaroundChart(const evaluation::Insights& insights) {
  std::vector<const evaluation::PersonInsights*> rows;
  for (const auto& person : insights.persons) rows.push_back(&person);
  rows.push_back(&insights.all);
  std::int64_t largestPercentile = 0;
  std::int64_t largestMaximum = 0;
  for (const auto* row : rows) {
    largestPercentile = std::max(largestPercentile, row->turnaround.percentile90Seconds);
    largestMaximum = std::max(largestMaximum, row->turnaround.maximumSeconds);
  }
  // The axis reaches the longest turnaround, unless that lies far beyond the percentiles: then
  // it reaches twice the largest percentile, and longer turnarounds run off its end.
  const double hours = std::max<double>(largestMaximum, 60) / 3600.0;
  const double axisHours = NiceCeiling(largestPercentile > 0 ? std::min(hours, 2.0 * largestPercentile / 3600.0) : hours);

  constexpr double kNames = 170, kPlotWidth = 460, kRow = 24, kTop = 8, kAxis = 40;
  const double width = kNames + kPlotWidth + 90;
  const double height = kTop + kRow * static_cast<double>(rows.size()) + kAxis;
  auto xOf = [&](std::int64_t seconds) {
    return kNames + kPlotWidth * std::min(1.0, static_cast<double>(seconds) / 3600.0 / axisHours);
  };
  std::string svg = Open(width, height, env::GetText(env::kTextChartCaption));
  for (int tick = 0; tick <= 4; ++tick) {
    const double value = axisHours * tick / 4;
    const double x = kNames + kPlotWidth * tick / 4;
    svg += Line(x, kTop, x, height - kAxis, "grid");
    svg += Text(x, height - kAxis + 16, "middle", FormatHoursMinutes(static_cast<std::int64_t>(std::llround(value * 3600))));
  }
  svg += Text(kNames + kPlotWidth / 2, height - 6, "middle", env::GetText(env::kTextHours));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const evaluation::PersonInsights& row = *rows[i];
    const double y = kTop + kRow * static_cast<double>(i) + kRow / 2;
    const bool all = &row == &insights.all;
    const std::string label = all ? env::GetText(env::kTextAll) : PersonLabel(row);
    svg += Text(kNames - 8, y + 4, "end", label, all ? " class=\"all\"" : " class=\"name\"");
    const evaluation::TurnaroundFigures& t = row.turnaround;
    if (t.measured == 0) continue;
    const double median = xOf(t.medianSeconds);
    const double percentile = xOf(t.percentile90Seconds);
    const double maximum = xOf(t.maximumSeconds);
    // A tooltip takes no style: the name is isolated by its characters (FSI ... PDI).
    svg += "<g><title>\xE2\x81\xA8" + EscapeMarkup(label) + "\xE2\x81\xA9: " +
           FormatHoursMinutes(t.medianSeconds) + " / " + FormatHoursMinutes(t.percentile90Seconds) + " / " +
           FormatHoursMinutes(t.maximumSeconds) + "</title>";
    svg += Line(percentile, y, maximum, y, "whisker");
    svg += "<rect class=\"range\" x=\"" + Number(median) + "\" y=\"" + Number(y - 6) + "\" width=\"" +
           Number(std::max(percentile - median, 2.0)) + "\" height=\"12\"/>";
    svg += Line(median, y - 8, median, y + 8, "median");
    svg += "</g>";
    if (static_cast<double>(t.maximumSeconds) / 3600.0 > axisHours) {
      svg += Text(kNames + kPlotWidth + 6, y + 4, "start", "\xE2\x86\x92 " + FormatHoursMinutes(t.maximumSeconds));
    }
  }
  return svg + "</svg>";
}

}  // namespace ovr::exports
