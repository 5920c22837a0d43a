// The dictation record: created empty, stores what it is given.
#include "logs/clsLogFile.h"

#include <gtest/gtest.h>

namespace ovr::logs {
namespace {

TEST(clsLogFile, StartsEmptyWithTwoDateTimesWithoutValue) {
  const clsLogFile record;
  for (const std::string_view text : {record.DictationFile(), record.DictationFilePath(), record.DictationAuthor(),
                                      record.DictationTypist(), record.DictationPriority()}) {
    EXPECT_EQ(text, "");
  }
  EXPECT_EQ(record.DictationFileName(), "");
  EXPECT_EQ(record.LogFile(), "");
  EXPECT_EQ(record.DictationSeconds(), 0);
  EXPECT_EQ(record.DictationFileSizeBytes(), 0);
  EXPECT_EQ(record.DictationState(), 0);
  EXPECT_EQ(record.DictationCorrectionChanges(), 0);
  EXPECT_EQ(record.DictationFinishedType(), dftAll);
  EXPECT_FALSE(record.DictationIsFinished());
  EXPECT_FALSE(record.DictationIsWritten());
  EXPECT_FALSE(record.DictationFileExist());
  EXPECT_FALSE(record.DictationBeginDateTime().HasValue());
  EXPECT_FALSE(record.DictationFinishedDateTime().HasValue());
}

TEST(clsLogFile, FinishedFlagAndFinishedTypeAreSetSeparately) {
  clsLogFile record;
  record.setDictationIsFinished(true);
  EXPECT_TRUE(record.DictationIsFinished());
  EXPECT_EQ(record.DictationFinishedType(), dftAll);
  record.setDictationFinishedType(dftUnFinished);
  EXPECT_TRUE(record.DictationIsFinished());
  EXPECT_EQ(record.DictationFinishedType(), dftUnFinished);
}

TEST(clsLogFile, KeepsAnyTextAndDateTimeAsWritten) {
  clsLogFile record;
  const std::string odd = std::string("M\xC3\xBCller \x01\t\"<&>\"", 14) + std::string(1, '\0') + "end";
  record.setDictationAuthor(odd);
  record.setDictationBeginDateTime(platform::OleDate::FromDays(46361.5));
  record.setDictationFinishedDateTime(platform::OleDate());
  EXPECT_EQ(record.DictationAuthor(), odd);
  EXPECT_DOUBLE_EQ(record.DictationBeginDateTime().Days(), 46361.5);
  EXPECT_FALSE(record.DictationFinishedDateTime().HasValue());
}

// The texts share one block and the log's directory may be shared with other records:
// setting one text, copying or changing a copy must leave every other value as it was.
TEST(clsLogFile, EveryTextKeepsItsValueWhateverIsSetAroundIt) {
  clsLogFile record;
  const std::string longName(300, 'x');  // a length that takes two bytes in the block
  record.setDictationAuthor("Meier");
  record.setDictationTypist(longName);
  record.setLogFile("/tree/_Log/2025/03/23/D1.log");
  record.setDictationPriority("");
  record.setDictationFileName(record.DictationTypist().substr(1, 5));  // a value taken from the record itself
  EXPECT_EQ(record.DictationAuthor(), "Meier");
  EXPECT_EQ(record.DictationTypist(), longName);
  EXPECT_EQ(record.DictationFileName(), "xxxxx");
  EXPECT_EQ(record.LogFile(), "/tree/_Log/2025/03/23/D1.log");

  clsLogFile copy = record;
  copy.setDictationAuthor("Wagner");
  copy.setLogFile("D2.log");
  EXPECT_EQ(record.DictationAuthor(), "Meier");
  EXPECT_EQ(record.LogFile(), "/tree/_Log/2025/03/23/D1.log");
  EXPECT_EQ(copy.DictationAuthor(), "Wagner");
  EXPECT_EQ(copy.LogFile(), "D2.log");
  EXPECT_EQ(copy.DictationTypist(), longName);
}

TEST(clsLogFile, RecordsOfOneDirectoryShareItAndStillGiveTheirOwnPath) {
  const platform::SharedText day("/tree/_Log/2025/03/23/");
  clsLogFile first;
  clsLogFile second;
  first.setLogFile(day, "D1.log");
  second.setTexts(day, {.dictationFile = "/s/D2.wav",
                        .dictationFilePath = "/s/",
                        .dictationFileName = "D2.wav",
                        .logFileName = "D2.erl",
                        .dictationAuthor = "A",
                        .dictationTypist = "T",
                        .dictationPriority = "EILT"});
  EXPECT_EQ(first.LogFile(), "/tree/_Log/2025/03/23/D1.log");
  EXPECT_EQ(second.LogFile(), "/tree/_Log/2025/03/23/D2.erl");
  EXPECT_EQ(second.DictationFile(), "/s/D2.wav");
  EXPECT_EQ(second.DictationFilePath(), "/s/");
  EXPECT_EQ(second.DictationFileName(), "D2.wav");
  EXPECT_EQ(second.DictationAuthor(), "A");
  EXPECT_EQ(second.DictationTypist(), "T");
  EXPECT_EQ(second.DictationPriority(), "EILT");
  EXPECT_EQ(first.DictationAuthor(), "");
}

// The sound file's name is kept as a fact about the log's name when it is the log's name with
// ".wav": it must read back the same, and stay what it was when the log's name changes.
TEST(clsLogFile, KeepsTheSoundFileNameWhateverTheLogIsCalledLater) {
  const platform::SharedText day("/tree/_Log/2025/03/23/");
  struct Case {
    const char* logName;
    const char* soundName;
  } cases[] = {
      {"D1@@3$Meier.log", "D1@@3$Meier.wav"},  // the log's name
      {"D1.x.log", "D1.x.wav"},                // cut before the last dot only
      {"D1", "D1.wav"},                        // a log without extension
      {"D1.log", "D1.WAV"},                    // not quite the log's name: kept as text
      {"D1.log", "Other.wav"},
      {"D1.log", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.soundName);
    clsLogFile record;
    record.setTexts(day, {.dictationFile = "",
                          .dictationFilePath = "",
                          .dictationFileName = c.soundName,
                          .logFileName = c.logName,
                          .dictationAuthor = "",
                          .dictationTypist = "",
                          .dictationPriority = ""});
    EXPECT_EQ(record.DictationFileName(), c.soundName);
    EXPECT_EQ(record.LogFile(), std::string("/tree/_Log/2025/03/23/") + c.logName);
    record.setLogFile("/elsewhere/Renamed.erl");
    EXPECT_EQ(record.DictationFileName(), c.soundName);
    const clsLogFile copy = record;
    EXPECT_EQ(copy.DictationFileName(), c.soundName);
  }
  clsLogFile record;
  record.setTexts(day, {.dictationFile = "", .dictationFilePath = "", .dictationFileName = "D2.wav",
                        .logFileName = "D2.log", .dictationAuthor = "", .dictationTypist = "", .dictationPriority = ""});
  record.setDictationFileName("Given.wav");
  record.setLogFile(day, "D3.log");
  EXPECT_EQ(record.DictationFileName(), "Given.wav");
}

}  // namespace
}  // namespace ovr::logs
