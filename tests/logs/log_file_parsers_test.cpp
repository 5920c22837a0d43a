// The parsers of ".log", ".wrk" and ".erl" files, seen through the record collection's Add.
#include "logs/clsLogFiles.h"

#include "env/language.h"
#include "env/warnings.h"
#include "logs/log_fixtures.h"
#include "ovpi/action_names.h"
#include "support/recording_message_box.h"
#include "support/scoped_settings.h"
#include "support/scoped_startup_values.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ovr::logs {
namespace {

using fixtures::Event;
using fixtures::Line;
using fixtures::Lines;
using platform::OleDate;

// The tags split the name this way: "D1" comes before any tag, 6 is the length "03$25" (3*60+25 =
// 205 seconds), 3 the author, 16 the typist, 5 the priority and 17 the state. The length is not
// last, because the last segment takes the rest of the name.
constexpr const char* kName = "D1@@6$03$25@@3$Meier@@16$Schulz@@5$HOCH@@17$4";

// Every property of a record, one "name=value" per line, dates as "YYYY-MM-DD HH:MM:SS".
std::string Describe(const clsLogFile& r) {
  // An empty date prints as "none", any other as its zero-padded parts.
  auto date = [](const OleDate& d) {
    if (!d.HasValue()) return std::string("none");
    const auto p = d.Parts();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute, p.second);
    return std::string(text);
  };
  // Type values other than the two named ones print as their number, so an unexpected type still
  // shows in the diff.
  auto type = [](std::int32_t t) {
    return t == dftFinished ? std::string("finished") : t == dftUnFinished ? std::string("unfinished") : std::to_string(t);
  };
  // The keys and their order here must match the default text in Expected, whose lines are found
  // by key.
  return "log=" + r.LogFile() + "\nfile=" + std::string(r.DictationFile()) + "\npath=" + std::string(r.DictationFilePath()) +
         "\nname=" + std::string(r.DictationFileName()) + "\nexist=" + std::to_string(r.DictationFileExist()) +
         "\nfinished=" + std::to_string(r.DictationIsFinished()) + "\ntype=" + type(r.DictationFinishedType()) +
         "\nwritten=" + std::to_string(r.DictationIsWritten()) + "\nbegin=" + date(r.DictationBeginDateTime()) +
         "\nend=" + date(r.DictationFinishedDateTime()) + "\nbytes=" + std::to_string(r.DictationFileSizeBytes()) +
         "\nchanges=" + std::to_string(r.DictationCorrectionChanges()) +
         "\nseconds=" + std::to_string(r.DictationSeconds()) + "\nauthor=" + std::string(r.DictationAuthor()) +
         "\ntypist=" + std::string(r.DictationTypist()) + "\nprio=" + std::string(r.DictationPriority()) +
         "\nstate=" + std::to_string(r.DictationState()) + "\n";
}

// The description of a record of kName whose log holds no event, with the given lines
// ("name=value") put in place of the defaults.
std::string Expected(const std::string& logPath, const std::vector<std::string>& changed) {
  // These are the defaults. No sound file is found, so file and path are empty and exist is 0, and
  // the name is kName with ".wav". Length, author, typist, priority and state come from kName, and
  // everything an event would set is off, zero or none.
  std::string text = "log=" + logPath + "\nfile=\npath=\nname=" + kName +
                     ".wav\nexist=0\nfinished=0\ntype=unfinished\nwritten=0\nbegin=none\nend=none\nbytes=0\n"
                     "changes=0\nseconds=205\nauthor=Meier\ntypist=Schulz\nprio=HOCH\nstate=4\n";
  for (const auto& line : changed) {
    // The key keeps its "=" and is sought after a newline, so "file=" cannot hit "finished=".
    // Since "log=" begins the text with no newline before it, it cannot be changed.
    const std::string key = line.substr(0, line.find('=') + 1);
    const auto at = text.find("\n" + key);
    if (at == std::string::npos) {
      ADD_FAILURE() << "no property " << key;
      continue;
    }
    const auto lineEnd = text.find('\n', at + 1);
    // The replacement runs from after the newline up to the next one, so the line ends stay and
    // the rest of the text is untouched.
    text.replace(at + 1, lineEnd - at - 1, line);
  }
  return text;
}

class LogFileParsers : public ::testing::Test {
 protected:
  // This body runs after all members below are built, so the language is set and the warnings
  // forgotten with the host, settings and recording box already in place.
  LogFileParsers() {
    env::SetLanguage(9, 0);
    env::ForgetWarnings();
  }

  // The warnings the host was given, without their mark.
  std::vector<std::string> Warnings() {
    // Keeps only host traces that start with the warning prefix and drops the prefix, so tests
    // compare the bare warning text.
    std::vector<std::string> warnings;
    for (const auto& trace : host->traces()) {
      if (trace.text.starts_with(ovpi::kWarningTracePrefix)) warnings.push_back(trace.text.substr(ovpi::kWarningTracePrefix.size()));
    }
    return warnings;
  }

  testing::ScopedStartupValues startup;
  testing::TempDir dir;
  testing::ScopedTestHost host;
  // German settings make dates such as "01-12-2026" read day first, as 1 December.
  testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
  testing::ScopedRecordingMessageBox box;
};

// One log per case; each case names the properties that differ from a log without events.
// Where an event occurs twice, the later line decides.
TEST_F(LogFileParsers, FillTheRecordFromTheEventsOfTheLog) {
  // A 102 event that names this directory finds kName with ".wav" inside it. soundFound is what
  // changes then, including the path with a trailing "/".
  const std::string soundDirectory = dir.MakeDirectories("sound");
  const std::string sound = dir.WriteFile(std::string("sound/") + kName + ".wav", "RIFF");
  // This directory is never created, so a 102 event naming it finds no sound.
  const std::string elsewhere = dir / "elsewhere";
  const std::string soundFound[] = {"file=" + sound, "path=" + soundDirectory + "/", "exist=1"};
  // The table shows the event rules: 0 gives begin, 501 written, 999 finished and end, 401 bytes,
  // 122 changes and 102 the sound directory. A 999 with an empty date does not finish the log,
  // even after a dated one, while a date that does not convert still finishes it with no end.
  // ".wrk" reads like ".log", ".erl" is finished even when empty, and the extension matches in any
  // letter case. Halves round to even: 2.5 gives 2 and 3.5 gives 4.
  struct Case {
    const char* what;
    const char* extension;
    std::string content;
    std::vector<std::string> changed;
  } cases[] = {
      {"complete log", ".log",
       Lines({Event("01-12-2026", "08$00$00", "0"), Event("01-12-2026", "08$00$01", "102", "", soundDirectory),
              Event("01-12-2026", "09$00$00", "401", "2048000"), Event("01-12-2026", "09$10$00", "122", "3"),
              Event("01-12-2026", "10$00$00", "501"), Event("01-12-2026", "11$00$00", "999")}),
       {soundFound[0], soundFound[1], soundFound[2], "finished=1", "type=finished", "written=1",
        "begin=2026-12-01 08:00:00", "end=2026-12-01 11:00:00", "bytes=2048000", "changes=3"}},
      {"no 999", ".log", Lines({Event("01-12-2026", "08$00$00", "0"), Event("01-12-2026", "10$00$00", "501")}),
       {"written=1", "begin=2026-12-01 08:00:00"}},
      {"begin only", ".log", Lines({Event("01-12-2026", "08$00$00", "0")}), {"begin=2026-12-01 08:00:00"}},
      {"999 with empty date", ".log", Lines({Event("", "", "999")}), {}},
      {"a later 999 with empty date leaves the log unfinished", ".log",
       Lines({Event("01-12-2026", "08$00$00", "999"), Event("", "", "999")}), {}},
      {"the later of two 999 gives the finished time", ".log",
       Lines({Event("01-12-2026", "11$00$00", "999"), Event("02-12-2026", "09$30$00", "999")}),
       {"finished=1", "type=finished", "end=2026-12-02 09:30:00"}},
      {"999 date that does not convert", ".log", Lines({Event("31-02-2026", "11$00$00", "999")}),
       {"finished=1", "type=finished"}},
      {"wrk like log", ".wrk", Lines({Event("01-12-2026", "11$00$00", "999")}),
       {"finished=1", "type=finished", "end=2026-12-01 11:00:00"}},
      {"empty wrk", ".wrk", "", {}},
      {"erl without 999", ".erl", Lines({Event("01-12-2026", "08$00$00", "0")}),
       {"finished=1", "type=finished", "begin=2026-12-01 08:00:00"}},
      {"empty erl", ".erl", "", {"finished=1", "type=finished"}},
      {"erl with 999", ".erl", Lines({Event("01-12-2026", "11$00$00", "999")}),
       {"finished=1", "type=finished", "end=2026-12-01 11:00:00"}},
      {"upper-case extension", ".LOG", Lines({Event("01-12-2026", "11$00$00", "999")}),
       {"finished=1", "type=finished", "end=2026-12-01 11:00:00"}},
      {"upper-case extension without 999", ".LOG", Lines({Event("01-12-2026", "08$00$00", "0")}),
       {"begin=2026-12-01 08:00:00"}},
      {"sound directory without the file", ".log", Lines({Event("d", "t", "102", "", elsewhere)}), {}},
      {"the later 102 names the sound directory", ".log",
       Lines({Event("d", "t", "102", "", elsewhere), Event("d", "t", "102", "", soundDirectory)}),
       {soundFound[0], soundFound[1], soundFound[2]}},
      {"a later 102 without a directory keeps the earlier one", ".log",
       Lines({Event("d", "t", "102", "", soundDirectory), Event("d", "t", "102", "x")}),
       {soundFound[0], soundFound[1], soundFound[2]}},
      {"401 with six fields only", ".log", Lines({Event("d", "t", "401")}), {}},
      {"a later 401 without a value keeps the earlier size", ".log",
       Lines({Event("d", "t", "401", "2048000"), Event("d", "t", "401")}), {"bytes=2048000"}},
      {"the later 401 and 122 count", ".log",
       Lines({Event("d", "t", "401", "1000"), Event("d", "t", "122", "3"), Event("d", "t", "401", "2048000"),
              Event("d", "t", "122", "7")}),
       {"bytes=2048000", "changes=7"}},
      {"second 501 with empty date", ".log", Lines({Event("01-12-2026", "10$00$00", "501"), Event("", "", "501")}), {}},
      {"short 401 line ends only that lookup", ".log",
       Lines({Line({"d", "t", "401", "x"}), Event("01-12-2026", "11$00$00", "999"), Event("d", "t", "122", "5")}),
       {"finished=1", "type=finished", "end=2026-12-01 11:00:00", "changes=5"}},
      {"empty line hides later events", ".log",
       Lines({Event("01-12-2026", "08$00$00", "0"), "", Event("01-12-2026", "11$00$00", "999")}),
       {"begin=2026-12-01 08:00:00"}},
      {"empty file", ".log", "", {}},
      {"rounding halves to even", ".log", Lines({Event("d", "t", "401", "2.5"), Event("d", "t", "122", "3.5")}),
       {"bytes=2", "changes=4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases with the same extension share one file name under "day/", so each case reads only what
    // it just wrote. A fresh collection per case keeps the records apart.
    const std::string path = dir.WriteFile(std::string("day/") + kName + c.extension, c.content);
    clsLogFiles files;
    const auto record = files.Add(path);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Describe(*record), Expected(path, c.changed));
  }
  // No case, empty or odd, may raise a message box.
  EXPECT_TRUE(box->shown().empty());
}

// Checks each getter on its own rather than through Describe. The begin comes from the 0 event,
// written from the 501 and the end from the 999 on 2 December.
TEST_F(LogFileParsers, SetTheRecordFromTheLogAndTheName) {
  const std::string soundDirectory = dir.MakeDirectories("sound");
  const std::string sound = dir.WriteFile(std::string("sound/") + kName + ".wav", "RIFF");
  const std::string path = dir.WriteFile(std::string("day/") + kName + ".log",
      Lines({Event("01-12-2026", "08$00$00", "0"), Event("d", "t", "102", "", soundDirectory),
             Event("d", "t", "401", "2048000"), Event("d", "t", "122", "3"), Event("01-12-2026", "10$00$00", "501"),
             Event("02-12-2026", "11$30$15", "999")}));
  clsLogFiles files;
  const auto r = files.Add(path);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->LogFile(), path);
  // The sound's full path is the 102 directory joined with the dictation name.
  EXPECT_EQ(r->DictationFile(), sound);
  EXPECT_EQ(r->DictationFilePath(), soundDirectory + "/");
  EXPECT_TRUE(r->DictationFileExist());
  EXPECT_EQ(r->DictationFileName(), std::string(kName) + ".wav");
  EXPECT_TRUE(r->DictationIsFinished());
  EXPECT_EQ(r->DictationFinishedType(), dftFinished);
  EXPECT_TRUE(r->DictationIsWritten());
  EXPECT_EQ(r->DictationBeginDateTime(), OleDate::FromParts(2026, 12, 1, 8, 0, 0));
  EXPECT_EQ(r->DictationFinishedDateTime(), OleDate::FromParts(2026, 12, 2, 11, 30, 15));
  EXPECT_EQ(r->DictationFileSizeBytes(), 2048000);
  EXPECT_EQ(r->DictationCorrectionChanges(), 3);
  EXPECT_EQ(r->DictationSeconds(), 205);
  EXPECT_EQ(r->DictationAuthor(), "Meier");
  EXPECT_EQ(r->DictationTypist(), "Schulz");
  EXPECT_EQ(r->DictationPriority(), "HOCH");
  EXPECT_EQ(r->DictationState(), 4);
}

// Each number lies past 32 bits: 4294967296 is 2^32, -2147483649 is one below the least int32 and
// 1e20 is far beyond. The state 99999999999 in the name overflows even with an empty log. A ".wrk"
// reports under the LOG text and an ".erl" under ERL2.
TEST_F(LogFileParsers, ANumberBeyond32BitsIsReportedAndTheRecordDropped) {
  struct Case {
    const char* extension;
    std::string name;
    std::string content;
    const char* message;
  } cases[] = {
      {".log", "a", Lines({Event("d", "t", "401", "4294967296")}), "ERROR-FillLogFileInfo_LOG: Overflow"},
      {".wrk", "b", Lines({Event("d", "t", "122", "-2147483649")}), "ERROR-FillLogFileInfo_LOG: Overflow"},
      {".erl", "c", Lines({Event("d", "t", "401", "1e20")}), "ERROR-FillLogFileInfo_ERL2: Overflow"},
      {".log", "d@@17$99999999999", "", "ERROR-FillLogFileInfo_LOG: Overflow"},
  };
  for (const auto& c : cases) {
    // Both are cleared per case, so the single box and the single warning belong to this case.
    box->clear();
    host->clear();
    clsLogFiles files;
    const std::string path = dir.WriteFile(c.name + c.extension, c.content);
    EXPECT_EQ(files.Add(path), nullptr) << c.name;
    // The dropped record leaves the collection empty.
    EXPECT_EQ(files.Count(), 0);
    ASSERT_EQ(box->shown().size(), 1u) << c.name;
    EXPECT_EQ(box->shown()[0].text, c.message);
    EXPECT_EQ(box->shown()[0].style, platform::message_box::kOk);
    EXPECT_EQ(box->shown()[0].title, "Auswertung SB/SK");
    // The box names no file; the warning beside it does.
    EXPECT_EQ(Warnings(), std::vector<std::string>{"The log file " + path + " is not counted (" + c.message + ")."});
  }
}

// A length whose seconds come out below zero counts as none, and the file is named; a length
// that cannot be read stays a silent 0, as a length written last in the name always is.
TEST_F(LogFileParsers, ALengthBelowZeroCountsAsNoneWithAWarning) {
  // The length is minutes times 60 plus seconds. "-9$99" gives -540 + 99 = -441 and "00$-5" gives
  // -5, both below zero, so each counts as 0 with a warning. "-0$30" gives 30, and "ab$cd" cannot
  // be read and gives a silent 0.
  struct Case {
    std::string name;
    std::int32_t seconds;
    const char* warned;  // the length the warning names; nullptr: no warning
  } cases[] = {
      {"a@@6$-9$99@@3$M", 0, "-9$99"},
      {"b@@6$00$-5@@3$M", 0, "00$-5"},
      {"c@@6$-0$30@@3$M", 30, nullptr},
      {"d@@6$03$25@@3$M", 205, nullptr},
      {"e@@6$ab$cd@@3$M", 0, nullptr},
      {"f@@3$M@@6$-9$99", 0, nullptr},  // last in the name: "-9$99.wav"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing here means only this case's warnings reach Warnings.
    host->clear();
    clsLogFiles files;
    // The log is empty, so the length comes from the name alone.
    const std::string path = dir.WriteFile(c.name + ".log", "");
    const auto record = files.Add(path);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->DictationSeconds(), c.seconds);
    std::vector<std::string> expected;
    if (c.warned) {
      expected.push_back("The file " + path + " gives the dictation length " + c.warned +
                         ", which is below zero; the dictation counts with length 0.");
    }
    EXPECT_EQ(Warnings(), expected);
  }
  EXPECT_TRUE(box->shown().empty());
}

// Neither file is written. Each record still takes its fields from the name, the ".erl" one counts
// as finished without anything read, and both are added.
TEST_F(LogFileParsers, AnUnreadableLogStillGivesARecordFromItsName) {
  clsLogFiles files;
  const auto missing = files.Add(dir / (std::string(kName) + ".log"));
  ASSERT_NE(missing, nullptr);
  EXPECT_FALSE(missing->DictationIsFinished());
  EXPECT_EQ(missing->DictationAuthor(), "Meier");
  const auto erl = files.Add(dir / (std::string(kName) + ".erl"));
  ASSERT_NE(erl, nullptr);
  EXPECT_TRUE(erl->DictationIsFinished());
  EXPECT_EQ(files.Count(), 2);
  EXPECT_TRUE(box->shown().empty());
}

// Only the last extension counts, in any letter case. ".bak", no dot, ".er" and ".txt" are
// refused, as are an empty path and a path never written, while "b.Log" is taken.
TEST_F(LogFileParsers, AddTakesOnlyLogWorkAndErlFiles) {
  clsLogFiles files;
  for (const char* name : {"b.txt", "b.log.bak", "log", "x.er"}) {
    EXPECT_EQ(files.Add(dir.WriteFile(name, "")), nullptr) << name;
  }
  EXPECT_EQ(files.Add(""), nullptr);
  EXPECT_EQ(files.Add("C:\\a\\b.txt"), nullptr);
  EXPECT_EQ(files.Count(), 0);
  EXPECT_NE(files.Add(dir.WriteFile("b.Log", "")), nullptr);
  EXPECT_EQ(files.Count(), 1);
}

TEST_F(LogFileParsers, NamesAreReadAsUtf8OrElseInTheCodePage) {
  clsLogFiles files;
  // These name bytes are not valid UTF-8, so they are read in the code page and come back as
  // UTF-8. The typist is the last segment and so ends in ".wav".
  const auto r = files.Add(dir.WriteFile("x@@3$M\xFCller@@16$\x8Aimek.log", ""));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->DictationAuthor(), "M\xC3\xBCller");
  EXPECT_EQ(r->DictationTypist(), "\xC5\xA0imek.wav");
  // A UTF-8 name with characters the code page cannot hold keeps them.
  const auto polish = files.Add(dir.WriteFile("y@@3$\xC5\x81ukasz@@16$\xE7\x8E\x8B.log", ""));
  ASSERT_NE(polish, nullptr);
  EXPECT_EQ(polish->DictationAuthor(), "\xC5\x81ukasz");
  EXPECT_EQ(polish->DictationTypist(), "\xE7\x8E\x8B.wav");
}

}  // namespace
}  // namespace ovr::logs
