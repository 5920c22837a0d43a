// The log search with many requests in flight: the same records, messages and progress texts in
// the same order as with one request at a time, every thread reads the code page and regional
// settings the run started with whatever the host changes meanwhile, and a search left in the
// middle stops its threads.
#include "logs/clsLogFiles.h"
#include "logs/log_fixtures.h"
#include "logs/parse_threads.h"
#include "logs/requests_in_flight.h"
#include "logs/search_ahead.h"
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

class SearchAheadTest : public ::testing::Test {
 protected:
  ~SearchAheadTest() override {
    SetRequestsInFlight(0);
    SetParseThreads(0);
    platform::SetYieldHook(nullptr);
  }

  // What a search over the tree shows the host and keeps, in order.
  struct Seen {
    std::int32_t found = 0;
    std::vector<std::string> records;
    std::vector<std::string> messages;
    std::vector<std::string> progress;
    bool operator==(const Seen&) const = default;
  };

  Seen Search(int requests, const OleDate& to = OleDate::FromParts(2026, 5, 11, 23, 59, 59)) {
    SetRequestsInFlight(requests);
    host->clear();
    box->clear();
    Seen seen;
    int yields = 0;
    platform::SetYieldHook([&] { ++yields; });
    clsLogFiles files;
    seen.found = files.FindLogFiles(etByAuthor, OleDate::FromParts(2026, 5, 9), to, dir.path() + "/_Log/");
    for (const auto& record : files) seen.records.push_back(Describe(*record));
    for (const auto& shown : box->shown()) seen.messages.push_back(shown.text);
    seen.progress = host->ProgressTexts();
    // Twice for every entry listed, and while it waits for the pool besides.
    EXPECT_GE(yields, 2 * seen.found);
    return seen;
  }

  testing::TempDir dir;
  testing::ScopedTestHost host;
  testing::ScopedRecordingMessageBox box;
  testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
};

TEST_F(SearchAheadTest, ManyRequestsInFlightGiveWhatOneGivesInTheSameOrder) {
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
  // A day without logs between, and a month that is not there after.
  dir.MakeDirectories("_Log/2026/05/12");
  const OleDate to = OleDate::FromParts(2026, 7, 1, 23, 59, 59);
  const Seen one = Search(1, to);
  ASSERT_EQ(one.found, 3 * 60);
  ASSERT_EQ(one.records.size(), 3u * 60u - 3u * 6u);
  ASSERT_EQ(one.messages.size(), 3u * 6u);
  ASSERT_EQ(one.progress.size(), (31u - 9u + 1u) + 2u);
  for (const int requests : {2, 3, 32, 256}) {
    SCOPED_TRACE(requests);
    EXPECT_EQ(Search(requests, to), one);
    // The pool parses on every core and grows only where its requests wait: here too.
    SetParseThreads(1);
    EXPECT_EQ(Search(requests, to), one);
    SetParseThreads(0);
  }
}

TEST_F(SearchAheadTest, ThreadsReadTheSettingsTheRunStartedWith) {
  // A name that is not UTF-8 is read in the code page: 0xA5 is "¥" in windows-1252 and "Ą" in
  // windows-1250.
  dir.WriteFile("_Log/2026/05/09/D1@@3$\xA5@@16$Anna.log", Lines({Event("09-05-2026", "08$00$00", "0")}));
  dir.WriteFile("_Log/2026/05/10/D2@@3$\xA5@@16$Anna.log", Lines({Event("10-05-2026", "08$00$00", "0")}));
  for (const int requests : {1, 2, 32}) {
    SCOPED_TRACE(requests);
    SetRequestsInFlight(requests);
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

// A search that ends in the middle (a failure, an error on the search's thread) leaves the pool
// with files and days it never finishes: it must stop its threads without touching anything
// the search has already dropped.
TEST_F(SearchAheadTest, ASearchLeftInTheMiddleStopsItsThreads) {
  for (const char* day : {"09", "10", "11"}) {
    for (int i = 0; i < 200; ++i) {
      dir.WriteFile("_Log/2026/05/" + std::string(day) + "/D" + std::to_string(i) + "@@3$A.log",
                    Lines({Event("09-05-2026", "08$00$00", "0")}));
    }
  }
  const OleDate from = OleDate::FromParts(2026, 5, 9);
  const OleDate to = OleDate::FromParts(2026, 5, 11, 23, 59, 59);
  for (const int requests : {1, 2, 32}) {
    SCOPED_TRACE(requests);
    {
      SearchAhead ahead(SearchSteps(dir.path() + "/_Log/", {"*.log"}), from, to, requests);
    }
    {
      SearchAhead ahead(SearchSteps(dir.path() + "/_Log/", {"*.log"}), from, to, requests);
      const auto first = ahead.NextStep();
      ASSERT_TRUE(first);
      ASSERT_EQ(first->listed.size(), 1u);
      EXPECT_EQ(first->listed[0].files.size(), 200u);
      const ParsedLog parsed = ahead.NextParsed();
      ASSERT_TRUE(parsed.record);
      EXPECT_EQ(parsed.record->LogFile(), dir.path() + "/_Log/2026/05/09/D0@@3$A.log");
    }
  }
}

// A file the share no longer gives ends the search there: nothing after it is asked for, and
// the files before it are all taken.
TEST_F(SearchAheadTest, AFileTheShareNoLongerGivesEndsTheSearchThere) {
  const std::string day = dir / "_Log/2026/05/09/";
  for (const int i : {0, 1, 3, 4}) dir.WriteFile("_Log/2026/05/09/D" + std::to_string(i) + ".log", "");
  dir.WriteFile("_Log/2026/05/10/E.log", "");
  std::string whyNot;
  if (!testing::LinkToFileFailingToRead(day + "D2.log", whyNot)) GTEST_SKIP() << whyNot;
  for (const int requests : {1, 2, 32}) {
    SCOPED_TRACE(requests);
    SearchAhead ahead(SearchSteps(dir.path() + "/_Log/", {"*.log"}), OleDate::FromParts(2026, 5, 9),
                      OleDate::FromParts(2026, 5, 10, 23, 59, 59), requests);
    ASSERT_TRUE(ahead.NextStep());
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
      const ParsedLog parsed = ahead.NextParsed();
      seen.push_back(parsed.record ? "record" : parsed.failure ? "failure" : "nothing");
      if (parsed.failure) {
        EXPECT_EQ(parsed.failure, (SearchFailure{SearchFailure::Cause::RequestFailed, day,
                                                 std::make_error_code(std::errc::io_error)}));
      }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"record", "record", "failure"}));
  }
}

}  // namespace
}  // namespace ovr::logs
