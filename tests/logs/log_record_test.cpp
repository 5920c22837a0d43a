// The dictation record: created empty, stores what it is given.
#include "logs/clsLogFile.h"

#include <gtest/gtest.h>

namespace ovr::logs {
namespace {

TEST(clsLogFile, StartsEmptyWithTwoDateTimesWithoutValue) {
  const clsLogFile record;
  for (const std::string* text : {&record.DictationFile(), &record.DictationFilePath(), &record.DictationFileName(),
                                  &record.LogFile(), &record.DictationAuthor(), &record.DictationTypist(),
                                  &record.DictationPriority()}) {
    EXPECT_EQ(*text, "");
  }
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

}  // namespace
}  // namespace ovr::logs
