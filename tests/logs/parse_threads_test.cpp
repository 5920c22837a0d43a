// The log search on several threads: the same records, messages, progress texts and yields in
// the same order as on one, every thread reads the code page and regional settings the run
// started with, whatever the host changes meanwhile, and a batch ends at a file the share no
// longer gives.
#include "logs/clsLogFiles.h"
#include "logs/log_fixtures.h"
#include "logs/log_parse_pool.h"
#include "platform/message_loop.h"
#include "support/file_fixtures.h"
#include "support/recording_message_box.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ovr::logs {
namespace {

using fixtures::Event;
using fixtures::Lines;
using platform::OleDate;

// Every value of a record, in one line.
std::string Describe(const clsLogFile& r) {
  return r.LogFile() + "|" + std::string(r.DictationAuthor()) + "|" + std::string(r.DictationTypist()) + "|" + std::string(r.DictationPriority()) + "|" +
         std::to_string(r.DictationSeconds()) + "|" + std::to_string(r.DictationFileSizeBytes()) + "|" +
         std::to_string(r.DictationIsFinished()) + std::to_string(r.DictationIsWritten()) + "|" +
         std::to_string(r.DictationBeginDateTime().Days()) + "|" + std::to_string(r.DictationFinishedDateTime().Days()) +
         "|" + std::string(r.DictationFile()) + "|" + std::to_string(r.DictationState());
}

class ParseThreads : public ::testing::Test {
 protected:
  ~ParseThreads() override {
    SetParseThreads(0);
    platform::SetYieldHook(nullptr);
  }

  // What a search over the tree shows the host and keeps, in order.
  struct Seen {
    std::vector<std::string> records;
    std::vector<std::string> messages;
    std::vector<std::string> progress;
    int yields = 0;
    // At every yield: how many progress texts and messages had been shown by then, so that
    // their order against each other and against the yields is compared too.
    std::vector<std::pair<std::size_t, std::size_t>> shownAtYield;
    bool operator==(const Seen&) const = default;
  };

  Seen Search(int threads) {
    SetParseThreads(threads);
    host->clear();
    box->clear();
    Seen seen;
    platform::SetYieldHook([&] {
      ++seen.yields;
      seen.shownAtYield.emplace_back(host->ProgressTexts().size(), box->shown().size());
    });
    clsLogFiles files;
    files.FindLogFiles(etByAuthor, OleDate::FromParts(2026, 5, 9), OleDate::FromParts(2026, 5, 11, 23, 59, 59),
                       dir.path() + "/_Log/");
    for (const auto& record : files) seen.records.push_back(Describe(*record));
    for (const auto& shown : box->shown()) seen.messages.push_back(shown.text);
    seen.progress = host->ProgressTexts();
    return seen;
  }

  testing::TempDir dir;
  testing::ScopedTestHost host;
  testing::ScopedRecordingMessageBox box;
  testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
};

TEST_F(ParseThreads, SeveralThreadsGiveWhatOneGivesInTheSameOrder) {
  for (int day = 9; day <= 11; ++day) {
    const std::string dd = (day < 10 ? "0" : "") + std::to_string(day);
    const std::string folder = "_Log/2026/05/" + dd + "/";
    for (int i = 0; i < 60; ++i) {
      const std::string name = "D" + std::to_string(day * 100 + i) + "@@3$Author" + std::to_string(i % 7) +
                               "@@16$Typist" + std::to_string(i % 3) + "@@6$0" + std::to_string(i % 10) + "$15@@5$" +
                               std::to_string(i % 5) + "@@17$9.log";
      // Every eleventh log holds a size beyond 32 bits: its parse fails with a message.
      const std::string size = i % 11 == 0 ? "99999999999" : std::to_string(1000 * i);
      dir.WriteFile(folder + name, Lines({Event(dd + "-05-2026", "08$00$00", "0"), Event("d", "t", "401", size),
                                          Event(dd + "-05-2026", "09$00$00", "999")}));
    }
  }
  const Seen one = Search(1);
  ASSERT_EQ(one.records.size(), 3u * 60u - 3u * 6u);
  ASSERT_EQ(one.messages.size(), 3u * 6u);
  for (const int threads : {2, 3, 8}) {
    SCOPED_TRACE(threads);
    EXPECT_EQ(Search(threads), one);
  }
}

TEST_F(ParseThreads, ReadTheSettingsTheRunStartedWith) {
  // A name that is not UTF-8 is read in the code page: 0xA5 is "¥" in windows-1252 and "Ą" in
  // windows-1250.
  dir.WriteFile("_Log/2026/05/09/D1@@3$\xA5@@16$Anna.log", Lines({Event("09-05-2026", "08$00$00", "0")}));
  dir.WriteFile("_Log/2026/05/10/D2@@3$\xA5@@16$Anna.log", Lines({Event("10-05-2026", "08$00$00", "0")}));
  for (const int threads : {1, 2}) {
    SCOPED_TRACE(threads);
    SetParseThreads(threads);
    const testing::ScopedCodePage western("windows-1252");
    int yields = 0;
    // The host switches the code page and the regional settings while the first day is listed.
    platform::SetYieldHook([&] {
      if (++yields != 1) return;
      platform::SetSystemCodePage(platform::CodePage::Named("windows-1250"));
      platform::SetCurrentRegionalSettings(platform::RegionalSettings::EnglishUnitedStates());
    });
    clsLogFiles files;
    files.FindLogFiles(etByAuthor, OleDate::FromParts(2026, 5, 9), OleDate::FromParts(2026, 5, 10, 23, 59, 59),
                       dir.path() + "/_Log/");
    ASSERT_EQ(files.Count(), 2);
    for (const auto& record : files) {
      EXPECT_EQ(record->DictationAuthor(), "\xC2\xA5");
      // "09-05-2026" read as day-month-year, as the German settings at the start say.
      EXPECT_EQ(record->DictationBeginDateTime().Parts().month, 5);
    }
    platform::SetCurrentRegionalSettings(platform::RegionalSettings::GermanGermany());
  }
}

// A run that ends while a batch is being parsed (an error on the calling thread) leaves
// the pool with files it never finishes: it must stop its threads without touching anything
// the caller has already dropped.
TEST_F(ParseThreads, APoolLeftInTheMiddleOfABatchStopsCleanly) {
  std::vector<std::string> files;
  for (int i = 0; i < 200; ++i) {
    const std::string name = "_Log/2026/05/09/D" + std::to_string(i) + "@@3$A.log";
    dir.WriteFile(name, Lines({Event("09-05-2026", "08$00$00", "0")}));
    files.push_back(dir.path() + "/" + name);
  }
  for (const int threads : {1, 2, 4}) {
    SCOPED_TRACE(threads);
    {
      LogParsePool pool(threads, platform::SystemCodePage(), platform::CurrentRegionalSettings());
      pool.Start(files, platform::SharedText(dir.path() + "/_Log/2026/05/09/"));
    }
    LogParsePool pool(threads, platform::SystemCodePage(), platform::CurrentRegionalSettings());
    pool.Start(files, {});
    const auto results = pool.Finish();
    ASSERT_EQ(results.size(), files.size());
    EXPECT_EQ(results.back().record->LogFile(), files.back());
  }
}

// A file the share no longer gives ends the batch there: the files after it are not parsed,
// rather than each wait for a share that no longer answers.
TEST_F(ParseThreads, ABatchEndsAtAFileTheShareNoLongerGives) {
  std::vector<std::string> files;
  for (int i = 0; i < 5; ++i) files.push_back(dir / ("_Log/2026/05/09/D" + std::to_string(i) + ".log"));
  for (const int i : {0, 1, 3, 4}) dir.WriteFile("_Log/2026/05/09/D" + std::to_string(i) + ".log", "");
  std::string whyNot;
  if (!testing::LinkToFileFailingToRead(files[2], whyNot)) GTEST_SKIP() << whyNot;
  LogParsePool pool(1, platform::SystemCodePage(), platform::CurrentRegionalSettings());
  pool.Start(files, {});
  const auto results = pool.Finish();
  ASSERT_EQ(results.size(), files.size());
  std::vector<std::string> seen;
  for (const auto& result : results) {
    seen.push_back(result.record ? "record" : result.failure ? "failure" : "left");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"record", "record", "failure", "left", "left"}));
  EXPECT_EQ(results[2].failure, (SearchFailure{SearchFailure::Cause::RequestFailed, dir / "_Log/2026/05/09/",
                                               std::make_error_code(std::errc::io_error)}));
}

}  // namespace
}  // namespace ovr::logs
