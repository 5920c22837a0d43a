// The sound file of a log: the file of the log's very name in event 102's directory, never a
// pattern match and never a directory or a FIFO.
#include "logs/clsLogFiles.h"
#include "logs/log_fixtures.h"
#include "support/file_fixtures.h"
#include "support/recording_message_box.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace ovr::logs {
namespace {

using fixtures::Event;
using fixtures::Lines;

// This is the kind of entry made under the sound name, so that a directory or FIFO with the
// expected name can be told apart from a regular file.
enum class Entry { File, Directory, Fifo };

// Each row checks that the log's name is taken literally: "*" and "?" match only themselves, the
// case must be exact, and only a regular file counts.
TEST(SoundFile, IsTheFileOfTheLogsVeryName) {
  struct Case {
    const char* what;
    const char* logName;
    const char* soundEntry;  // the one entry of the sound directory
    Entry kind;
    bool found;
  } cases[] = {
      {"a plain name", "plain", "plain.wav", Entry::File, true},
      {"a star is no wildcard", "a*b", "aXYZb.wav", Entry::File, false},
      {"a star alone matches nothing else", "*", "x.wav", Entry::File, false},
      {"a question mark is no wildcard", "a?b", "aXb.wav", Entry::File, false},
      {"a star in the very name", "a*b", "a*b.wav", Entry::File, true},
      {"a question mark in the very name", "a?b", "a?b.wav", Entry::File, true},
      {"the name differs in case", "plain", "PLAIN.wav", Entry::File, false},
      {"a directory of that name", "plain", "plain.wav", Entry::Directory, false},
      {"a FIFO of that name", "plain", "plain.wav", Entry::Fifo, false},
  };
  testing::TempDir dir;
  testing::ScopedRecordingMessageBox box;
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh directory for each row leaves the sound directory holding just that row's one entry,
    // so no case can find another case's file.
    const std::string caseDirectory = "case" + std::to_string(++number);
    const std::string soundDirectory = dir.MakeDirectories(caseDirectory + "/sound");
    const std::string entry = soundDirectory + "/" + c.soundEntry;
    switch (c.kind) {
      case Entry::File: dir.WriteFile(caseDirectory + "/sound/" + c.soundEntry, "RIFF"); break;
      case Entry::Directory: dir.MakeDirectories(caseDirectory + "/sound/" + c.soundEntry); break;
      // The FIFO is made at the full path, while files and directories are made through paths
      // relative to dir.
      case Entry::Fifo: testing::MakeFifo(entry); break;
    }
    // Event 102 names the sound directory, and the log itself sits apart in "day".
    const std::string log = dir.WriteFile(caseDirectory + "/day/" + c.logName + ".log",
                                          Lines({Event("d", "t", "102", "", soundDirectory)}));
    clsLogFiles files;
    const auto record = files.Add(log);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->DictationFile(), c.found ? entry : std::string());
    EXPECT_EQ(record->DictationFilePath(), c.found ? soundDirectory + "/" : std::string());
    EXPECT_EQ(record->DictationFileExist(), c.found);
    // The name is the log's name with ".wav" even when nothing is found, whereas the file, the
    // path and the existence follow the lookup.
    EXPECT_EQ(record->DictationFileName(), std::string(c.logName) + ".wav");
  }
  // No case, found or not, shows a message.
  EXPECT_TRUE(box->shown().empty());
}

}  // namespace
}  // namespace ovr::logs
