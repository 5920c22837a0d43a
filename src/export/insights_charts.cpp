// The insights charts as SVG, and their axes' arithmetic.
#include "export/insights_charts.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "export/insights_text.h"
#include "export/text_table.h"
#include "export/web_page.h"
#include "platform/display_width.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace ovr::exports {
namespace {

// The charts' type is 11 pixels high (the stylesheet's `svg.chart`); its widest digit takes 7.
constexpr double kColumnWidth = 7.5;
// The least room between two labels side by side.
constexpr double kLabelGap = 6;
constexpr std::int64_t kMinute = 60, kHour = 3600, kDay = 86400;

// A coordinate with one decimal, as SVG reads it whatever the locale.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

bool Reaches(std::int64_t largest, std::int64_t step) { return (largest + step - 1) / step <= kMostAxisSteps; }

ChartAxis AxisOf(std::int64_t largest, std::int64_t step) { return {step, (largest + step - 1) / step * step}; }

// The first of 1, 2, 2.5 and 5 times `unit` times a power of ten that is whole and reaches
// `largest`.
ChartAxis DecadeAxis(std::int64_t largest, std::int64_t unit) {
  for (std::int64_t power = unit;; power *= 10) {
    for (const std::int64_t tenths : {10, 20, 25, 50}) {
      if (tenths * power % 10 != 0) continue;
      if (Reaches(largest, tenths * power / 10)) return AxisOf(largest, tenths * power / 10);
    }
  }
}

std::string Text(double x, double y, const std::string& anchor, const std::string& text,
                 const std::string& extra = "", const std::string& title = "") {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\"" + extra + ">" +
         (title.empty() ? "" : "<title>" + EscapeMarkup(title) + "</title>") + EscapeMarkup(text) + "</text>";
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

// A label under the load's bars: the bucket, and the year on a second line.
struct AxisLabel {
  std::size_t bucket = 0;
  std::string text;
  std::string year;  // empty where it is the previous label's
};

std::string YearOf(const platform::OleDate& date) { return std::to_string(date.Parts().year); }

// The widest label under the load's bars, a year included.
double WidestAxisLabel(const evaluation::Insights& insights) {
  double widest = 0;
  for (std::size_t i = 0; i < insights.bucketStarts.size(); ++i) {
    widest = std::max({widest, LabelWidth(BucketAxisLabel(insights, i)), LabelWidth(YearOf(insights.bucketStarts[i]))});
  }
  return widest;
}

// The labels under every `every`th of the load's bars, from the first.
std::vector<AxisLabel> LoadAxisLabels(const evaluation::Insights& insights, std::size_t every) {
  std::vector<AxisLabel> labels;
  for (std::size_t i = 0; i < insights.bucketStarts.size(); i += every) {
    std::string year = YearOf(insights.bucketStarts[i]);
    if (!labels.empty() && year == YearOf(insights.bucketStarts[labels.back().bucket])) year.clear();
    labels.push_back({i, BucketAxisLabel(insights, i), std::move(year)});
  }
  return labels;
}

// Where a duration stands on the turnaround's axis; one beyond its end stands at the end.
struct DurationScale {
  double left = 0;
  double width = 0;
  std::int64_t end = 1;

  double X(std::int64_t seconds) const {
    return left + width * std::min(1.0, static_cast<double>(seconds) / static_cast<double>(end));
  }
};

const char* const kArrow = "\xE2\x86\x92 ";

// The widest "→ h:mm" written after the axis for a longest turnaround beyond its end; 0 for none.
double WidestOffAxis(const std::vector<const evaluation::PersonInsights*>& rows, std::int64_t axisEnd) {
  double widest = 0;
  for (const auto* row : rows) {
    const evaluation::TurnaroundFigures& t = row->turnaround;
    if (t.measured > 0 && t.maximumSeconds > axisEnd) {
      widest = std::max(widest, 6 + LabelWidth(kArrow + FormatHoursMinutes(t.maximumSeconds)));
    }
  }
  return widest;
}

// A person's bar from the median to the 90th percentile, the line on to the longest and the
// mark at the median, with the name and figures as tooltip; the longest written after the axis
// where it runs off. Nothing without a measured turnaround.
std::string TurnaroundMarks(const std::string& label, const evaluation::TurnaroundFigures& t, double y,
                            const DurationScale& scale) {
  if (t.measured == 0) return {};
  const double median = scale.X(t.medianSeconds);
  const double percentile = scale.X(t.percentile90Seconds);
  const double maximum = scale.X(t.maximumSeconds);
  // A tooltip takes no style: the name is isolated by its characters (FSI ... PDI).
  std::string svg = "<g><title>\xE2\x81\xA8" + EscapeMarkup(label) + "\xE2\x81\xA9: " +
                    FormatHoursMinutes(t.medianSeconds) + " / " + FormatHoursMinutes(t.percentile90Seconds) + " / " +
                    FormatHoursMinutes(t.maximumSeconds) + "</title>";
  svg += Line(percentile, y, maximum, y, "whisker");
  svg += "<rect class=\"range\" x=\"" + Number(median) + "\" y=\"" + Number(y - 6) + "\" width=\"" +
         Number(std::max(percentile - median, 2.0)) + "\" height=\"12\"/>";
  svg += Line(median, y - 8, median, y + 8, "median");
  svg += "</g>";
  if (t.maximumSeconds > scale.end) {
    svg += Text(scale.left + scale.width + 6, y + 4, "start", kArrow + FormatHoursMinutes(t.maximumSeconds));
  }
  return svg;
}

}  // namespace

ChartAxis CountAxis(std::int64_t largest) { return largest <= 0 ? ChartAxis{} : DecadeAxis(largest, 1); }

ChartAxis DurationAxis(std::int64_t longest) {
  static constexpr std::int64_t kClockSteps[] = {kMinute,      2 * kMinute, 5 * kMinute, 10 * kMinute,
                                                 15 * kMinute, 30 * kMinute, kHour,      2 * kHour,
                                                 3 * kHour,    4 * kHour,    6 * kHour,  12 * kHour};
  longest = std::max(longest, kMinute);
  for (const std::int64_t step : kClockSteps) {
    if (Reaches(longest, step)) return AxisOf(longest, step);
  }
  return DecadeAxis(longest, kDay);
}

double LabelWidth(std::string_view text) { return kColumnWidth * static_cast<double>(platform::DisplayWidth(text)); }

std::size_t LabelEvery(double slot, double widest) {
  if (slot <= 0) return 1;
  return std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil((widest + kLabelGap) / slot)));
}

std::string LoadChart(const evaluation::Insights& insights) {
  const std::vector<std::int32_t>& load = insights.all.load;
  const std::size_t count = load.size();
  constexpr double kTop = 12, kPlotHeight = 160, kBottom = 36;
  const double slot = std::clamp(640.0 / static_cast<double>(std::max<std::size_t>(count, 1)), 8.0, 48.0);
  const std::int32_t largest = count == 0 ? 0 : *std::max_element(load.begin(), load.end());
  const ChartAxis axis = CountAxis(largest);
  const double widest = WidestAxisLabel(insights);
  // Room for the counts on the left, and for half the first label under the first bar.
  const double left = std::max(LabelWidth(std::to_string(axis.maximum)) + 14, widest / 2 + 4 - slot / 2);
  const double plotRight = left + slot * static_cast<double>(count);
  const double width = std::max(plotRight + 12, plotRight - slot / 2 + widest / 2 + 4);
  const double height = kTop + kPlotHeight + kBottom;
  auto yOf = [&](double value) { return kTop + kPlotHeight * (1 - value / static_cast<double>(axis.maximum)); };

  std::string svg = Open(width, height, LoadTitle(insights));
  for (std::int64_t tick = 0; tick <= axis.maximum; tick += axis.step) {
    svg += Line(left, yOf(static_cast<double>(tick)), plotRight, yOf(static_cast<double>(tick)), "grid");
    svg += Text(left - 6, yOf(static_cast<double>(tick)) + 4, "end", std::to_string(tick));
  }
  for (std::size_t i = 0; i < count; ++i) {
    const double x = left + slot * static_cast<double>(i);
    svg += "<rect class=\"bar\" x=\"" + Number(x + slot * 0.15) + "\" y=\"" + Number(yOf(load[i])) + "\" width=\"" +
           Number(slot * 0.7) + "\" height=\"" + Number(yOf(0) - yOf(load[i])) + "\"><title>" +
           EscapeMarkup(BucketLabel(insights, i)) + ": " + std::to_string(load[i]) + "</title></rect>";
  }
  for (const AxisLabel& label : LoadAxisLabels(insights, LabelEvery(slot, widest))) {
    const double x = left + slot * (static_cast<double>(label.bucket) + 0.5);
    svg += Text(x, kTop + kPlotHeight + 15, "middle", label.text);
    if (!label.year.empty()) svg += Text(x, kTop + kPlotHeight + 29, "middle", label.year);
  }
  return svg + "</svg>";
}

std::string TurnaroundChart(const evaluation::Insights& insights) {
  std::vector<const evaluation::PersonInsights*> rows;
  for (const auto& person : insights.persons) rows.push_back(&person);
  rows.push_back(&insights.all);
  std::int64_t largestPercentile = 0;
  std::int64_t largestMaximum = 0;
  double widestName = 0;
  auto nameOf = [&](const evaluation::PersonInsights& row) {
    return &row == &insights.all ? env::GetText(env::kTextAll) : PersonLabel(row);
  };
  for (const auto* row : rows) {
    largestPercentile = std::max(largestPercentile, row->turnaround.percentile90Seconds);
    largestMaximum = std::max(largestMaximum, row->turnaround.maximumSeconds);
    widestName = std::max(widestName, LabelWidth(nameOf(*row)));
  }
  // The axis reaches the longest turnaround, unless that lies far beyond the percentiles: then
  // it reaches twice the largest percentile, and longer turnarounds run off its end.
  const ChartAxis axis =
      DurationAxis(largestPercentile > 0 ? std::min(largestMaximum, 2 * largestPercentile) : largestMaximum);

  // Names take what they need, up to a column of 200; a longer one is cut.
  constexpr double kMostNameWidth = 200, kRow = 24, kTop = 8, kAxis = 40;
  const double nameWidth = std::min(widestName, kMostNameWidth);
  const DurationScale scale{nameWidth + 16, 460, axis.maximum};
  const double right = std::max(LabelWidth(FormatHoursMinutes(axis.maximum)) / 2, WidestOffAxis(rows, axis.maximum)) + 8;
  const double width = scale.left + scale.width + right;
  const double height = kTop + kRow * static_cast<double>(rows.size()) + kAxis;
  std::string svg = Open(width, height, env::GetText(env::kTextChartCaption));
  for (std::int64_t tick = 0; tick <= axis.maximum; tick += axis.step) {
    svg += Line(scale.X(tick), kTop, scale.X(tick), height - kAxis, "grid");
    svg += Text(scale.X(tick), height - kAxis + 16, "middle", FormatHoursMinutes(tick));
  }
  svg += Text(scale.left + scale.width / 2, height - 6, "middle", env::GetText(env::kTextHours));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double y = kTop + kRow * static_cast<double>(i) + kRow / 2;
    const std::string label = nameOf(*rows[i]);
    const bool cut = LabelWidth(label) > nameWidth;
    svg += Text(scale.left - 8, y + 4, "end",
                cut ? CutToColumns(label, static_cast<std::size_t>(nameWidth / kColumnWidth)) : label,
                rows[i] == &insights.all ? " class=\"all\"" : " class=\"name\"", cut ? label : "");
    svg += TurnaroundMarks(label, rows[i]->turnaround, y, scale);
  }
  return svg + "</svg>";
}

}  // namespace ovr::exports
