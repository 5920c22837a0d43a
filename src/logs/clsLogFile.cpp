// The log path of a record, kept as a shared directory and the record's own name.
#include "logs/clsLogFile.h"

namespace ovr::logs {

std::string clsLogFile::LogFile() const {
  const std::string_view directory = logDirectory_.View();
  const std::string_view name = texts_.Get(kLogFileName);
  std::string path;
  path.reserve(directory.size() + name.size());
  return path.append(directory).append(name);
}

void clsLogFile::setLogFile(std::string_view value) {
  const std::size_t separator = value.find_last_of("/\\");
  const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
  setLogFile(platform::SharedText(value.substr(0, nameStart)), value.substr(nameStart));
}

void clsLogFile::setTexts(platform::SharedText logDirectory, const Texts& texts) {
  texts_.SetAll({texts.dictationFile, texts.dictationFilePath, texts.dictationFileName, texts.logFileName,
                 texts.dictationAuthor, texts.dictationTypist, texts.dictationPriority});
  logDirectory_ = std::move(logDirectory);
}

void clsLogFile::setLogFile(platform::SharedText directory, std::string_view name) {
  texts_.Set(kLogFileName, name);
  logDirectory_ = std::move(directory);
}

}  // namespace ovr::logs
