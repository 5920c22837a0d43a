// The parsers that turn one ".log", ".wrk" or ".erl" file into a dictation record. Every
// event the record needs is found in one pass over the file.
#include "env/diagnostics.h"
#include "env/file_helpers.h"
#include "logs/clsLogFiles.h"
#include "logs/dictation_name.h"
#include "logs/path_text.h"
#include "platform/code_page.h"
#include "platform/text.h"

#include <algorithm>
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

std::string clsLogFiles::GetDictationFile(std::string_view logFilePath, const LogEntry& soundDirectoryEvent,
                                          std::error_code& error) {
  error.clear();
  const std::string& directory = soundDirectoryEvent.fields[7];
  if (directory.empty()) return {};
  const std::string candidate = env::AddBackslash(directory) + GetFileName(logFilePath, false) + ".wav";
  // A "*" in a log's name is a character of the name, not a pattern: the sound file is
  // the one of that very name, and a directory full of logs costs one look each.
  return env::RegularFileExists(candidate, error) ? candidate : std::string();
}

void clsLogFiles::Fill(std::string_view logFilePath, const platform::SharedText& directory, ParsedLog& parsed,
                       bool alwaysFinished, std::string_view procedureName) {
  clsLogFile& record = *parsed.record;
  auto lost = [&](std::string folder, const std::error_code& error) {
    parsed.failure = SearchFailure{SearchFailure::Cause::RequestFailed, std::move(folder), error};
  };
  try {
    std::error_code error;
    const auto events = GetLogEntries(logFilePath, kEventCodes, error);
    // A log that cannot be opened is no error (its events are not found); one that the share
    // no longer gives is.
    if (IsLostShareError(error)) return lost(GetFilePath(logFilePath), error);
    const std::string dictationFile = GetDictationFile(logFilePath, events[kSoundDirectory], error);
    if (IsLostShareError(error)) return lost(env::AddBackslash(events[kSoundDirectory].fields[7]), error);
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
    if (GetDictationInfo(kFieldLength, name, value)) {
      // A length below zero would take from the person's total; it counts as none, and the
      // user learns which file says so.
      const std::int32_t seconds = LengthToSeconds(value);
      if (seconds < 0) parsed.negativeLength = value;
      record.setDictationSeconds(std::max(seconds, 0));
    }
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
  } catch (const std::exception& error) {
    parsed.message = "ERROR-" + std::string(procedureName) + ": " + error.what();
  }
}

void clsLogFiles::FillLogFileInfo_LOG(std::string_view logFilePath, ParsedLog& parsed,
                                      const platform::SharedText& directory) {
  Fill(logFilePath, directory, parsed, false, "FillLogFileInfo_LOG");
}

void clsLogFiles::FillLogFileInfo_ERL2(std::string_view logFilePath, ParsedLog& parsed,
                                       const platform::SharedText& directory) {
  Fill(logFilePath, directory, parsed, true, "FillLogFileInfo_ERL2");
}

ParsedLog clsLogFiles::Parse(std::string_view logFilePath, const platform::SharedText& directory) {
  ParsedLog parsed;
  try {
    const std::string ending = platform::ToUpper(logFilePath.substr(logFilePath.size() < 4 ? 0 : logFilePath.size() - 4));
    parsed.record = std::make_shared<clsLogFile>();
    if (ending == ".LOG" || ending == ".WRK") {
      FillLogFileInfo_LOG(logFilePath, parsed, directory);
    } else if (ending == ".ERL") {
      FillLogFileInfo_ERL2(logFilePath, parsed, directory);
    } else {
      return {};
    }
    // A record whose fill failed is not kept, nor is what it would have told besides.
    if (!parsed.message.empty() || parsed.failure) {
      parsed.record.reset();
      parsed.negativeLength.clear();
    }
    if (!parsed.message.empty() || !parsed.negativeLength.empty()) parsed.logFile = logFilePath;
  } catch (...) {
    // Not even a record could be made (memory): the file is passed over without a word.
    parsed = {};
  }
  return parsed;
}

}  // namespace ovr::logs
