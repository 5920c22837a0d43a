// Warnings through the host's trace, each once per run.
#include "env/warnings.h"

#include "env/failure_causes.h"
#include "env/host_actions.h"
#include "env/language.h"
#include "env/startup_values.h"
#include "env/text_ids.h"
#include "ovpi/action_names.h"

#include <mutex>
#include <set>
#include <string>

namespace ovr::env {
namespace {

struct GivenWarnings {
  std::mutex mutex;
  std::set<std::string, std::less<>> texts;
};

GivenWarnings& Given() {
  // Built on first use, so Warn works whenever it is first called.
  static GivenWarnings given;
  return given;
}

}  // namespace

void Warn(std::string_view text) {
  {
    GivenWarnings& given = Given();
    const std::lock_guard lock(given.mutex);
    // emplace reports false when the text is already in the set, so a repeat returns here. The
    // lock ends with this block, so the host trace is written without holding the mutex.
    if (!given.texts.emplace(text).second) return;
  }
  // Any std::exception from building the line or writing the trace is swallowed. The text is
  // already recorded, so a warning that failed to send is not tried again until ForgetWarnings.
  try {
    WriteHostTrace(Startup().plugIn, std::string(ovpi::kWarningTracePrefix) + std::string(text));
  } catch (const std::exception&) {
    // A warning must not end the run it warns about.
  }
}

void WarnUnreadableFile(std::string_view path, const std::error_code& error) {
  Warn(GetText(kTextFileUnreadable, {std::string(path), DescribeCause(error)}));
}

void WarnUnreadableDirectory(std::string_view path, const std::error_code& error) {
  Warn(GetText(kTextDirectoryUnreadable, {std::string(path), DescribeCause(error)}));
}

void WarnUnwritableSettings(std::string_view path, const std::error_code& error) {
  Warn(GetText(kTextSettingsUnwritable, {std::string(path), DescribeCause(error)}));
}

void ForgetWarnings() {
  GivenWarnings& given = Given();
  const std::lock_guard lock(given.mutex);
  given.texts.clear();
}

}  // namespace ovr::env
