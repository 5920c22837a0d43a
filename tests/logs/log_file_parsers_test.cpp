// The parsers of ".log", ".wrk" and ".erl" files, seen through the record collection's Add.
#include "logs/clsLogFiles.h"
#include "logs/dictation_name.h"
#include "logs/log_fixtures.h"
#include "logs/path_text.h"
#include "support/recording_message_box.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace ovr::logs {
namespace {

using fixtures::Event;
using fixtures::Line;
using fixtures::Lines;
using platform::OleDate;

constexpr const char* kName = "D1@@6$03$25@@3$Meier@@16$Schulz@@5$HOCH@@17$4";

// Every property of a record, for comparing two records in one expectation.
std::string Describe(const clsLogFile& r) {
  auto date = [](const OleDate& d) { return d.HasValue() ? std::to_string(d.Days()) : std::string("none"); };
  return "file=" + r.DictationFile() + " path=" + r.DictationFilePath() + " name=" + r.DictationFileName() +
         " finished=" + std::to_string(r.DictationIsFinished()) + " log=" + r.LogFile() +
         " exist=" + std::to_string(r.DictationFileExist()) + " seconds=" + std::to_string(r.DictationSeconds()) +
         " begin=" + date(r.DictationBeginDateTime()) + " end=" + date(r.DictationFinishedDateTime()) +
         " author=" + r.DictationAuthor() + " typist=" + r.DictationTypist() + " prio=" + r.DictationPriority() +
         " bytes=" + std::to_string(r.DictationFileSizeBytes()) + " state=" + std::to_string(r.DictationState()) +
         " changes=" + std::to_string(r.DictationCorrectionChanges()) +
         " type=" + std::to_string(r.DictationFinishedType()) + " written=" + std::to_string(r.DictationIsWritten());
}

// The record as a parser that looks every event up with a read of its own would fill it:
// the reference the one-pass parser must equal.
clsLogFile FillBySeparateReads(const std::string& path) {
  clsLogFile r;
  const bool erl = platform::ToUpper(path.substr(path.size() - 4)) == ".ERL";
  r.setLogFile(path);
  const LogEntry sound = GetLogEntry(path, 102);
  if (!sound.fields[7].empty()) {
    const std::string candidate = sound.fields[7] + "/" + GetFileName(path, false) + ".wav";
    struct stat status {};
    if (::stat(candidate.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) r.setDictationFile(candidate);
  }
  r.setDictationFilePath(GetFilePath(r.DictationFile()));
  r.setDictationFileName(GetFileName(path, false) + ".wav");
  r.setDictationFileExist(!r.DictationFile().empty());
  const bool finished = erl || !GetLogEntry(path, 999).fields[0].empty();
  r.setDictationIsFinished(finished);
  r.setDictationFinishedType(finished ? dftFinished : dftUnFinished);
  if (!GetLogEntry(path, 501).fields[0].empty()) r.setDictationIsWritten(true);
  if (auto begin = EventDateTime(GetLogEntry(path, 0))) r.setDictationBeginDateTime(begin);
  if (auto end = EventDateTime(GetLogEntry(path, 999))) r.setDictationFinishedDateTime(end);
  if (auto size = GetLogEntry(path, 401).fields[6]; !size.empty()) r.setDictationFileSizeBytes(*platform::RoundToInt32(platform::LeadingNumber(size)));
  if (auto changes = GetLogEntry(path, 122).fields[6]; !changes.empty()) r.setDictationCorrectionChanges(*platform::RoundToInt32(platform::LeadingNumber(changes)));
  std::string value;
  if (GetDictationInfo(kFieldLength, r.DictationFileName(), value)) r.setDictationSeconds(LengthToSeconds(value));
  if (GetDictationInfo(kFieldAuthor, r.DictationFileName(), value)) r.setDictationAuthor(value);
  if (GetDictationInfo(kFieldTypist, r.DictationFileName(), value)) r.setDictationTypist(value);
  if (GetDictationInfo(kFieldPriority, r.DictationFileName(), value)) r.setDictationPriority(value);
  if (GetDictationInfo(kFieldState, r.DictationFileName(), value)) r.setDictationState(*platform::RoundToInt32(platform::LeadingNumber(value)));
  return r;
}

class LogFileParsers : public ::testing::Test {
 protected:
  testing::TempDir dir;
  testing::ScopedRegionalSettings german{platform::RegionalSettings::GermanGermany()};
  testing::ScopedRecordingMessageBox box;
};

TEST_F(LogFileParsers, FillTheRecordAsSeparateReadsWould) {
  const std::string soundDirectory = dir.MakeDirectories("sound");
  dir.WriteFile(std::string("sound/") + kName + ".wav", "RIFF");
  struct Case {
    const char* what;
    const char* extension;
    std::string content;
  } cases[] = {
      {"complete log", ".log",
       Lines({Event("01-12-2026", "08$00$00", "0"), Event("01-12-2026", "08$00$01", "102", "", soundDirectory),
              Event("01-12-2026", "09$00$00", "401", "2048000"), Event("01-12-2026", "09$10$00", "122", "3"),
              Event("01-12-2026", "10$00$00", "501"), Event("01-12-2026", "11$00$00", "999")})},
      {"no 999", ".log", Lines({Event("01-12-2026", "08$00$00", "0"), Event("01-12-2026", "10$00$00", "501")})},
      {"999 with empty date", ".log", Lines({Event("01-12-2026", "08$00$00", "999"), Event("", "", "999")})},
      {"999 date that does not convert", ".log", Lines({Event("31-02-2026", "11$00$00", "999")})},
      {"erl without 999", ".erl", Lines({Event("01-12-2026", "08$00$00", "0")})},
      {"wrk like log", ".wrk", Lines({Event("01-12-2026", "11$00$00", "999")})},
      {"upper-case extension", ".LOG", Lines({Event("01-12-2026", "11$00$00", "999")})},
      {"sound directory without the file", ".log", Lines({Event("d", "t", "102", "", dir / "elsewhere")})},
      {"401 with six fields only", ".log", Lines({Event("d", "t", "401")})},
      {"second 501 with empty date", ".log", Lines({Event("01-12-2026", "10$00$00", "501"), Event("", "", "501")})},
      {"short 401 line ends only that lookup", ".log",
       Lines({Line({"d", "t", "401", "x"}), Event("01-12-2026", "11$00$00", "999"), Event("d", "t", "122", "5")})},
      {"empty line hides later events", ".log", Lines({Event("01-12-2026", "08$00$00", "0"), "", Event("01-12-2026", "11$00$00", "999")})},
      {"empty file", ".log", ""},
      {"rounding halves to even", ".log", Lines({Event("d", "t", "401", "2.5"), Event("d", "t", "122", "3.5")})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.WriteFile(std::string("day/") + kName + c.extension, c.content);
    clsLogFiles files;
    const auto record = files.Add(path);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Describe(*record), Describe(FillBySeparateReads(path)));
  }
  EXPECT_TRUE(box->shown().empty());
}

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

TEST_F(LogFileParsers, FinishedStateByKindOfLog) {
  struct Case {
    const char* extension;
    std::string content;
    bool finished;
    bool finishedDateTime;
  } cases[] = {
      {".log", Lines({Event("01-12-2026", "08$00$00", "0")}), false, false},
      {".log", Lines({Event("", "", "999")}), false, false},
      {".log", Lines({Event("31-02-2026", "11$00$00", "999")}), true, false},
      {".wrk", Lines({Event("01-12-2026", "11$00$00", "999")}), true, true},
      {".wrk", "", false, false},
      {".erl", "", true, false},
      {".erl", Lines({Event("01-12-2026", "11$00$00", "999")}), true, true},
  };
  for (const auto& c : cases) {
    clsLogFiles files;
    const auto r = files.Add(dir.WriteFile(std::string("x") + c.extension, c.content));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->DictationIsFinished(), c.finished) << c.extension << " " << c.content;
    EXPECT_EQ(r->DictationFinishedType(), c.finished ? dftFinished : dftUnFinished);
    EXPECT_EQ(r->DictationFinishedDateTime().HasValue(), c.finishedDateTime) << c.extension << " " << c.content;
  }
}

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
    box->clear();
    clsLogFiles files;
    EXPECT_EQ(files.Add(dir.WriteFile(c.name + c.extension, c.content)), nullptr) << c.name;
    EXPECT_EQ(files.Count(), 0);
    ASSERT_EQ(box->shown().size(), 1u) << c.name;
    EXPECT_EQ(box->shown()[0].text, c.message);
    EXPECT_EQ(box->shown()[0].style, platform::message_box::kOk);
    EXPECT_EQ(box->shown()[0].title, "Auswertung SB/SK");
  }
}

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
