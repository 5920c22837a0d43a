// Replacing a report and the files of its name.
#include "report_replacement.h"

#include "env/failure_causes.h"
#include "env/language.h"
#include "env/text_ids.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace ovr::cli {
namespace {

namespace fs = std::filesystem;

// One file of a report's name: its extension and whether it is a companion, which is written only
// when this run asks for it.
struct NameFile {
  std::string_view extension;
  bool companion;  // written only on request: the page and the table
};
// The order here is the order of the plan and of the listed lines; the two entries with
// `companion` false are replaced whenever they exist.
constexpr std::array<NameFile, 4> kFilesOfAName = {{{".xml", false}, {".xsl", false}, {".html", true}, {".csv", true}}};

// Matches by suffix alone, so any path ending in .html or .csv counts as a companion; this is how
// CompanionsIn and RemoveStaleFiles tell the page and table from the report and its stylesheet.
bool IsCompanion(std::string_view path) {
  return std::any_of(kFilesOfAName.begin(), kFilesOfAName.end(),
                     [&](const NameFile& file) { return file.companion && path.ends_with(file.extension); });
}

// Counts code points rather than bytes, so a translated word with multibyte letters still lines
// up; a text already as wide as `width` or wider comes back unchanged.
std::string Padded(const std::string& text, std::size_t width) {
  const std::size_t length = platform::CodePointCount(text);
  return text + std::string(width > length ? width - length : 0, ' ');
}

}  // namespace

std::vector<PlannedChange> PlanReplacement(std::string_view base, bool writesHtml, bool writesCsv) {
  std::vector<PlannedChange> plan;
  for (const auto& file : kFilesOfAName) {
    const std::string path = std::string(base) + std::string(file.extension);
    std::error_code error;
    // symlink_status does not follow a link, so a link of such a name is planned even when it
    // points nowhere or at a directory; an error reading the status leaves the file out as if it
    // were absent.
    const auto status = fs::symlink_status(path, error);
    if (error || !fs::exists(status) || fs::is_directory(status)) continue;
    // With writesHtml true and writesCsv false, NAME.html is replaced and NAME.csv removed;
    // NAME.xml and NAME.xsl are replaced in every case.
    const bool written = !file.companion || (file.extension == ".html" ? writesHtml : writesCsv);
    plan.push_back({path, written ? FileChange::Replace : FileChange::Remove});
  }
  return plan;
}

std::string DescribeReplacement(const std::vector<PlannedChange>& plan) {
  const std::string replace = env::GetText(env::kTextReplace);
  const std::string remove = env::GetText(env::kTextRemove);
  // Both words get the width of the longer one so the paths start in one column: with widths 7 and
  // 6, the shorter word gets one trailing blank.
  const std::size_t width = std::max(platform::CodePointCount(replace), platform::CodePointCount(remove));
  std::string text = platform::TerminalSafe(env::GetText(env::kTextFilesToReplaceOrRemove)) + "\n";
  for (const auto& change : plan) {
    text += "  " + Padded(change.change == FileChange::Replace ? replace : remove, width) + "  " +
            platform::TerminalSafe(change.path) + "\n";
  }
  return text;
}

std::vector<std::string> CompanionsIn(const std::vector<PlannedChange>& plan) {
  std::vector<std::string> companions;
  for (const auto& change : plan) {
    if (IsCompanion(change.path)) companions.push_back(change.path);
  }
  return companions;
}

bool RemoveStaleFiles(const std::vector<PlannedChange>& plan, const std::vector<std::string>& written,
                      std::string& error) {
  bool removedAll = true;
  for (const auto& change : plan) {
    // The report, the stylesheet and every companion this run wrote are left alone.
    if (!IsCompanion(change.path) || std::find(written.begin(), written.end(), change.path) != written.end()) continue;
    std::error_code cause;
    // fs::remove returns false without an error code when the file is already gone, which counts
    // as removed; only the first failure is put into `error`, and the loop still tries the rest.
    if (!fs::remove(change.path, cause) && cause) {
      if (removedAll) error = env::GetText(env::kTextCannotBeRemoved, {change.path, env::DescribeCause(cause)});
      removedAll = false;
    }
  }
  return removedAll;
}

}  // namespace ovr::cli
