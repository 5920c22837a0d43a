// The record of one dictation as read from one log file of the dictation tree. It stores
// values only: nothing is checked on write, and every accessor gives back what was set.
#pragma once

#include "logs/dictation_enums.h"
#include "platform/ole_date.h"
#include "platform/packed_texts.h"
#include "platform/shared_text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ovr::logs {

class clsLogFile {
 public:
  using OleDate = platform::OleDate;

  std::string_view DictationFile() const { return texts_.Get(kDictationFile); }
  void setDictationFile(std::string_view value) { texts_.Set(kDictationFile, value); }

  std::string_view DictationFilePath() const { return texts_.Get(kDictationFilePath); }
  void setDictationFilePath(std::string_view value) { texts_.Set(kDictationFilePath, value); }

  // Nearly always the log's name with ".wav" in place of its extension, and then kept as no
  // more than that fact.
  std::string DictationFileName() const;
  void setDictationFileName(std::string_view value);

  bool DictationIsFinished() const { return dictationIsFinished_; }
  void setDictationIsFinished(bool value) { dictationIsFinished_ = value; }

  // The path of the log: its directory, shared with the other records of that directory,
  // and its name.
  std::string LogFile() const;
  // The directory part of LogFile(), with its separator; empty when the path was kept whole.
  std::string_view LogDirectory() const { return logDirectory_.View(); }
  void setLogFile(std::string_view value);
  void setLogFile(platform::SharedText directory, std::string_view name);

  // Every text at once, as a parser fills a record: one allocation instead of one per text.
  struct Texts {
    std::string_view dictationFile;
    std::string_view dictationFilePath;
    std::string_view dictationFileName;
    std::string_view logFileName;
    std::string_view dictationAuthor;
    std::string_view dictationTypist;
    std::string_view dictationPriority;
  };
  void setTexts(platform::SharedText logDirectory, const Texts& texts);

  bool DictationFileExist() const { return dictationFileExist_; }
  void setDictationFileExist(bool value) { dictationFileExist_ = value; }

  std::int32_t DictationSeconds() const { return dictationSeconds_; }
  void setDictationSeconds(std::int32_t value) { dictationSeconds_ = value; }

  OleDate DictationBeginDateTime() const { return dictationBeginDateTime_; }
  void setDictationBeginDateTime(OleDate value) { dictationBeginDateTime_ = value; }

  OleDate DictationFinishedDateTime() const { return dictationFinishedDateTime_; }
  void setDictationFinishedDateTime(OleDate value) { dictationFinishedDateTime_ = value; }

  std::string_view DictationAuthor() const { return texts_.Get(kDictationAuthor); }
  void setDictationAuthor(std::string_view value) { texts_.Set(kDictationAuthor, value); }

  std::string_view DictationTypist() const { return texts_.Get(kDictationTypist); }
  void setDictationTypist(std::string_view value) { texts_.Set(kDictationTypist, value); }

  std::string_view DictationPriority() const { return texts_.Get(kDictationPriority); }
  void setDictationPriority(std::string_view value) { texts_.Set(kDictationPriority, value); }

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
  enum TextIndex {
    kDictationFile,
    kDictationFilePath,
    kDictationFileName,
    kLogFileName,
    kDictationAuthor,
    kDictationTypist,
    kDictationPriority,
    kTextCount
  };

  // A run keeps one record for every log file of its period: the texts lie in one block,
  // the log's directory is shared, and the members are grouped by size, so that no padding
  // lies between them.
  platform::PackedTexts<kTextCount> texts_;
  platform::SharedText logDirectory_;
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
  // The sound file's name is the log's name without its extension, and ".wav".
  bool dictationFileNameOfLog_ = false;

  // The sound file's name as the log's name gives it.
  std::string DictationFileNameOfLog() const;
  // Stores the sound file's name as text before the log's name changes under it.
  void KeepDictationFileName();
};

}  // namespace ovr::logs
