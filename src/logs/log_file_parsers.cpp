// The parsers that turn one ".log", ".wrk" or ".erl" file into a dictation record. Every
// event the record needs is found in one pass over the file.
#include "env/diagnostics.h"
#include "env/file_helpers.h"
#include "logs/clsLogFiles.h"
#include "logs/dictation_name.h"
#include "logs/path_text.h"
#include "platform/code_page.h"
#include "platform/text.h"

#include <array>
#include <exception>
#include <stdexcept>

namespace ovr::logs {
namespace {

// The events looked up, in the order of the indexes below.
constexpr std::array<std::int32_t, 6> kEventCodes = {102, 999, 501, 0, 401, 122};
enum EventIndex { kSoundDirectory, kFinished, kWritten, kBegin, kSize, kCorrections };

// A number field: its leading number rounded to 32 bits, halves to even.
std::int32_t NumberOf(std::string_view text) {
  const auto number = platform::RoundToInt32(platform::LeadingNumber(text));
  if (!number) throw std::overflow_error("Overflow");
  return *number;
}

}  // namespace

std::string clsLogFiles::GetDictationFile(std::string_view logFilePath, const LogEntry& soundDirectoryEvent) {
  const std::string& directory = soundDirectoryEvent.fields[7];
  if (directory.empty()) return {};
  const std::string candidate = env::AddBackslash(directory) + GetFileName(logFilePath, false) + ".wav";
  // A "*" in a log's name is a character of the name, not a pattern: the sound file is
  // the one of that very name, and a directory full of logs costs one look each.
  return env::RegularFileExists(candidate) ? candidate : std::string();
}

std::optional<std::string> clsLogFiles::Fill(std::string_view logFilePath, const platform::SharedText& directory,
                                             clsLogFile& record, bool alwaysFinished, std::string_view procedureName) {
  try {
    const auto events = GetLogEntries(logFilePath, kEventCodes);
    const std::string dictationFile = GetDictationFile(logFilePath, events[kSoundDirectory]);
    // The name is text: a file name that is not UTF-8 is read in the code page.
    const std::string name = platform::FileNameToText(GetFileName(logFilePath, false)) + ".wav";
    // Only an existing sound file is ever named, so there is no need to look again.
    record.setDictationFileExist(!dictationFile.empty());

    const bool finished = alwaysFinished || !events[kFinished].fields[0].empty();
    record.setDictationIsFinished(finished);
    record.setDictationFinishedType(finished ? dftFinished : dftUnFinished);
    if (!events[kWritten].fields[0].empty()) record.setDictationIsWritten(true);
    if (const auto begin = EventDateTime(events[kBegin])) record.setDictationBeginDateTime(begin);
    if (const auto end = EventDateTime(events[kFinished])) record.setDictationFinishedDateTime(end);
    if (const auto& size = events[kSize].fields[6]; !size.empty()) record.setDictationFileSizeBytes(NumberOf(size));
    if (const auto& changes = events[kCorrections].fields[6]; !changes.empty()) {
      record.setDictationCorrectionChanges(NumberOf(changes));
    }

    std::string value;
    if (GetDictationInfo(kFieldLength, name, value)) record.setDictationSeconds(LengthToSeconds(value));
    std::string author, typist, priority;
    GetDictationInfo(kFieldAuthor, name, author);
    GetDictationInfo(kFieldTypist, name, typist);
    GetDictationInfo(kFieldPriority, name, priority);
    if (GetDictationInfo(kFieldState, name, value)) record.setDictationState(NumberOf(value));

    // The record of a file in the shared directory keeps only its own name.
    const std::string_view shared = directory.View();
    const bool inShared = !shared.empty() && logFilePath.starts_with(shared);
    const std::string_view logFileName = inShared ? logFilePath.substr(shared.size()) : logFilePath;
    record.setTexts(inShared ? directory : platform::SharedText(),
                    {dictationFile, GetFilePath(dictationFile), name, logFileName, author, typist, priority});
    return std::nullopt;
  } catch (const std::exception& error) {
    return "ERROR-" + std::string(procedureName) + ": " + error.what();
  }
}

std::optional<std::string> clsLogFiles::FillLogFileInfo_LOG(std::string_view logFilePath, clsLogFile& record,
                                                            const platform::SharedText& directory) {
  return Fill(logFilePath, directory, record, false, "FillLogFileInfo_LOG");
}

std::optional<std::string> clsLogFiles::FillLogFileInfo_ERL2(std::string_view logFilePath, clsLogFile& record,
                                                             const platform::SharedText& directory) {
  return Fill(logFilePath, directory, record, true, "FillLogFileInfo_ERL2");
}

ParsedLog clsLogFiles::Parse(std::string_view logFilePath, const platform::SharedText& directory) {
  ParsedLog parsed;
  try {
    const std::string ending = platform::ToUpper(logFilePath.substr(logFilePath.size() < 4 ? 0 : logFilePath.size() - 4));
    auto record = std::make_shared<clsLogFile>();
    std::optional<std::string> failure;
    if (ending == ".LOG" || ending == ".WRK") {
      failure = FillLogFileInfo_LOG(logFilePath, *record, directory);
    } else if (ending == ".ERL") {
      failure = FillLogFileInfo_ERL2(logFilePath, *record, directory);
    } else {
      return parsed;
    }
    if (failure) {
      parsed.message = std::move(*failure);
    } else {
      parsed.record = std::move(record);
    }
  } catch (...) {
    // Not even a record could be made (memory): the file is passed over without a word.
    parsed = {};
  }
  return parsed;
}

}  // namespace ovr::logs
