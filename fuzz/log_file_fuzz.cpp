// Fuzz target: one log file with any name and any bytes in a day directory, through the log
// search by author (".log") and by typist (finished as ".erl", and circulating as ".wrk").
// Every file the search finds becomes a record or a message, and every value of a record
// keeps its rules: the log it came from, UTF-8 names, a ".wav" file name, valid dates.
// Input: the file name, one line; the rest is the file's bytes.
#include "env/startup_values.h"
#include "input_lines.h"
#include "logs/clsLogFile.h"
#include "logs/clsLogFiles.h"
#include "logs/dictation_enums.h"
#include "platform/message_box.h"
#include "platform/ole_date.h"
#include "platform/regional_settings.h"
#include "platform/text.h"
#include "scratch_dir.h"
#include "silent_host.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

using ovr::logs::clsLogFile;
using ovr::platform::OleDate;

// The parse tells the user about a log it cannot read by a message; the count is all we need.
class CountingMessageBox : public ovr::platform::MessageBoxService {
 public:
  int show(std::string_view, std::string_view, std::uint32_t, ovr::platform::WindowHandle) override {
    ++shown;
    return ovr::platform::message_box::kIdOk;
  }
  int shown = 0;
};

// Longer names than this do not fit a directory entry; the end is kept for its extension.
constexpr std::size_t kLongestName = 200;

// One path component: no "/" or NUL, not empty, not "." or "..".
std::string FileNameOf(std::string_view name) {
  std::string file(name.substr(name.size() > kLongestName ? name.size() - kLongestName : 0));
  std::replace(file.begin(), file.end(), '/', '_');
  std::replace(file.begin(), file.end(), '\0', '_');
  if (file.empty() || file == "." || file == "..") file.insert(0, "_");
  return file;
}

void CheckDate(const OleDate& value) {
  if (!value.HasValue()) return;
  const auto parts = value.Parts();
  if (!ovr::platform::IsValidDate(parts.year, parts.month, parts.day) || parts.hour > 23 || parts.minute > 59 ||
      parts.second > 59) {
    std::abort();
  }
}

void CheckRecord(const clsLogFile& record, const std::string& path, bool alwaysFinished) {
  using ovr::platform::IsValidUtf8;
  if (record.LogFile() != path) std::abort();
  if (!record.DictationFile().starts_with(record.DictationFilePath())) std::abort();
  if (record.DictationFileExist() == record.DictationFile().empty()) std::abort();
  if (!record.DictationFileName().ends_with(".wav") || !IsValidUtf8(record.DictationFileName())) std::abort();
  if (!IsValidUtf8(record.DictationAuthor()) || !IsValidUtf8(record.DictationTypist()) ||
      !IsValidUtf8(record.DictationPriority())) {
    std::abort();
  }
  if (alwaysFinished && !record.DictationIsFinished()) std::abort();
  const auto finishedType = record.DictationIsFinished() ? ovr::logs::dftFinished : ovr::logs::dftUnFinished;
  if (record.DictationFinishedType() != finishedType) std::abort();
  CheckDate(record.DictationBeginDateTime());
  CheckDate(record.DictationFinishedDateTime());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto messages = [] {
    auto box = std::make_shared<CountingMessageBox>();
    ovr::platform::SetMessageBoxService(box);
    ovr::platform::SetCurrentRegionalSettings(ovr::platform::RegionalSettings::GermanGermany());
    ovr::fuzz::StartWithSilentHost();
    return box;
  }();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string name = FileNameOf(ovr::fuzz::TakeLine(input));

  const std::string root = ovr::fuzz::ScratchDirectory() + "/logs/";
  const std::string day = root + "2024/05/17/";
  std::error_code error;
  std::filesystem::remove_all(root, error);
  std::filesystem::create_directories(day, error);
  if (error) std::abort();
  const std::string path = day + name;
  ovr::fuzz::WriteScratchFile(path, input);

  const OleDate date = OleDate::FromParts(2024, 5, 17, 10, 30);
  const struct {
    ovr::logs::enumEvaluationType type;
    bool circulate;
  } searches[] = {{ovr::logs::etByAuthor, false}, {ovr::logs::etByTypist, false}, {ovr::logs::etByTypist, true}};
  for (const auto& search : searches) {
    ovr::env::Startup().WithCirculate = search.circulate;
    ovr::logs::clsLogFiles files;
    messages->shown = 0;
    const std::int32_t found = files.FindLogFiles(search.type, date, date, root);
    if (found < 0 || found > 1 || files.Count() + messages->shown != found) std::abort();
    const bool erl = search.type == ovr::logs::etByTypist && !search.circulate;
    for (const auto& record : files) CheckRecord(*record, path, erl);
  }
  return 0;
}
