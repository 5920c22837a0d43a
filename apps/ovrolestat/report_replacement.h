// What replacing a report does to the files of its name: NAME.xml and NAME.xsl are written
// anew; NAME.html and NAME.csv are written anew when this run writes them and removed when it
// does not, so that no page or table of an older run stays beside the new report. The plan is
// made before the question, listed in it, and the removals carried out once the run succeeded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ovr::cli {

enum class FileChange { Replace, Remove };

struct PlannedChange {
  std::string path;
  FileChange change;
};

// The existing files of the report whose path without extension is `base`, and what
// replacing it does to each, in the order .xml, .xsl, .html, .csv. A directory of such a name
// is no report file and is left out.
std::vector<PlannedChange> PlanReplacement(std::string_view base, bool writesHtml, bool writesCsv);

// The lines the question lists: the heading (text 19151), then each file indented under
// "replace" or "remove" (texts 19152, 19153), each line ended by LF. Paths are made safe for
// the terminal.
std::string DescribeReplacement(const std::vector<PlannedChange>& plan);

// The page and the table of the plan, as opposed to the report and its stylesheet.
std::vector<std::string> CompanionsIn(const std::vector<PlannedChange>& plan);

// Removes the page and the table of the plan that this run did not write (`written` lists
// the paths it wrote); a file already gone counts as removed. False when one cannot be
// removed; `error` then names it and the cause (text 19156), and the others are removed all the same.
bool RemoveStaleFiles(const std::vector<PlannedChange>& plan, const std::vector<std::string>& written,
                      std::string& error);

}  // namespace ovr::cli
