// The log search: day directories of a period, file patterns by evaluation type, progress
// texts, odd trees, and the record collection it fills.
#include "logs/clsLogFiles.h"

#include "env/host_actions.h"
#include "env/startup_values.h"
#include "logs/log_fixtures.h"
#include "platform/message_loop.h"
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
  } cases[] = {
      {"inverted", OleDate::FromParts(2026, 5, 10), may9, Root()},
      {"from without value", OleDate(), may9, Root()},
      {"to without value", may9, OleDate(), Root()},
      {"missing root", may9, may9Evening, dir / "nothing"},
      {"root is a file", may9, may9Evening, dir.WriteFile("plain", "")},
      {"drive path", may9, may9Evening, "C:\\Diktate\\_Log\\"},
      {"empty root", may9, may9Evening, ""},
  };
  for (const auto& c : cases) {
    clsLogFiles files;
    EXPECT_EQ(files.FindLogFiles(etByAuthor, c.from, c.to, c.root), -1) << c.what;
    EXPECT_EQ(files.Count(), 0) << c.what;
  }
  EXPECT_TRUE(host->actions().empty());
}

TEST_F(LogSearch, WalksTheDaysOfThePeriodWithOneProgressTextEach) {
  dir.MakeDirectories("_Log");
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
    EXPECT_EQ(files.FindLogFiles(c.type, may9, may9Evening, Root()), static_cast<std::int32_t>(c.names.size()));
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

TEST_F(LogSearch, YieldsTwicePerEntryAndSurvivesFilesVanishingMeanwhile) {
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
  EXPECT_EQ(yields, 6);
  ASSERT_EQ(files.Count(), 3);
  EXPECT_TRUE(files.Item(1)->DictationIsFinished());
  EXPECT_EQ(files.Item(2)->DictationAuthor(), "Schulz");
  EXPECT_FALSE(files.Item(2)->DictationIsFinished());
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
