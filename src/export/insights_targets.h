// The turnaround per priority class against its target and the dictations overdue now, in
// every form the insights take: the terminal's tables, the page's, the delimited files' columns
// and block, and the JSON document's members.
#pragma once

#include "evaluation/insights.h"
#include "export/json_text.h"
#include "export/report_csv.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ovr::exports {

// The name of a priority class as its report column's heading ("Urgent message").
std::string ClassLabel(evaluation::PriorityClass priorityClass);
// "4:00", "72:00"; "none" in the user's language for no target.
std::string FormatTarget(const std::optional<std::int64_t>& seconds);
// "Urgent message (target 4:00)", "Blocked (no target)": the title of class `index`.
std::string ClassTitle(const evaluation::TurnaroundTargets& targets, std::size_t index);
// "Targets: Normal priority 72:00, …, Blocked none".
std::string TargetsLine(const evaluation::TurnaroundTargets& targets);
// The whole percent of `part` in `whole` ("75 %"), 100 only when all and 0 only when none;
// "–" for a whole of 0.
std::string SharePercent(std::int32_t part, std::int32_t whole);

// The terminal: the tables per priority class with measured dictations and the share within
// target per person; the overdue list, its first kOverdueShownOnTerminal and the count of the
// rest.
inline constexpr std::size_t kOverdueShownOnTerminal = 20;
std::string TargetsText(const evaluation::Insights& insights, std::optional<std::size_t> width);
std::string OverdueText(const evaluation::Insights& insights, std::optional<std::size_t> width);

// The page: the same, the overdue list whole.
std::string TargetsPageSection(const evaluation::Insights& insights);
std::string OverduePageSection(const evaluation::Insights& insights);

// The delimited files: columns appended to the row of each person (per class: measured,
// median, 90th percentile, within target; then with target and within target overall), and
// the overdue list as a block of its own with its own heading row (none where the backlog does
// not apply).
std::vector<std::string> TargetColumnHeadings();
std::vector<std::string> TargetFields(const evaluation::Insights& insights, const evaluation::PersonInsights& person);
std::string OverdueDelimited(const evaluation::Insights& insights, const DelimitedStyle& style);

// JSON: a person's "targets" object; the document's "targetSeconds" and "overdue" members.
std::string TargetsJson(const evaluation::Insights& insights, const evaluation::PersonInsights& person,
                        std::size_t indent);
std::vector<JsonMember> TargetsDocumentJson(const evaluation::Insights& insights);

}  // namespace ovr::exports
