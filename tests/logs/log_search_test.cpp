// The log search: day directories of a period, year and month directories passed over, file
// patterns by evaluation type, progress texts, odd trees, a tree that goes away, and the
// record collection it fills.
#include "logs/clsLogFiles.h"

#include "env/host_actions.h"
#include "env/startup_values.h"
#include "logs/log_fixtures.h"
#include "logs/requests_in_flight.h"
#include "platform/message_loop.h"
#include "support/file_fixtures.h"
#include "support/recording_message_box.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

namespace ovr::logs {
namespace {

using fixtures::Event;
using fixtures::Lines;
using platform::OleDate;

class LogSearch : public ::testing::Test {
 protected:
  void TearDown() override {
    env::Startup().WithCirculate = false;
    platform::SetYieldHook(nullptr);
    SetRequestsInFlight(0);
  }

  std::string Root() const { return dir.path() + "/_Log/"; }
  std::string Day(int year, int month, int day) const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d/", year, month, day);
    return Root() + text;
  }
  // A log file in the day directory of 9 May 2026 unless told otherwise.
  std::string Log(std::string_view name, std::string_view content = {}, std::string_view day = "2026/05/09") const {
    return dir.WriteFile("_Log/" + std::string(day) + "/" + std::string(name), content);
  }
  std::vector<std::string> Names(const clsLogFiles& files) const {
    std::vector<std::string> names;
    for (const auto& record : files) names.push_back(std::filesystem::path(record->LogFile()).filename().string());
    return names;
  }

  testing::TempDir dir;
  testing::ScopedTestHost host;
  testing::ScopedRecordingMessageBox box;
  testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
  const OleDate may9 = OleDate::FromParts(2026, 5, 9);
  const OleDate may9Evening = OleDate::FromParts(2026, 5, 9, 23, 59, 59);
};

TEST_F(LogSearch, RefusesABadPeriodOrAMissingRootAndChangesNothing) {
  dir.MakeDirectories("_Log");
  Log("a.log");
  struct Case {
    const char* what;
    OleDate from;
    OleDate to;
    std::string root;
    bool rootMissing;  // a caller that made sure of the root finds it gone
  } cases[] = {
      {"inverted", OleDate::FromParts(2026, 5, 10), may9, Root(), false},
      {"from without value", OleDate(), may9, Root(), false},
      {"to without value", may9, OleDate(), Root(), false},
      {"missing root", may9, may9Evening, dir / "nothing", true},
      {"root is a file", may9, may9Evening, dir.WriteFile("plain", ""), true},
      {"drive path", may9, may9Evening, "C:\\Diktate\\_Log\\", true},
      {"empty root", may9, may9Evening, "", true},
  };
  for (const auto& c : cases) {
    clsLogFiles files;
    EXPECT_EQ(files.FindLogFiles(etByAuthor, c.from, c.to, c.root), -1) << c.what;
    EXPECT_EQ(files.Count(), 0) << c.what;
    EXPECT_EQ(files.Failure().has_value(), c.rootMissing) << c.what;
    if (c.rootMissing) {
      EXPECT_EQ(files.Failure()->cause, SearchFailure::Cause::Gone) << c.what;
    }
  }
  EXPECT_TRUE(host->actions().empty());
}

TEST_F(LogSearch, WalksTheDaysOfThePeriodWithOneProgressTextEach) {
  for (const char* month : {"2025/12", "2026/01", "2026/05", "2028/02", "2028/03"}) {
    dir.MakeDirectories(std::string("_Log/") + month);
  }
  struct Case {
    const char* what;
    OleDate from;
    OleDate to;
    std::vector<std::string> days;
  } cases[] = {
      {"one day", may9, may9, {Day(2026, 5, 9)}},
      {"from keeps its time of day", OleDate::FromParts(2026, 5, 9, 10, 0, 0), OleDate::FromParts(2026, 5, 10), {Day(2026, 5, 9)}},
      {"whole days", may9, OleDate::FromParts(2026, 5, 11, 23, 59, 59), {Day(2026, 5, 9), Day(2026, 5, 10), Day(2026, 5, 11)}},
      {"across the year", OleDate::FromParts(2025, 12, 31), OleDate::FromParts(2026, 1, 1, 23, 59, 59), {Day(2025, 12, 31), Day(2026, 1, 1)}},
      {"leap day", OleDate::FromParts(2028, 2, 28), OleDate::FromParts(2028, 3, 1), {Day(2028, 2, 28), Day(2028, 2, 29), Day(2028, 3, 1)}},
  };
  for (const auto& c : cases) {
    host->clear();
    clsLogFiles files;
    EXPECT_EQ(files.FindLogFiles(etByAuthor, c.from, c.to, dir / "_Log"), 0) << c.what;
    std::vector<std::string> expected;
    for (const auto& day : c.days) expected.push_back("Search Log-Files: " + day);
    EXPECT_EQ(host->ProgressTexts(), expected) << c.what;
    for (const auto& action : host->actions()) EXPECT_EQ(action.sender, host.plugIn().get());
  }
}

// A year's or month's directory that is not there is one step of the search, with one progress
// text, whatever the number of its days; the days keep the from date's time of day.
TEST_F(LogSearch, PassesOverAYearOrMonthThatIsNotThereAtOnce) {
  Log("a.log");  // 2026/05/09
  dir.MakeDirectories("_Log/2027");
  auto months = [&](int year, int first, int last) {
    std::vector<std::string> folders;
    for (int month = first; month <= last; ++month) {
      char text[16];
      std::snprintf(text, sizeof text, "%04d/%02d/", year, month);
      folders.push_back(Root() + text);
    }
    return folders;
  };
  auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  struct Case {
    const char* what;
    OleDate from;
    OleDate to;
    std::vector<std::string> folders;
    std::int32_t found;
  } cases[] = {
      {"one day of a missing year", OleDate::FromParts(2024, 2, 29), OleDate::FromParts(2024, 2, 29, 23, 59, 59),
       {Root() + "2024/"}, 0},
      {"into the month that is there", OleDate::FromParts(2025, 12, 30), OleDate::FromParts(2026, 5, 2, 23, 59, 59),
       join({{Root() + "2025/"}, months(2026, 1, 4), {Day(2026, 5, 1), Day(2026, 5, 2)}}), 0},
      {"out of it, through a year without months", OleDate::FromParts(2026, 5, 30), OleDate::FromParts(2028, 1, 2),
       join({{Day(2026, 5, 30), Day(2026, 5, 31)}, months(2026, 6, 12), months(2027, 1, 12), {Root() + "2028/"}}), 0},
      {"the from date's time of day stays", OleDate::FromParts(2025, 6, 1, 10, 0, 0),
       OleDate::FromParts(2026, 5, 9, 9, 0, 0),
       join({{Root() + "2025/"}, months(2026, 1, 4),
             {Day(2026, 5, 1), Day(2026, 5, 2), Day(2026, 5, 3), Day(2026, 5, 4), Day(2026, 5, 5), Day(2026, 5, 6),
              Day(2026, 5, 7), Day(2026, 5, 8)}}),
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host->clear();
    clsLogFiles files;
    EXPECT_EQ(files.FindLogFiles(etByAuthor, c.from, c.to, Root()), c.found);
    std::vector<std::string> expected;
    for (const auto& folder : c.folders) expected.push_back("Search Log-Files: " + folder);
    EXPECT_EQ(host->ProgressTexts(), expected);
  }
  // Every year a date can have: a few thousand steps, and the one log.
  host->clear();
  clsLogFiles files;
  EXPECT_EQ(files.FindLogFiles(etByAuthor, OleDate::FromParts(100, 1, 1), OleDate::FromParts(9999, 12, 31), Root()), 1);
  EXPECT_EQ(Names(files), std::vector<std::string>{"a.log"});
  const auto texts = host->ProgressTexts();
  EXPECT_EQ(texts.size(), (2026u - 100u) + 4u + 31u + 7u + 12u + (9999u - 2028u + 1u));
  EXPECT_EQ(texts.front(), "Search Log-Files: " + Root() + "0100/");
  EXPECT_EQ(texts.back(), "Search Log-Files: " + Root() + "9999/");
}

// A tree that goes away during the search (a share that drops, a folder moved) ends it with
// -1: the part read is not the period's, and the records it added are taken back. A day's
// directory that goes while the tree stays is no loss.
TEST_F(LogSearch, EndsWhenTheLogDirectoryGoesAwayDuringTheSearch) {
  namespace fs = std::filesystem;
  using Cause = SearchFailure::Cause;
  struct Case {
    const char* what;
    std::function<void(const std::string& tree)> meanwhile;  // the directory that holds _Log
    std::optional<Cause> cause;  // none: the search goes through
    std::error_code error;
    std::int32_t found;
    const char* lastDay;  // the day of the last progress text: where the search ended
  } cases[] = {
      {"moved away", [](const std::string& t) { fs::rename(t + "/_Log", t + "/_Moved"); }, Cause::Gone,
       std::make_error_code(std::errc::no_such_file_or_directory), -1, "10"},
      {"removed", [](const std::string& t) { fs::remove_all(t + "/_Log"); }, Cause::Gone,
       std::make_error_code(std::errc::no_such_file_or_directory), -1, "10"},
      {"a file in its place", [](const std::string& t) {
         fs::rename(t + "/_Log", t + "/_Moved");
         std::ofstream(t + "/_Log") << "x";
       },
       Cause::Gone, std::make_error_code(std::errc::not_a_directory), -1, "10"},
      {"an empty directory in its place", [](const std::string& t) {
         fs::rename(t + "/_Log", t + "/_Moved");
         fs::create_directory(t + "/_Log");
       },
       Cause::Replaced, {}, -1, "10"},
      // Every day's directory is there in the copy: only the check at the end sees it.
      {"a copy in its place", [](const std::string& t) {
         fs::rename(t + "/_Log", t + "/_Moved");
         fs::copy(t + "/_Moved", t + "/_Log", fs::copy_options::recursive);
       },
       Cause::Replaced, {}, -1, "11"},
      {"a day's directory removed", [](const std::string& t) { fs::remove_all(t + "/_Log/2026/05/10"); }, std::nullopt,
       {}, 2, "11"},
  };
  // With one request at a time the tree changes exactly where the search stands. With many in
  // flight the search may have read further by then: where it ends and what a missing day
  // costs may differ, but a tree that went away still fails the search, and for that reason.
  for (const int requests : {1, 32}) {
    SetRequestsInFlight(requests);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " with " + std::to_string(requests) + " in flight");
      if (requests > 1 && !c.cause) continue;
      testing::TempDir tree;
      for (const char* day : {"09", "10", "11"}) {
        tree.WriteFile("_Log/2026/05/" + std::string(day) + "/D" + day + "@@3$Meier.log",
                       Lines({Event(std::string(day) + "-05-2026", "10$00$00", "999")}));
      }
      int yields = 0;
      // The first yield comes while the first day's entries are taken.
      platform::SetYieldHook([&] {
        if (++yields == 1) c.meanwhile(tree.path());
      });
      clsLogFiles files;
      ASSERT_NE(files.Add(Log("kept.log")), nullptr);
      host->clear();
      const std::string root = tree / "_Log/";
      const auto found = files.FindLogFiles(etByAuthor, may9, OleDate::FromParts(2026, 5, 11, 23, 59, 59), root);
      platform::SetYieldHook(nullptr);
      ASSERT_FALSE(host->ProgressTexts().empty());
      if (requests == 1) {
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(host->ProgressTexts().back(), "Search Log-Files: " + root + "2026/05/" + c.lastDay + "/");
      }
      if (c.cause) {
        EXPECT_EQ(found, -1);
        EXPECT_EQ(files.Failure(), (SearchFailure{*c.cause, root, c.error}));
        EXPECT_EQ(Names(files), std::vector<std::string>{"kept.log"});
      } else {
        EXPECT_EQ(files.Failure(), std::nullopt);
        EXPECT_EQ(Names(files), (std::vector<std::string>{"kept.log", "D09@@3$Meier.log", "D11@@3$Meier.log"}));
      }
    }
  }
}

// A log that the share no longer gives (an input/output error) ends the search at its day,
// on one thread as on several; a log that simply cannot be opened does not.
TEST_F(LogSearch, EndsAtALogTheShareNoLongerGives) {
  Log("a.log", Lines({Event("09-05-2026", "10$00$00", "999")}));
  Log("c.log", "", "2026/05/11");
  Log("b1.log", "", "2026/05/10");
  std::string whyNot;
  if (!testing::LinkToFileFailingToRead(Day(2026, 5, 10) + "b2.log", whyNot)) GTEST_SKIP() << whyNot;
  Log("b3.log", "", "2026/05/10");
  for (const int requests : {1, 2, 32}) {
    SCOPED_TRACE(requests);
    SetRequestsInFlight(requests);
    host->clear();
    clsLogFiles files;
    EXPECT_EQ(files.FindLogFiles(etByAuthor, may9, OleDate::FromParts(2026, 5, 11, 23, 59, 59), Root()), -1);
    EXPECT_EQ(files.Failure(),
              (SearchFailure{SearchFailure::Cause::RequestFailed, Day(2026, 5, 10), std::make_error_code(std::errc::io_error)}));
    EXPECT_EQ(files.Count(), 0);
    EXPECT_EQ(host->ProgressTexts(), (std::vector<std::string>{"Search Log-Files: " + Day(2026, 5, 9),
                                                               "Search Log-Files: " + Day(2026, 5, 10)}));
  }
  EXPECT_TRUE(box->shown().empty());
}

TEST_F(LogSearch, CollectsTheKindsOfLogTheEvaluationTypeAsksFor) {
  for (const char* name : {"b.log", "a.LOG", "c.erl", "d.wrk", "e.txt", "f.log.bak"}) Log(name);
  struct Case {
    std::int32_t type;
    bool withCirculate;
    std::vector<std::string> names;
  } cases[] = {
      {etByAuthor, false, {"a.LOG", "b.log"}},
      {etByAuthor, true, {"a.LOG", "b.log"}},
      {etByTypist, false, {"c.erl"}},
      {etByTypist, true, {"d.wrk"}},
      {etByAll, false, {"a.LOG", "b.log", "c.erl"}},
      {etByAll, true, {"a.LOG", "b.log", "d.wrk"}},
      {3, false, {}},
      {-1, true, {}},
  };
  for (const auto& c : cases) {
    host->clear();
    env::Startup().WithCirculate = c.withCirculate;
    clsLogFiles files;
    EXPECT_EQ(files.FindLogFiles(static_cast<enumEvaluationType>(c.type), may9, may9Evening, Root()),
              static_cast<std::int32_t>(c.names.size()));
    EXPECT_EQ(Names(files), c.names) << "type " << c.type << " circulate " << c.withCirculate;
    EXPECT_EQ(host->ProgressTexts().size(), 1u);
  }
}

TEST_F(LogSearch, ListsManyFilesOfADayInNameOrder) {
  std::vector<std::string> expected;
  for (int i = 120; i >= 1; --i) {
    char name[32];
    std::snprintf(name, sizeof name, "d%03d.log", i);
    Log(name);
  }
  for (int i = 1; i <= 120; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "d%03d.log", i);
    expected.push_back(name);
  }
  clsLogFiles files;
  EXPECT_EQ(files.FindLogFiles(etByAuthor, may9, may9Evening, Root()), 120);
  EXPECT_EQ(Names(files), expected);
  EXPECT_EQ(files.Item(1)->LogFile(), Day(2026, 5, 9) + "d001.log");
  EXPECT_EQ(files.Item(120)->LogFile(), Day(2026, 5, 9) + "d120.log");
}

TEST_F(LogSearch, SkipsWhatIsNotAnOrdinaryFileAndNeverOpensIt) {
  Log("good.log", Lines({Event("09-05-2026", "10$00$00", "999")}));
  dir.MakeDirectories("_Log/2026/05/09/sub.log");
  const std::string fifo = Day(2026, 5, 9) + "pipe.log";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string socketPath = Day(2026, 5, 9) + "s.log";
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // A file where a day directory belongs, and a missing day between.
  dir.WriteFile("_Log/2026/05/11", "not a directory");

  clsLogFiles files;
  EXPECT_EQ(files.FindLogFiles(etByAuthor, may9, OleDate::FromParts(2026, 5, 11, 23, 0, 0), Root()), 1);
  EXPECT_EQ(Names(files), std::vector<std::string>{"good.log"});
  ::close(listener);
}

TEST_F(LogSearch, CountsAFailedParseButDoesNotKeepItsRecord) {
  Log("a.log");
  Log("b.log", Lines({Event("d", "t", "401", "99999999999")}));
  Log("c.log");
  clsLogFiles files;
  EXPECT_EQ(files.FindLogFiles(etByAuthor, may9, may9Evening, Root()), 3);
  EXPECT_EQ(files.Count(), 2);
  EXPECT_EQ(Names(files), (std::vector<std::string>{"a.log", "c.log"}));
  ASSERT_EQ(box->shown().size(), 1u);
  EXPECT_EQ(box->shown()[0].text, "ERROR-FillLogFileInfo_LOG: Overflow");
}

// A dictation moved away between the listing and the reading of its log is counted from its
// name alone, without a message: with one request at a time it goes exactly then; with many in
// flight the log may have been read before it went, and counts in full.
TEST_F(LogSearch, YieldsTwicePerEntryAndSurvivesFilesVanishingMeanwhile) {
  for (const int requests : {1, 32}) {
    SCOPED_TRACE(requests);
    SetRequestsInFlight(requests);
    Log("a@@3$Meier.log", Lines({Event("09-05-2026", "10$00$00", "999")}));
    const std::string vanishing = Log("b@@3$Schulz@@5$1.log", Lines({Event("09-05-2026", "10$00$00", "999")}));
    Log("c.log");
    int yields = 0;
    platform::SetYieldHook([&] {
      // The host moves a dictation away while the directory is being listed.
      if (++yields == 1) std::filesystem::remove(vanishing);
    });
    clsLogFiles files;
    EXPECT_EQ(files.FindLogFiles(etByAuthor, may9, may9Evening, Root()), 3);
    ASSERT_EQ(files.Count(), 3);
    EXPECT_TRUE(files.Item(1)->DictationIsFinished());
    EXPECT_EQ(files.Item(2)->DictationAuthor(), "Schulz");
    if (requests == 1) {
      EXPECT_EQ(yields, 6);
      EXPECT_FALSE(files.Item(2)->DictationIsFinished());
    }
    EXPECT_TRUE(box->shown().empty());
  }
}

TEST_F(LogSearch, OnlyAppendsUntilEmptiedAndAnswersLookupsWithoutFailing) {
  Log("a.log");
  clsLogFiles files;
  files.FindLogFiles(etByAuthor, may9, may9Evening, Root());
  files.FindLogFiles(etByAuthor, may9, may9Evening, Root());
  EXPECT_EQ(files.Count(), 2);
  EXPECT_TRUE(files.Exists(1));
  EXPECT_FALSE(files.Exists(3));
  EXPECT_FALSE(files.Exists(0));
  EXPECT_FALSE(files.Exists(std::string("a.log")));
  EXPECT_EQ(files.Item(-1), nullptr);
  files.Remove(5);
  files.Remove(std::string("missing"));
  files.Remove(1);
  EXPECT_EQ(files.Count(), 1);
  files.RemoveAll();
  EXPECT_EQ(files.Count(), 0);
}

TEST_F(LogSearch, FailsWhenNoHostCanBeToldOfProgress) {
  Log("a.log");
  env::Startup().plugIn = nullptr;
  clsLogFiles files;
  EXPECT_THROW(files.FindLogFiles(etByAuthor, may9, may9Evening, Root()), env::HostUnavailableError);
}

TEST(FindFiles, AppendsAfterWhatTheListHoldsAndCountsOnlyItsOwn) {
  testing::TempDir dir;
  dir.WriteFile("x/one.log", "");
  dir.WriteFile("x/Two.LOG", "");
  dir.WriteFile("x/three.erl", "");
  std::vector<std::string> list{"kept"};
  EXPECT_EQ(FindFiles(dir / "x", "*.log", list, false), 2);
  EXPECT_EQ(list, (std::vector<std::string>{"kept", "one.log", "Two.LOG"}));
  EXPECT_EQ(FindFiles(dir / "x/", "*.ERL", list, true), 1);
  EXPECT_EQ(list.back(), dir / "x/three.erl");
  EXPECT_EQ(FindFiles(dir / "missing", "*", list, true), 0);
  EXPECT_EQ(list.size(), 4u);
}

TEST(StripNull, CutsANameBufferAtItsFirstNul) {
  EXPECT_EQ(StripNull(std::string("ab\0cd", 5)), "ab");
  EXPECT_EQ(StripNull("abc"), "abc");
  EXPECT_EQ(StripNull(std::string("\0", 1)), "");
}

}  // namespace
}  // namespace ovr::logs
