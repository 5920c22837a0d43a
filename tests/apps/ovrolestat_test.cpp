// The built ovrolestat program, run as a user would: exit codes, the printed table, the files
// it writes, and what it refuses.
#include "logs/log_fixtures.h"
#include "program_run.h"
#include "support/file_fixtures.h"
#include "support/scoped_settings.h"
#include "support/temp_dir.h"
#include "tree_generator.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <regex>
#include <string>
#include <vector>

namespace ovr::cli {
namespace {

using logs::fixtures::Event;
using ovr::testing::BlockingWatchdog;
using ovr::testing::MakeFifo;
using logs::fixtures::Lines;

using Result = ovr::testing::ProgramResult;

// Runs the program with stdin from /dev/null and stdout and stderr captured in files.
Result RunProgram(const ovr::testing::TempDir& dir, std::vector<std::string> arguments) {
  // Forwards without an environment list; tests that need a fixed clock or COLUMNS call
  // RunOvrolestat themselves and pass one.
  return ovr::testing::RunOvrolestat(dir, std::move(arguments));
}

// Each test gets a fresh folder with a generated tree; tests that need exact counts per person
// write the hand-made tree beside it.
class Ovrolestat : public ::testing::Test {
 protected:
  Ovrolestat() {
    bench::TreeSpec spec;
    spec.root = dir / "tree";
    spec.days = 3;
    // Three days of five dictations give the 15 that WritesTheReportAndPrintsTheTable expects in
    // the sum line.
    spec.dictationsPerDay = 5;
    // Hoffmann gets into the table only through this list.
    spec.authorList = {"Meier", "Hoffmann"};
    bench::GenerateTree(spec);
  }
  // Returns the arguments without running them, so a test can change them first, as the requests
  // test changes the command. The fixed regional settings, language 7 and period keep names and
  // texts German and predictable.
  std::vector<std::string> Evaluate(std::vector<std::string> more) const {
    std::vector<std::string> arguments = {"evaluate", "--tree", dir / "tree", "--out", dir / "out", "--regional",
                                          "de-DE", "--lang", "7", "--from", "2026-11-01", "--to", "2026-11-03"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }
  std::string Out(const std::string& name) const { return dir / ("out/" + name); }

  ovr::testing::TempDir dir;
  // The table in full, as a file gets it, whatever COLUMNS the tests inherit.
  const ovr::testing::ScopedEnvironment fullWidth{"COLUMNS", nullptr};
};

// A tree whose counts are known: seven dictations of three authors (and two typists) on
// 9 and 10 May 2026, and an author list naming Wagner, who dictated nothing.
//
//   by author  total normal high deadline urgent blocked  length    MB
//   Becker       1     0     0     0       0      1     00:59:59  1,000
//   Meier        3     1     2     0       0      0     00:13:55  2,000
//   Wagner       0     0     0     0       0      0     00:00:00  0,000
//   Zorn         3     0     0     2       1      0     00:03:05  0,500
//
// Finished (".erl"): D1 (Anna), D3 (Anna), D4 (Bea). Circulating (".wrk"): D1 (Anna, written
// and finished), D2 (Bea, written), D5 (Bea, neither). Every pair of counting columns differs
// in some row, so a column that prints another counter shows.
void WriteHandMadeTree(const ovr::testing::TempDir& dir, const std::string& root) {
  const std::string day9 = root + "/_Log/2026/05/09/";
  const std::string day10 = root + "/_Log/2026/05/10/";
  // Of all events in the tree, only D1's 2048000, D3's 512000 and D4's 1024000 carry a size; they
  // give Meier's 2,000, Zorn's 0,500 and Becker's 1,000 MB.
  const std::string d1 = Lines({Event("09-05-2026", "08$00$00", "0"), Event("d", "t", "401", "2048000"),
                                Event("09-05-2026", "09$00$00", "501"), Event("09-05-2026", "10$00$00", "999")});
  // The same content as .log, .erl and .wrk: D1 counts once by author, yet it shows both as
  // finished and as circulating.
  dir.WriteFile(day9 + "D1@@3$Meier@@16$Anna@@6$03$25@@5$HOCH@@17$9.log", d1);
  dir.WriteFile(day9 + "D1@@3$Meier@@16$Anna@@6$03$25@@5$HOCH@@17$9.erl", d1);
  dir.WriteFile(day9 + "D1@@3$Meier@@16$Anna@@6$03$25@@5$HOCH@@17$9.wrk", d1);
  const std::string d2 = Lines({Event("09-05-2026", "11$00$00", "501")});
  // D2 has an empty priority text, which makes it Meier's one normal dictation; it circulates but
  // has no finished copy.
  dir.WriteFile(day9 + "D2@@3$Meier@@16$Bea@@6$10$00@@5$@@17$5.log", d2);
  dir.WriteFile(day9 + "D2@@3$Meier@@16$Bea@@6$10$00@@5$@@17$5.wrk", d2);
  const std::string d3 = Lines({Event("09-05-2026", "12$00$00", "0"), Event("d", "t", "401", "512000"),
                                Event("09-05-2026", "13$00$00", "501"), Event("09-05-2026", "14$00$00", "999")});
  // The lengths in the names add up to the table: 03$25, 10$00 and 00$30 of D1, D2 and D6 give
  // Meier's 00:13:55, and 01$00, 00$05 and 02$00 of D3, D5 and D7 give Zorn's 00:03:05.
  dir.WriteFile(day9 + "D3@@3$Zorn@@16$Anna@@6$01$00@@5$FRIST@@17$9.log", d3);
  dir.WriteFile(day9 + "D3@@3$Zorn@@16$Anna@@6$01$00@@5$FRIST@@17$9.erl", d3);
  const std::string d5 = Lines({Event("09-05-2026", "15$00$00", "0")});
  dir.WriteFile(day9 + "D5@@3$Zorn@@16$Bea@@6$00$05@@5$MSG@@17$2.log", d5);
  dir.WriteFile(day9 + "D5@@3$Zorn@@16$Bea@@6$00$05@@5$MSG@@17$2.wrk", d5);
  // D4's first event has placeholders instead of a date and a time; its later events date it 10
  // May.
  const std::string d4 = Lines({Event("d", "t", "401", "1024000"), Event("10-05-2026", "09$00$00", "501"),
                                Event("10-05-2026", "10$00$00", "999")});
  // D4 is Becker's only dictation, and its 59:59 is the largest length in the tree.
  dir.WriteFile(day10 + "D4@@3$Becker@@16$Bea@@6$59$59@@5$EDIT@@17$9.log", d4);
  dir.WriteFile(day10 + "D4@@3$Becker@@16$Bea@@6$59$59@@5$EDIT@@17$9.erl", d4);
  // D6 and D7 have only a .log file, so no typist counts them as finished.
  dir.WriteFile(day10 + "D6@@3$Meier@@16$Anna@@6$00$30@@5$HOCH@@17$5.log",
                Lines({Event("10-05-2026", "08$00$00", "0"), Event("10-05-2026", "09$00$00", "501")}));
  dir.WriteFile(day10 + "D7@@3$Zorn@@16$Anna@@6$02$00@@5$3@@17$2.log", Lines({Event("10-05-2026", "11$00$00", "0")}));
  // The list uses CRLF line ends. Wagner is listed but dictated nothing, so his row is all zeros,
  // and a period without dictations still shows Meier and Wagner.
  dir.WriteFile(root + "/_OVData/ovAuthorList.ov", "Meier\r\nWagner");
}

// The printed lines.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The cells of the table's sum line, split where two blanks part them.
std::vector<std::string> SumCells(const std::string& out) {
  const auto lines = SplitLines(out);
  std::size_t rule = lines.size();
  // The last line made only of dashes is the rule above the sum line; an empty line is skipped,
  // since it holds no dash.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty() && lines[i].find_first_not_of('-') == std::string::npos) rule = i;
  }
  // Without a rule, or with a rule on the last line, there are no cells.
  if (rule + 1 >= lines.size()) return {};
  std::vector<std::string> cells;
  const std::string& sum = lines[rule + 1];
  // Cells part at two or more blanks, so "4 Personen" keeps its single blank and stays one cell;
  // for example "  -  4 Personen   7" gives "-", "4 Personen" and "7".
  for (std::size_t start = sum.find_first_not_of(' '); start != std::string::npos;) {
    const std::size_t end = sum.find("  ", start);
    cells.push_back(sum.substr(start, end == std::string::npos ? std::string::npos : end - start));
    // After the last cell, end is npos, which ends the loop.
    start = end == std::string::npos ? end : sum.find_first_not_of(' ', end);
  }
  return cells;
}

// The lines, each ended by a line feed.
std::string Table(std::initializer_list<std::string> lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// The rule is as wide as the heading line: 160, 162 and 165 differ because the first count heading
// grows from "Diktate gesamt" (14) to "Diktate erledigt" (16) and "Diktate geschrieben" (19).
std::string Rule(std::size_t length) { return std::string(length, '-'); }

// The local calendar day `offset` days from today: the day the program's clock sees.
std::tm LocalDate(int offset) {
  const std::time_t now = std::time(nullptr);
  std::tm day{};
  ::localtime_r(&now, &day);
  day.tm_mday += offset;
  day.tm_hour = 12;  // away from any change of summer time
  // mktime moves an out-of-range day into the right month, so day 3 with offset -20 lands in the
  // month before; it also fills tm_wday, which the week cases read.
  std::mktime(&day);
  return day;
}

// yyyymmdd, as report names carry a day.
std::string Compact(const std::tm& day) {
  char text[48];
  // tm_year counts from 1900 and tm_mon from 0, hence the additions; 48 bytes hold any int values.
  std::snprintf(text, sizeof text, "%04d%02d%02d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
  return text;
}

TEST_F(Ovrolestat, WritesTheReportAndPrintsTheTable) {
  const Result result = RunProgram(dir, Evaluate({"--by", "author", "--html"}));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Schulz and Dr. Wagner come only from the dictations, Hoffmann only from the author list.
  for (const char* text : {"Diktatauswertung pro Sachbearbeiter (SB)", "Zeitraum von - bis:", "Diktate gesamt",
                           "Gesamtlänge (HH:MM:SS)", "  Schulz  ", "  Dr. Wagner  ", "  Hoffmann  ", "  Meier  "}) {
    EXPECT_NE(result.out.find(text), std::string::npos) << text << "\n" << result.out;
  }
  // Three days of five dictations, each counted once.
  const auto sum = SumCells(result.out);
  ASSERT_GE(sum.size(), 3u) << result.out;
  // sum[2] is the total, after "-" and the persons cell.
  EXPECT_EQ(sum[2], "15") << result.out;
  const std::string base = "EvalSB_20261101_20261103";
  for (const std::string extension : {".xml", ".xsl", ".html"}) {
    EXPECT_TRUE(ovr::testing::PathExists(Out(base + extension))) << extension;
    EXPECT_NE(result.out.find(Out(base + extension)), std::string::npos) << extension;
  }
  const std::string html = ovr::testing::ReadFile(Out(base + ".html"));
  for (const char* cell : {"<td class=\"text name\">Schulz</td>", "<td class=\"text name\">Hoffmann</td>"}) {
    EXPECT_NE(html.find(cell), std::string::npos) << cell;
  }
  // Without --quiet, the search reports its progress on the error stream.
  EXPECT_NE(result.err.find("Search Log-Files: "), std::string::npos);
}

TEST_F(Ovrolestat, NamesTheReportAndKeepsQuiet) {
  // The given name keeps its ".xml", and the stylesheet takes the same base: week.final.xsl.
  const Result result = RunProgram(dir, Evaluate({"--by", "typist", "--name", "week.final.xml", "--quiet", "--without-circulate"}));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(ovr::testing::PathExists(Out("week.final.xsl")));
  // A typist report without circulation counts finished dictations.
  EXPECT_NE(ovr::testing::ReadFile(Out("week.final.xml")).find("<finished>"), std::string::npos);
}

// A name with a directory in it would be cut to its last part; the directory goes with --out.
TEST_F(Ovrolestat, RefusesANameThatHoldsADirectory) {
  // Relative, parent and absolute directories are all refused, and none of them leaves week.xml
  // behind.
  for (const char* name : {"dir/week", "../week", "/tmp/week"}) {
    const Result result = RunProgram(dir, Evaluate({"--by", "typist", "--name", name, "--quiet"}));
    EXPECT_EQ(result.exitCode, 2) << name;
    EXPECT_NE(result.err.find("--out"), std::string::npos) << result.err;
    EXPECT_FALSE(ovr::testing::PathExists(Out("week.xml"))) << name;
  }
}

TEST_F(Ovrolestat, RefusesToReplaceAReportWithoutYesWhenNobodyCanBeAsked) {
  // A report already stands there, and standard input is /dev/null, so nobody can be asked.
  dir.WriteFile("out/EvalSK_20261101_20261103.xml", "the last report");
  Result result = RunProgram(dir, Evaluate({"--by", "typist"}));
  // Exit 1, not 2: the usage is correct, but the run cannot go on.
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("--yes"), std::string::npos) << result.err;
  EXPECT_EQ(ovr::testing::ReadFile(Out("EvalSK_20261101_20261103.xml")), "the last report");
  // The stylesheet is not written either, because the refusal comes before any file.
  EXPECT_FALSE(ovr::testing::PathExists(Out("EvalSK_20261101_20261103.xsl")));
  result = RunProgram(dir, Evaluate({"--by", "typist", "--yes"}));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(ovr::testing::ReadFile(Out("EvalSK_20261101_20261103.xml")), "the last report");
}

TEST_F(Ovrolestat, AnswersBadUsageWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"evaluate", "--tree", dir / "tree", "--from", "2026-11-01", "--to", "2026-11-03"},            // no --by
      {"evaluate", "--tree", dir / "tree", "--by", "author"},                                      // no period
      {"evaluate", "--tree", dir / "tree", "--by", "boss", "--today"},                             // bad --by
      {"evaluate", "--tree", dir / "missing", "--by", "author", "--today"},                        // no tree
      {"evaluate", "--tree", dir / "tree", "--by", "author", "--today", "--years", "2026"},        // two periods
      {"evaluate", "--tree", dir / "tree", "--by", "author", "--from", "2026-11-01"},              // --from alone
      {"evaluate", "--tree", dir / "tree", "--by", "author", "--from", "2026-02-30", "--to", "2026-03-01"},
      {"evaluate", "--tree", dir / "tree", "--by", "author", "--months", "2026-13"},
      {"evaluate", "--tree", dir / "tree", "--by", "author", "--today", "--lang", "german"},
      {"evaluate", "--tree", dir / "tree", "--by", "author", "--today", "--with-circulate", "--without-circulate"},
      {"frobnicate"},
      {},
  };
  // Each case must fail with 2 and leave no out folder, so the refusal comes before anything is
  // written.
  for (const auto& arguments : cases) {
    const Result result = RunProgram(dir, arguments);
    std::string line;
    for (const auto& argument : arguments) line += argument + " ";
    EXPECT_EQ(result.exitCode, 2) << line << "\n" << result.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "out")) << line;
  }
}

// Both commands that search take the number of file requests in flight, a whole number from
// 1 to 256; anything else is bad usage, told before any file is written.
TEST_F(Ovrolestat, TakesTheRequestsInFlightFromOneTo256) {
  // The bounds 1 and 256 pass; 0 and 257, just beyond them, fail, and so does malformed text.
  const struct {
    const char* requests;
    int exitCode;
  } cases[] = {{"1", 0}, {"256", 0}, {"0", 2}, {"257", 2}, {"x", 2}, {"12abc", 2}, {"-1", 2}, {"", 2}};
  for (const char* command : {"evaluate", "insights"}) {
    for (const auto& c : cases) {
      std::vector<std::string> arguments = Evaluate({"--by", "author", "--quiet", "--yes", "--requests", c.requests});
      // The same options go to insights; only the command changes.
      arguments.front() = command;
      const Result result = RunProgram(dir, arguments);
      EXPECT_EQ(result.exitCode, c.exitCode) << command << " --requests " << c.requests << "\n" << result.err;
      // Only refusals are checked for the message and for a missing out folder, since accepted
      // runs write a report.
      if (c.exitCode == 2) {
        EXPECT_NE(result.err.find("--requests"), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(dir / "out")) << command << " --requests " << c.requests;
      }
      // Removing the folder lets the next case check that nothing was written.
      std::filesystem::remove_all(dir / "out");
    }
  }
}

TEST_F(Ovrolestat, FailsWithTheMessageOfTheRun) {
  // The tree exists but has no _Log folder: a failure of the run, exit 1, not bad usage.
  dir.MakeDirectories("tree-without-logs");
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"evaluate", "--tree", dir / "tree-without-logs", "--out", dir / "out", "--by", "author", "--lang", "9", "--today"},
       "was not found"},
  };
  for (const auto& c : cases) {
    const Result result = RunProgram(dir, c.arguments);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // Message boxes carry their title.
    EXPECT_NE(result.err.find("Evaluation by Author/Typist: "), std::string::npos) << result.err;
  }
}

TEST_F(Ovrolestat, PrintsTheCountsOfEveryPerson) {
  WriteHandMadeTree(dir, "hand");
  struct Case {
    std::vector<std::string> options;
    const char* name;
    const char* title;  // the first line, up to the moment of the run
    std::string table;  // the lines after it, up to the files written
  } cases[] = {
      {{"--by", "author"}, "EvalSB_20260509_20260510", "Diktatauswertung pro Sachbearbeiter (SB) (erstellt am ",
       Table({"Zeitraum von - bis: Samstag, 9. Mai 2026 - Sonntag, 10. Mai 2026",
              "",
              "Nr.  Name        Diktate gesamt  Priorität normal  Priorität hoch  Mit Frist  Eilnachricht  Gesperrt  Andere Priorität  Gesamtlänge (HH:MM:SS)  Gesamtgröße (MB)",
              Rule(160),
              "  1  Becker                   1                 0               0          0             0         1                 0                00:59:59             1,000",
              "  2  Meier                    3                 1               2          0             0         0                 0                00:13:55             2,000",
              "  3  Wagner                   0                 0               0          0             0         0                 0                00:00:00             0,000",
              "  4  Zorn                     3                 0               0          2             1         0                 0                00:03:05             0,500",
              Rule(160),
              "  -  4 Personen               7                 1               2          2             1         1                 0                01:16:59             3,500",
              "",
              "Zusammen: 7 Diktate, 4 Personen, Gesamtlänge 01:16:59, 3,500 MB"})},
      {{"--by", "typist"}, "EvalSK_20260509_20260510", "Diktatauswertung pro Schreibkraft (SK) (erstellt am ",
       Table({"Zeitraum von - bis: Samstag, 9. Mai 2026 - Sonntag, 10. Mai 2026",
              "",
              "Nr.  Name        Diktate erledigt  Priorität normal  Priorität hoch  Mit Frist  Eilnachricht  Gesperrt  Andere Priorität  Gesamtlänge (HH:MM:SS)  Gesamtgröße (MB)",
              Rule(162),
              "  1  Anna                       2                 0               1          1             0         0                 0                00:04:25             2,500",
              "  2  Bea                        1                 0               0          0             0         1                 0                00:59:59             1,000",
              Rule(162),
              "  -  2 Personen                 3                 0               1          1             0         1                 0                01:04:24             3,500",
              "Die Prioritäten ergeben zusammen alle Diktate der Person, nicht „Diktate erledigt“.",
              "",
              "Zusammen: 3 Diktate, 2 Personen, Gesamtlänge 01:04:24, 3,500 MB"})},
      {{"--by", "typist", "--with-circulate"}, "EvalSK_20260509_20260510", "Diktatauswertung pro Schreibkraft (SK) (erstellt am ",
       Table({"Zeitraum von - bis: Samstag, 9. Mai 2026 - Sonntag, 10. Mai 2026",
              "",
              "Nr.  Name        Diktate geschrieben  Priorität normal  Priorität hoch  Mit Frist  Eilnachricht  Gesperrt  Andere Priorität  Gesamtlänge (HH:MM:SS)  Gesamtgröße (MB)",
              Rule(165),
              "  1  Anna                          1                 0               1          0             0         0                 0                00:03:25             2,000",
              "  2  Bea                           1                 1               0          0             1         0                 0                00:10:05             0,000",
              Rule(165),
              "  -  2 Personen                    2                 1               1          0             1         0                 0                00:13:30             2,000",
              "Die Prioritäten ergeben zusammen alle Diktate der Person, nicht „Diktate geschrieben“.",
              "",
              "Zusammen: 3 Diktate, 2 Personen, Gesamtlänge 00:13:30, 2,000 MB"})},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"evaluate", "--tree", dir / "hand", "--out", dir / "out", "--regional", "de-DE",
                                          "--lang", "7", "--from", "2026-05-09", "--to", "2026-05-10", "--yes"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const Result result = RunProgram(dir, arguments);
    SCOPED_TRACE(c.options.back());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The first line holds the moment of the run, so only its start is compared, up to "(erstellt
    // am ".
    const std::size_t firstLineEnd = result.out.find('\n');
    ASSERT_NE(firstLineEnd, std::string::npos) << result.out;
    EXPECT_EQ(result.out.rfind(c.title, 0), 0u) << result.out;
    // All that follows must match exactly: the table, an empty line, then the paths of the two
    // files written; there is no page, since --html is not given.
    EXPECT_EQ(result.out.substr(firstLineEnd + 1),
              c.table + "\n" + Out(std::string(c.name) + ".xml") + "\n" + Out(std::string(c.name) + ".xsl") + "\n");
  }
}

// The period each option chooses, seen in the report's name, the subtitle and the sum line
// (persons, total, the five and the other priorities, length, size) over the hand-made tree.
TEST_F(Ovrolestat, EachPeriodOptionChoosesItsDays) {
  WriteHandMadeTree(dir, "hand");
  // All seven dictations, and four persons: Becker, Meier and Zorn, with Wagner from the list.
  const std::vector<std::string> bothDays = {"-", "4 Personen", "7", "1", "2", "2", "1", "1", "0", "01:16:59", "3,500"};
  // No dictation at all, yet Meier and Wagner from the author list stand in the table.
  const std::vector<std::string> noDay = {"-", "2 Personen", "0", "0", "0", "0", "0", "0", "0", "00:00:00", "0,000"};
  // Worked cases: 10 May alone holds D4, D6 and D7, 59:59 + 0:30 + 2:00 = 01:02:29. The case
  // ending at 06:00 keeps D1, D2, D3 and D5 of 9 May, 3:25 + 10:00 + 1:00 + 0:05 = 00:14:30, and
  // nothing of 10 May.
  struct Case {
    std::vector<std::string> options;
    const char* name;
    const char* subtitle;
    std::vector<std::string> sum;
  } cases[] = {
      {{"--months", "2026-05"}, "EvalSB_20260501_20260531", "Zeitraum: Mai 2026", bothDays},
      {{"--months", "2026-04..2026-05"}, "EvalSB_20260401_20260531", "Zeitraum von - bis: April 2026 - Mai 2026", bothDays},
      {{"--months", "2026-03..2026-04"}, "EvalSB_20260301_20260430", "Zeitraum von - bis: März 2026 - April 2026", noDay},
      {{"--years", "2026"}, "EvalSB_20260101_20261231", "Zeitraum: 2026", bothDays},
      {{"--years", "2025..2026"}, "EvalSB_20250101_20261231", "Zeitraum von - bis: 2025 - 2026", bothDays},
      {{"--from", "2026-05-10", "--to", "2026-05-10"}, "EvalSB_20260510", "Zeitraum: Sonntag, 10. Mai 2026",
       {"-", "4 Personen", "3", "0", "1", "1", "0", "1", "0", "01:02:29", "1,000"}},
      // A --to with a time ends the search there: the day of 10 May would start at 12:00.
      {{"--from", "2026-05-09T12:00:00", "--to", "2026-05-10T06:00:00"}, "EvalSB_20260509_20260510",
       "Zeitraum von - bis: Samstag, 9. Mai 2026 - Sonntag, 10. Mai 2026",
       {"-", "3 Personen", "4", "1", "1", "1", "1", "0", "0", "00:14:30", "2,500"}},
      {{"--from", "2026-05-09T12:00:00", "--to", "2026-05-10T12:00:00"}, "EvalSB_20260509_20260510",
       "Zeitraum von - bis: Samstag, 9. Mai 2026 - Sonntag, 10. Mai 2026", bothDays},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"evaluate", "--tree", dir / "hand", "--out", dir / "out", "--regional", "de-DE",
                                          "--lang", "7", "--by", "author", "--yes"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const Result result = RunProgram(dir, arguments);
    // The trace names the first option and its value, and also the value of --to where more than
    // two options are given.
    SCOPED_TRACE(c.options[0] + " " + c.options[1] + (c.options.size() > 2 ? " " + c.options[3] : ""));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto lines = SplitLines(result.out);
    ASSERT_GE(lines.size(), 2u) << result.out;
    EXPECT_EQ(lines[1], c.subtitle);
    EXPECT_EQ(SumCells(result.out), c.sum) << result.out;
    // The last printed line is the stylesheet's path, and its name shows the period chosen.
    EXPECT_EQ(lines.back(), Out(std::string(c.name) + ".xsl"));
    EXPECT_TRUE(ovr::testing::PathExists(Out(std::string(c.name) + ".xml")));
  }
}

// The quick choices count back from the program's today, over a tree of five dictations on
// each of the last three weeks' days (and tomorrow, should the day change during the test).
TEST_F(Ovrolestat, TheQuickChoicesCountBackFromToday) {
  // The tree starts 20 days back and runs for 22 days, so it reaches tomorrow.
  const std::tm first = LocalDate(-20);
  bench::TreeSpec spec;
  spec.root = dir / "recent";
  spec.year = first.tm_year + 1900;
  spec.month = first.tm_mon + 1;
  spec.day = first.tm_mday;
  spec.days = 22;
  spec.dictationsPerDay = 5;
  bench::GenerateTree(spec);
  struct Case {
    const char* option;
    const char* regional;
    const char* subtitleStart;  // one day or a range
    std::function<std::string()> name;
    const char* total;
  } cases[] = {
      {"--today", "de-DE", "Zeitraum: ", [] { return "EvalSB_" + Compact(LocalDate(0)); }, "5"},
      {"--yesterday", "de-DE", "Zeitraum: ", [] { return "EvalSB_" + Compact(LocalDate(-1)); }, "5"},
      // Monday to Sunday of the week before this one.
      {"--last-week", "de-DE", "Zeitraum von - bis: ",
       [] {
         // tm_wday counts from Sunday as 0, so this turns it into days since Monday: Sunday 6,
         // Monday 0. On a Wednesday it is 2, and last week runs from 9 to 3 days back.
         const int sinceMonday = (LocalDate(0).tm_wday + 6) % 7;
         return "EvalSB_" + Compact(LocalDate(-7 - sinceMonday)) + "_" + Compact(LocalDate(-1 - sinceMonday));
       },
       "35"},
      // Sunday to Saturday where the week starts on Sunday.
      {"--last-week", "en-US", "Zeitraum von - bis: ",
       [] {
         // Where weeks start on Sunday, tm_wday is itself the count: on a Wednesday it is 3, and
         // last week runs from 10 to 4 days back.
         const int sinceSunday = LocalDate(0).tm_wday;
         return "EvalSB_" + Compact(LocalDate(-7 - sinceSunday)) + "_" + Compact(LocalDate(-1 - sinceSunday));
       },
       "35"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.regional);
    const std::vector<std::string> arguments = {"evaluate", "--tree", dir / "recent", "--out", dir / "out", "--regional",
                                                c.regional, "--lang", "7", "--by", "author", "--yes", c.option};
    Result result;
    std::string name;
    // Run again should the day change during the run.
    for (int attempt = 0; attempt < 2; ++attempt) {
      name = c.name();
      result = RunProgram(dir, arguments);
      // If the expected name differs after the run, the day changed during it, so the run is
      // repeated once.
      if (c.name() == name) break;
    }
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto lines = SplitLines(result.out);
    ASSERT_GE(lines.size(), 2u) << result.out;
    EXPECT_EQ(lines[1].rfind(c.subtitleStart, 0), 0u) << lines[1];
    const auto sum = SumCells(result.out);
    ASSERT_GE(sum.size(), 3u) << result.out;
    // 5 for one day, 35 for the seven days of a week.
    EXPECT_EQ(sum[2], c.total) << result.out;
    EXPECT_EQ(lines.back(), Out(name + ".xsl"));
    EXPECT_TRUE(ovr::testing::PathExists(Out(name + ".xml"))) << name;
  }
}

TEST_F(Ovrolestat, SaysTheEvaluationFailedWhenTheStylesheetCannotBeWritten) {
  dir.WriteFile("out/EvalSB_20261101_20261103.xml", "the last report");
  // A file inside a directory named like the stylesheet makes the stylesheet impossible to write.
  dir.WriteFile("out/EvalSB_20261101_20261103.xsl/inside", "kept");
  const Result result = RunProgram(dir, {"evaluate", "--tree", dir / "tree", "--out", dir / "out", "--regional", "de-DE",
                                         "--lang", "9", "--from", "2026-11-01", "--to", "2026-11-03", "--by", "author", "--yes"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("Evaluation by Author/Typist: The evaluation failed (" + Out("EvalSB_20261101_20261103.xsl") +
                            " cannot be written: a directory has this name). No report was written.\n"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(result.out, "");
  // The old report keeps its content even with --yes, so the failure leaves the report as it was.
  EXPECT_EQ(ovr::testing::ReadFile(Out("EvalSB_20261101_20261103.xml")), "the last report");
  EXPECT_EQ(ovr::testing::ReadFile(Out("EvalSB_20261101_20261103.xsl/inside")), "kept");
}

// A name the report's stylesheet link cannot carry is bad usage: nothing is written.
TEST_F(Ovrolestat, RefusesAReportNameItsLinkCannotCarry) {
  // The four names hold an ampersand, a quote, the end of a processing instruction and letters
  // beyond ASCII.
  for (const std::string name : {"Meier & Co", "q\"x", "a?>b", "Łódź"}) {
    const Result result = RunProgram(dir, Evaluate({"--by", "author", "--name", name, "--quiet"}));
    EXPECT_EQ(result.exitCode, 2) << name << "\n" << result.err;
    // The message is German because of --lang 7.
    EXPECT_NE(result.err.find("kann den Bericht nicht benennen, denn er enthält das Zeichen"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.out, "");
    std::error_code error;
    // With an error code, a missing out folder ends the loop without throwing; any entry at all
    // fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "out", error)) {
      ADD_FAILURE() << name << " left " << entry.path();
    }
  }
}

// What the run could not read and went on without is said on the standard error stream, even
// with --quiet; the report is written all the same.
TEST_F(Ovrolestat, WarnsOfARegistryFileItCannotParseAndGoesOn) {
  const std::string registry = dir.WriteFile("broken.reg", "these are not settings\r\n");
  // ScopedEnvironment sets the variable for this test only.
  ovr::testing::ScopedEnvironment environment("OVROLESTAT_REGISTRY", registry.c_str());
  const Result result = RunProgram(dir, {"evaluate", "--tree", dir / "tree", "--out", dir / "out", "--lang", "9",
                                         "--from", "2026-11-01", "--to", "2026-11-03", "--by", "author", "--quiet"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The whole error stream is this one line, even with --quiet.
  EXPECT_EQ(result.err, "ovrolestat: warning: The file " + registry +
                            " cannot be read (the file is not in the expected format); the evaluation goes on "
                            "without it.\n");
  EXPECT_TRUE(ovr::testing::PathExists(Out("EvalSB_20261101_20261103.xml")));
}

// A trace FIFO that nobody reads fails at once; the standard error stream takes the trace.
TEST_F(Ovrolestat, OpensItsTraceWithoutWaiting) {
  const BlockingWatchdog watchdog;
  // No process opens the FIFO for reading.
  MakeFifo(dir / "trace.fifo");
  Result result = RunProgram(dir, Evaluate({"--by", "author", "--quiet", "--trace", dir / "trace.fifo"}));
  // Exit 2, naming the FIFO's path, shows that the program did not wait for a reader.
  EXPECT_EQ(result.exitCode, 2) << result.err;
  EXPECT_NE(result.err.find(dir / "trace.fifo"), std::string::npos) << result.err;
  result = RunProgram(dir, Evaluate({"--by", "author", "--quiet", "--yes", "--trace", "/dev/stderr"}));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("action PI_ProgressInit"), std::string::npos) << result.err;
}

TEST_F(Ovrolestat, PrintsItsVersionAndHelp) {
  Result result = RunProgram(dir, {"--version"});
  EXPECT_EQ(result.exitCode, 0);
  // The package's version first, as the man page and the package name it.
  EXPECT_TRUE(std::regex_match(result.out, std::regex(R"(ovrolestat \d+\.\d+\.\d+ \(plug-in file version \d+\.\d\d\.\d{4}\)\n)")))
      << result.out;
  result = RunProgram(dir, {"evaluate", "--help"});
  EXPECT_EQ(result.exitCode, 0);
  // Every option named here must appear in the help of evaluate.
  for (const char* option : {"--tree", "--by", "--from", "--months", "--years", "--last-week", "--with-circulate",
                             "--ovmcf", "--regional", "--html", "--csv", "--format", "--yes", "--quiet"}) {
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  }
  // The help speaks as the man page does, not in the option parser's notation.
  result = RunProgram(dir, {"--help-all"});
  EXPECT_EQ(result.exitCode, 0);
  // These words belong to the option parser's own notation and must not appear in the help.
  for (const char* notation : {"TEXT", "REQUIRED", "Needs:", "Excludes:", ":{"}) {
    EXPECT_EQ(result.out.find(notation), std::string::npos) << notation << " in\n" << result.out;
  }
  EXPECT_NE(result.out.find("--tree DIR (required)"), std::string::npos) << result.out;
}

// --last-month and --this-month take the calendar month of the run's day and the one before:
// in January the December of the year before. They are periods like the others: one at a time.
TEST(OvrolestatMonths, LastAndThisMonthFollowTheDayOfTheRun) {
  // In January, last month is the December before; 2028 is a leap year, so its February ends on
  // the 29th.
  const struct {
    const char* now;
    const char* option;
    const char* report;
  } cases[] = {
      {"2027-01-15T10:00:00", "--last-month", "EvalSB_20261201_20261231.xml"},
      {"2027-01-15T10:00:00", "--this-month", "EvalSB_20270101_20270131.xml"},
      {"2028-03-01T00:00:00", "--last-month", "EvalSB_20280201_20280229.xml"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.now) + " " + c.option);
    // Each case gets a fresh folder, so a report from an earlier case cannot satisfy the check.
    const ovr::testing::TempDir dir;
    // OVROLESTAT_NOW fixes the moment of the run; besides it, the environment holds only PATH and
    // HOME.
    const Result result = ovr::testing::RunOvrolestat(
        dir, {"evaluate", "--tree", OVR_EXAMPLE_TREE, "--by", "author", c.option, "--out", dir / "out", "--quiet"},
        std::vector<std::string>{"PATH=/usr/bin:/bin", "HOME=" + dir / "home", std::string("OVROLESTAT_NOW=") + c.now});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(ovr::testing::PathExists(dir / ("out/" + std::string(c.report)))) << result.err;
  }
  const ovr::testing::TempDir dir;
  // Two period options at once are bad usage: exit 2 and no out folder.
  const Result both = ovr::testing::RunOvrolestat(
      dir, {"evaluate", "--tree", OVR_EXAMPLE_TREE, "--by", "author", "--last-month", "--this-month", "--out", dir / "out"});
  EXPECT_EQ(both.exitCode, 2);
  EXPECT_FALSE(ovr::testing::PathExists(dir / "out"));
}

}  // namespace
}  // namespace ovr::cli
