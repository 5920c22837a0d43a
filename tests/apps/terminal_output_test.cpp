// What the command line host prints on the terminal from names it did not choose: the report
// table and the progress line keep every row on one line, aligned.
#include "command_line_host.h"
#include "report_table.h"

#include "env/language.h"
#include "env/startup_values.h"
#include "logs/dictation_enums.h"
#include "ovpi/action_names.h"
#include "support/terminal_controls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace ovr::cli {
namespace {

using evaluation::ReportRow;
using ovr::testing::kReplacementCharacter;

ReportRow Title(const std::string& text) { return {"title", {{"title", text}}}; }

ReportRow Person(const std::string& number, const std::string& name, const std::string& total) {
  return {"data",
          {{"rownumber", number}, {"description", name}, {"total", total}, {"pnormal", total}, {"phigh", "0"},
           {"pdeadline", "0"}, {"purgentmessage", "0"}, {"pblocked", "0"}, {"totallength", "00:01:05"},
           {"totalsizemb", "0,5"}}};
}

ReportRow Sum(const std::string& total) {
  return {"sum",
          {{"description", "Total"}, {"total", total}, {"pnormal", total}, {"phigh", "0"}, {"pdeadline", "0"},
           {"purgentmessage", "0"}, {"pblocked", "0"}, {"totallength", "00:02:10"}, {"totalsizemb", "1,0"}}};
}

class TerminalOutput : public ::testing::Test {
 protected:
  TerminalOutput() {
    env::SetLanguage(9, 0);
    env::Startup().WithCirculate = false;
  }
  ~TerminalOutput() override { env::SetLanguage(0, 0); }
};

TEST_F(TerminalOutput, TheTableShowsControlCharactersOfNamesAsReplacements) {
  for (const auto& control : ovr::testing::TerminalControls()) {
    SCOPED_TRACE(control.kind);
    const std::string hostile = "Mei" + control.character + "er";
    const std::string shown = "Mei" + kReplacementCharacter + "er";
    const std::string table = FormatReportTable(
        {Title("Dictations of " + hostile), Person("1", hostile, "2"), Person("2", "Schulz", "1"), Sum("3")},
        logs::etByAuthor);
    // Exactly the table of a name that holds the replacement character itself.
    EXPECT_EQ(table, FormatReportTable({Title("Dictations of " + shown), Person("1", shown, "2"),
                                        Person("2", "Schulz", "1"), Sum("3")},
                                       logs::etByAuthor));
    EXPECT_EQ(table.find(hostile), std::string::npos);
  }
}

TEST_F(TerminalOutput, ARowWithAReplacedCharacterStaysAligned) {
  const std::string table = FormatReportTable(
      {Title("By author"), Person("1", "Mei\ner", "12"), Person("2", "Ab\xE2\x80\xAE", "3"), Person("3", "Schulz", "1"),
       Sum("16")},
      logs::etByAuthor);
  // The replacement is one column: the name column is as wide as "Mei\uFFFDer" and "Schulz".
  const std::string rule(143, '-');
  EXPECT_EQ(table,
            "By author\n"
            "\n"
            "No.  Name    Dictations total  Normal priority  High priority  With deadline  Urgent message  "
            "Blocked  Total length (HH:MM:SS)  Total size (MB)\n" +
                rule + "\n"
                "  1  Mei\xEF\xBF\xBD" "er                12               12              0              0"
                "               0        0                 00:01:05              0,5\n"
                "  2  Ab\xEF\xBF\xBD                    3                3              0              0"
                "               0        0                 00:01:05              0,5\n"
                "  3  Schulz                 1                1              0              0"
                "               0        0                 00:01:05              0,5\n" +
                rule + "\n"
                "     Total                 16               16              0              0"
                "               0        0                 00:02:10              1,0\n");
}

// Captures what is written to std::cerr while it lives.
class CapturedErrorStream {
 public:
  CapturedErrorStream() : previous_(std::cerr.rdbuf(captured_.rdbuf())) {}
  ~CapturedErrorStream() { std::cerr.rdbuf(previous_); }
  std::string str() const { return captured_.str(); }

 private:
  std::ostringstream captured_;
  std::streambuf* previous_;
};

TEST_F(TerminalOutput, TheProgressLineShowsControlCharactersAsReplacements) {
  for (const auto& control : ovr::testing::TerminalControls()) {
    SCOPED_TRACE(control.kind);
    auto host = std::make_shared<CommandLineHost>(HostAnswers{}, true, "");
    CapturedErrorStream captured;
    ovpi::Parameters parameters{std::string("Searching /dictation/Mei" + control.character + "er/2026/05/09")};
    std::string result;
    host->ExecuteAction(nullptr, ovpi::kProgressText, parameters, result);
    const std::string shown = "Searching /dictation/Mei" + kReplacementCharacter + "er/2026/05/09";
    // On a terminal the line rewrites itself; anywhere else it is a line of its own.
    EXPECT_THAT(captured.str(), ::testing::AnyOf("\r\033[K" + shown, shown + "\n"));
  }
}

}  // namespace
}  // namespace ovr::cli
