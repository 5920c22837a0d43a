// The earliest day directory of the logs.
#include "logs/first_log_day.h"

#include "env/file_helpers.h"
#include "platform/file_system.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace ovr::logs {
namespace {

// Whether the entry is a directory: a link only when it leads to one, so that a link to nowhere
// or a FIFO of a day's name makes no first day. A failure only for a lost share.
bool IsDirectory(const std::string& directory, const platform::DirectoryEntry& entry,
                 std::optional<SearchFailure>& failure) {
  if (entry.type != platform::EntryType::Unknown) return entry.type == platform::EntryType::Directory;
  std::error_code error;
  const std::string path = directory + entry.name;
  const auto attributes = platform::GetFileAttributes(path, error);
  if (!attributes && IsLostShareError(error)) failure = SearchFailure{SearchFailure::Cause::RequestFailed, path, error};
  return attributes && (*attributes & platform::kAttributeDirectory) != 0;
}

// The numbers of the directories in `entries` whose names are `digits` digits from `least` to
// `most`, smallest first.
std::vector<int> NumberedEntries(const std::string& directory, const std::vector<platform::DirectoryEntry>& entries,
                                 std::size_t digits, int least, int most, std::optional<SearchFailure>& failure) {
  std::vector<int> numbers;
  for (const auto& entry : entries) {
    if (entry.name.size() != digits) continue;
    if (!std::all_of(entry.name.begin(), entry.name.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) continue;
    const int number = std::stoi(entry.name);
    if (number < least || number > most || !IsDirectory(directory, entry, failure)) continue;
    numbers.push_back(number);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string TwoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

// The numbered subdirectories of `directory`; a failure only for a lost share.
std::vector<int> ListNumbers(const std::string& directory, std::size_t digits, int least, int most,
                             std::optional<SearchFailure>& failure) {
  std::error_code error;
  const auto entries = platform::ListDirectory(directory, "*", error);
  if (!entries) {
    if (IsLostShareError(error)) failure = SearchFailure{SearchFailure::Cause::RequestFailed, directory, error};
    return {};
  }
  return NumberedEntries(directory, *entries, digits, least, most, failure);
}

}  // namespace

FirstLogDayFound FindFirstLogDay(std::string_view logRoot) {
  FirstLogDayFound found;
  const std::string root = env::AddBackslash(logRoot);
  for (const int year : ListNumbers(root, 4, 1000, 9999, found.failure)) {
    const std::string yearDirectory = root + std::to_string(year) + "/";
    for (const int month : ListNumbers(yearDirectory, 2, 1, 12, found.failure)) {
      const std::string monthDirectory = yearDirectory + TwoDigits(month) + "/";
      const auto days = ListNumbers(monthDirectory, 2, 1, platform::DaysInMonth(year, month), found.failure);
      if (found.failure) return found;
      if (!days.empty()) {
        found.day = platform::OleDate::FromParts(year, month, days.front());
        return found;
      }
    }
    if (found.failure) return found;
  }
  return found;
}

}  // namespace ovr::logs
