// The record of one dictation as read from one log file of the dictation tree. It stores
// values only: nothing is computed on read or checked on write.
#pragma once

#include "logs/dictation_enums.h"
#include "platform/ole_date.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ovr::logs {

class clsLogFile {
 public:
  using OleDate = platform::OleDate;

  const std::string& DictationFile() const { return dictationFile_; }
  void setDictationFile(std::string_view value) { dictationFile_ = value; }

  const std::string& DictationFilePath() const { return dictationFilePath_; }
  void setDictationFilePath(std::string_view value) { dictationFilePath_ = value; }

  const std::string& DictationFileName() const { return dictationFileName_; }
  void setDictationFileName(std::string_view value) { dictationFileName_ = value; }

  bool DictationIsFinished() const { return dictationIsFinished_; }
  void setDictationIsFinished(bool value) { dictationIsFinished_ = value; }

  const std::string& LogFile() const { return logFile_; }
  void setLogFile(std::string_view value) { logFile_ = value; }

  bool DictationFileExist() const { return dictationFileExist_; }
  void setDictationFileExist(bool value) { dictationFileExist_ = value; }

  std::int32_t DictationSeconds() const { return dictationSeconds_; }
  void setDictationSeconds(std::int32_t value) { dictationSeconds_ = value; }

  OleDate DictationBeginDateTime() const { return dictationBeginDateTime_; }
  void setDictationBeginDateTime(OleDate value) { dictationBeginDateTime_ = value; }

  OleDate DictationFinishedDateTime() const { return dictationFinishedDateTime_; }
  void setDictationFinishedDateTime(OleDate value) { dictationFinishedDateTime_ = value; }

  const std::string& DictationAuthor() const { return dictationAuthor_; }
  void setDictationAuthor(std::string_view value) { dictationAuthor_ = value; }

  const std::string& DictationTypist() const { return dictationTypist_; }
  void setDictationTypist(std::string_view value) { dictationTypist_ = value; }

  const std::string& DictationPriority() const { return dictationPriority_; }
  void setDictationPriority(std::string_view value) { dictationPriority_ = value; }

  std::int32_t DictationFileSizeBytes() const { return dictationFileSizeBytes_; }
  void setDictationFileSizeBytes(std::int32_t value) { dictationFileSizeBytes_ = value; }

  std::int32_t DictationState() const { return dictationState_; }
  void setDictationState(std::int32_t value) { dictationState_ = value; }

  std::int32_t DictationCorrectionChanges() const { return dictationCorrectionChanges_; }
  void setDictationCorrectionChanges(std::int32_t value) { dictationCorrectionChanges_ = value; }

  enumDictationFinishedType DictationFinishedType() const { return dictationFinishedType_; }
  void setDictationFinishedType(enumDictationFinishedType value) { dictationFinishedType_ = value; }

  bool DictationIsWritten() const { return dictationIsWritten_; }
  void setDictationIsWritten(bool value) { dictationIsWritten_ = value; }

 private:
  // Grouped by size, so that no padding lies between the members: a run keeps one record
  // for every log file of its period.
  std::string dictationFile_;
  std::string dictationFilePath_;
  std::string dictationFileName_;
  std::string logFile_;
  std::string dictationAuthor_;
  std::string dictationTypist_;
  std::string dictationPriority_;
  OleDate dictationBeginDateTime_;
  OleDate dictationFinishedDateTime_;
  std::int32_t dictationSeconds_ = 0;
  std::int32_t dictationFileSizeBytes_ = 0;
  std::int32_t dictationState_ = 0;
  std::int32_t dictationCorrectionChanges_ = 0;
  // A new record is neither finished nor unfinished: no parser has looked at it yet.
  enumDictationFinishedType dictationFinishedType_ = dftAll;
  bool dictationIsFinished_ = false;
  bool dictationFileExist_ = false;
  bool dictationIsWritten_ = false;
};

}  // namespace ovr::logs
