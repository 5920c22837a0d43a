// The checks every run makes before it searches.
#include "plugin/run_checks.h"

#include "env/failure_causes.h"
#include "env/file_helpers.h"
#include "env/language.h"
#include "env/progress.h"
#include "env/text_ids.h"
#include "evaluation/xml_report.h"
#include "platform/file_system.h"

#include <algorithm>
#include <utility>

namespace ovr::plugin {
namespace {

// Why a directory that is there cannot be read (listed, or reached at all); no value when it
// can be read or is simply not there.
std::optional<std::string> WhyUnreadable(const std::string& directory) {
  std::error_code error;
  if (!platform::GetFileAttributes(directory, error)) {
    if (error == std::errc::permission_denied) return env::DescribeCause(error);
    return std::nullopt;
  }
  if (!platform::ListDirectory(directory, "*", error)) return env::DescribeCause(error);
  return std::nullopt;
}

}  // namespace

ProgressClearGuard::~ProgressClearGuard() {
  if (!armed_) return;
  try {
    env::ProgressClear();
  } catch (...) {
    // The error on its way out says more than a host that cannot clear its display.
  }
}

void ProgressClearGuard::Start() {
  env::ProgressInit(0, 1, 0, "Initialize...");
  armed_ = true;
}

void ProgressClearGuard::Clear() {
  if (!std::exchange(armed_, false)) return;
  env::ProgressClear();
}

std::optional<std::string> PeriodRefusal(const EvaluationPeriod& period) {
  if (period.start > period.end) return env::GetText(env::kTextPeriodInverted);
  return std::nullopt;
}

std::optional<std::string> NameRefusal(const std::string& name, const std::string& baseName,
                                       const RunDirectories& directories) {
  // A name such as "reports\" would give the hidden files ".xml" and ".xsl".
  if (baseName.empty()) return env::GetText(env::kTextNoFileName, {name});
  if (const auto character = evaluation::FirstCharacterTheLinkCannotCarry(baseName + ".xsl")) {
    return env::GetText(env::kTextNameHasBadCharacter, {baseName, *character});
  }
  const std::size_t longest = std::max<std::size_t>(directories.longestExtension.size(), 4);
  const std::size_t limit = platform::LongestFileName(directories.output);
  if (baseName.size() + longest > limit) {
    return env::GetText(env::kTextReportNameTooLong, {baseName, std::to_string(limit - std::min(limit, longest))});
  }
  return std::nullopt;
}

std::optional<std::string> LogRootRefusal(const std::string& logRoot) {
  if (const auto unreadable = WhyUnreadable(logRoot)) {
    return env::GetText(env::kTextLogRootUnreadable, {logRoot, *unreadable});
  }
  if (!env::DirExists(logRoot)) return env::GetText(env::kTextDirectoryNotFound, {logRoot});
  return std::nullopt;
}

}  // namespace ovr::plugin
