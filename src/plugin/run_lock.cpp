// The lock of the files of one name, and the clean-up before it.
#include "plugin/run_lock.h"

#include "env/failure_causes.h"
#include "env/language.h"
#include "env/progress.h"
#include "env/text_ids.h"
#include "env/warnings.h"
#include "platform/abandoned_files.h"
#include "platform/file_system.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace ovr::plugin {
namespace {

constexpr std::string_view kLockPrefix = ".";
constexpr std::string_view kLockSuffix = ".lock";

// FNV-1a: the same for the same name in every process and every build.
std::string Fingerprint(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

// The first bytes of `text`, at most `limit`, not ending inside a character.
std::string_view CutToBytes(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// Causes that the run's own writing reports when it comes to them.
bool FolderCannotBeWritten(const std::error_code& error) {
  return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
         error == std::errc::read_only_file_system || error == std::errc::no_space_on_device ||
         error.value() == EDQUOT;
}

}  // namespace

std::string RunLockPath(const std::string& outputDirectory, const std::string& baseName) {
  const std::size_t limit = platform::LongestFileName(outputDirectory);
  const std::size_t affixes = kLockPrefix.size() + kLockSuffix.size();
  std::string name = baseName;
  if (name.size() + affixes > limit) {
    const std::string fingerprint = "~" + Fingerprint(baseName);
    const std::size_t room = limit > affixes + fingerprint.size() ? limit - affixes - fingerprint.size() : 0;
    name = std::string(CutToBytes(baseName, room)) + fingerprint;
  }
  return outputDirectory + std::string(kLockPrefix) + name + std::string(kLockSuffix);
}

platform::FileLock ClaimOutputName(const std::string& outputDirectory, const std::string& baseName,
                                   const std::string& firstFile) {
  platform::RemoveAbandonedTemporaryFiles(outputDirectory);
  const std::string path = RunLockPath(outputDirectory, baseName);
  std::error_code error;
  platform::FileLock lock = platform::FileLock::Exclusive(
      path, [&] { env::ProgressText(env::GetText(env::kTextWaitingForAnotherRun, {firstFile})); }, error);
  if (!lock.Held() && !FolderCannotBeWritten(error)) {
    env::Warn(platform::IsLockRefusal(error)
                  ? env::GetText(env::kTextLocksRefused, {outputDirectory, env::DescribeCause(error)})
                  : env::GetText(env::kTextLockUnusable, {path, env::DescribeCause(error)}));
  }
  return lock;
}

}  // namespace ovr::plugin
