// The log path of a record, kept as a shared directory and the record's own name, and the
// sound file's name, kept as a fact about the log's name where it can be.
#include "logs/clsLogFile.h"

#include "logs/path_text.h"

namespace ovr::logs {
namespace {

// The sound file's extension: a derived sound name ends in it, and setTexts looks for it at the
// end of a stored one.
constexpr std::string_view kSoundExtension = ".wav";

}  // namespace

std::string clsLogFile::DictationFileNameOfLog() const {
  return GetFileName(texts_.Get(kLogFileName), false) + std::string(kSoundExtension);
}

std::string clsLogFile::DictationFileName() const {
  // While the flag is set, the stored text is empty and the name is derived afresh from the
  // current log name.
  return dictationFileNameOfLog_ ? DictationFileNameOfLog() : std::string(texts_.Get(kDictationFileName));
}

void clsLogFile::setDictationFileName(std::string_view value) {
  texts_.Set(kDictationFileName, value);
  // A name set by hand ends the link, so a later change of the log's name leaves it as set.
  dictationFileNameOfLog_ = false;
}

void clsLogFile::KeepDictationFileName() {
  if (!dictationFileNameOfLog_) return;
  // Stores the derived name while the log's name still gives it, and only then clears the flag.
  texts_.Set(kDictationFileName, DictationFileNameOfLog());
  dictationFileNameOfLog_ = false;
}

std::string clsLogFile::LogFile() const {
  const std::string_view directory = logDirectory_.View();
  const std::string_view name = texts_.Get(kLogFileName);
  std::string path;
  // One allocation for both parts.
  path.reserve(directory.size() + name.size());
  return path.append(directory).append(name);
}

void clsLogFile::setLogFile(std::string_view value) {
  // Either separator counts. For example, "C:\a\b.log" gives "C:\a\" and "b.log"; a value without
  // one gives an empty directory.
  const std::size_t separator = value.find_last_of("/\\");
  const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
  setLogFile(platform::SharedText(value.substr(0, nameStart)), value.substr(nameStart));
}

void clsLogFile::setTexts(platform::SharedText logDirectory, const Texts& texts) {
  // A sound name equal to GetFileName(logFileName, false) with ".wav" is kept as the flag alone,
  // its text slot left empty.
  const bool ofLog = texts.dictationFileName.ends_with(kSoundExtension) &&
                     texts.dictationFileName.substr(0, texts.dictationFileName.size() - kSoundExtension.size()) ==
                         GetFileName(texts.logFileName, false);
  texts_.SetAll({texts.dictationFile, texts.dictationFilePath, ofLog ? std::string_view() : texts.dictationFileName,
                 texts.logFileName, texts.dictationAuthor, texts.dictationTypist, texts.dictationPriority});
  dictationFileNameOfLog_ = ofLog;
  logDirectory_ = std::move(logDirectory);
}

void clsLogFile::setLogFile(platform::SharedText directory, std::string_view name) {
  // Must come before the name changes, or a derived sound name would follow the new log name.
  KeepDictationFileName();
  texts_.Set(kLogFileName, name);
  logDirectory_ = std::move(directory);
}

}  // namespace ovr::logs
