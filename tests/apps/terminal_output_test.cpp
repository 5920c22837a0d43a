// What the command line host prints on the terminal from names it did not choose: the report
// table and the progress line keep every row on one line, aligned.
#include "command_line_host.h"
#include "terminal_width.h"
#include "export/report_table.h"

#include "env/language.h"
#include "env/startup_values.h"
#include "logs/dictation_enums.h"
#include "ovpi/action_names.h"
#include "support/terminal_controls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace ovr::cli {
namespace {

using evaluation::ReportRow;
using ovr::testing::kReplacementCharacter;

// A title row carries only its text; the formatted table prints it as its first line, followed by
// a blank line.
ReportRow Title(const std::string& text) { return {"title", {{"title", text}}}; }

// Every priority count but the normal one is "0", so a person's total always equals the normal
// column, and length and size are the same for each person: only the number, the name and the
// counts differ between rows.
ReportRow Person(const std::string& number, const std::string& name, const std::string& total) {
  return {"data",
          {{"rownumber", number}, {"description", name}, {"total", total}, {"pnormal", total}, {"phigh", "0"},
           {"pdeadline", "0"}, {"purgentmessage", "0"}, {"pblocked", "0"}, {"totallength", "00:01:05"},
           {"totalsizemb", "0,5"}}};
}

// The sum row shows "-" as its number and the person count as its description, which the table
// prints as "3 persons" for "3".
ReportRow Sum(const std::string& persons, const std::string& total) {
  return {"sum",
          {{"rownumber", "-"}, {"description", persons}, {"total", total}, {"pnormal", total}, {"phigh", "0"}, {"pdeadline", "0"},
           {"purgentmessage", "0"}, {"pblocked", "0"}, {"totallength", "00:02:10"}, {"totalsizemb", "1,0"}}};
}

// Language and the WithCirculate start-up value are process-wide state; the expected headers below
// are those of the language set here, and the destructor sets the language back to 0 for the tests
// that follow.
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
    // The hostile name and the shown name differ only in the control character and its
    // replacement, so the two tables must agree byte for byte.
    const std::string hostile = "Mei" + control.character + "er";
    const std::string shown = "Mei" + kReplacementCharacter + "er";
    // Each pair is formatted both without a width limit and with 50 columns, so both ways of
    // laying out the table must replace the character.
    for (const std::optional<std::size_t> width : {std::optional<std::size_t>(), std::optional<std::size_t>(50)}) {
      const std::string table = exports::FormatReportTable(
          {Title("Dictations of " + hostile), Person("1", hostile, "2"), Person("2", "Schulz", "1"), Sum("2", "3")},
          logs::etByAuthor, width);
      // Exactly the table of a name that holds the replacement character itself.
      EXPECT_EQ(table, exports::FormatReportTable({Title("Dictations of " + shown), Person("1", shown, "2"),
                                          Person("2", "Schulz", "1"), Sum("2", "3")},
                                         logs::etByAuthor, width));
      // Beyond matching the clean table, the raw name with its control character appears nowhere
      // in the output.
      EXPECT_EQ(table.find(hostile), std::string::npos);
    }
  }
}

TEST_F(TerminalOutput, ARowWithAReplacedCharacterStaysAligned) {
  const std::string table = exports::FormatReportTable(
      {Title("By author"), Person("1", "Mei\ner", "12"), Person("2", "Ab\xE2\x80\xAE", "3"), Person("3", "Schulz", "1"),
       Sum("3", "16")},
      logs::etByAuthor, std::nullopt);
  // The replacement is one column: "Mei\uFFFDer" takes as many as "Schulz".
  const std::string rule(162, '-');
  // The name column is 9 wide, set by the widest entry "3 persons"; "Ab" plus the replacement
  // takes 5 bytes but counts as 3 columns, so it is padded like a 3-letter name, and the newline
  // in "Mei\ner" is replaced, which keeps its row on one line.
  EXPECT_EQ(table,
            "By author\n"
            "\n"
            "No.  Name       Dictations total  Normal priority  High priority  With deadline  Urgent message  "
            "Blocked  Other priority  Total length (HH:MM:SS)  Total size (MB)\n" +
                rule + "\n"
                "  1  Mei\xEF\xBF\xBD" "er                   12               12              0              0"
                "               0        0               0                 00:01:05              0,5\n"
                "  2  Ab\xEF\xBF\xBD                       3                3              0              0"
                "               0        0               0                 00:01:05              0,5\n"
                "  3  Schulz                    1                1              0              0"
                "               0        0               0                 00:01:05              0,5\n" +
                rule + "\n"
                "  -  3 persons                16               16              0              0"
                "               0        0               0                 00:02:10              1,0\n"
                "\n"
                "In all: 16 dictations, 3 persons, total length 00:02:10, 1,0 MB\n");
}

// For each control character the progress text is sent once to a device with a terminal width and
// once to one without.
TEST_F(TerminalOutput, TheProgressLineShowsControlCharactersAsReplacements) {
  for (const auto& control : ovr::testing::TerminalControls()) {
    SCOPED_TRACE(control.kind);
    for (const bool terminal : {true, false}) {
      std::ostringstream out;
      // The stream is a string buffer, and the clock always returns the default time point.
      ProgressDevice device{&out, nullptr, [] { return std::chrono::steady_clock::time_point(); }};
      // Giving the device a width function is what makes it count as a terminal here; without one
      // the expected output is a plain line ending in a newline.
      if (terminal) device.terminalWidth = [] { return std::size_t{80}; };
      auto host = std::make_shared<CommandLineHost>(HostAnswers{}, true, "", device);
      ovpi::Parameters parameters{std::string("Searching /dictation/Mei" + control.character + "er/2026/05/09")};
      std::string result;
      host->ExecuteAction(nullptr, ovpi::kProgressText, parameters, result);
      const std::string shown = "Searching /dictation/Mei" + kReplacementCharacter + "er/2026/05/09";
      // On a terminal the line rewrites itself; anywhere else it is a line of its own.
      EXPECT_EQ(out.str(), terminal ? "\r\033[K" + shown : shown + "\n");
    }
  }
}

// Only plain decimal digits with a value of at least 1 are taken; zero, a sign, blanks on either
// side, trailing letters, an exponent and a 23-digit number, beyond the 20 digits of the largest
// 64-bit value, are refused, as is a null pointer.
TEST(ParseColumns, TakesAPositiveNumberOnly) {
  EXPECT_EQ(ParseColumns("80"), 80u);
  EXPECT_EQ(ParseColumns("1"), 1u);
  EXPECT_EQ(ParseColumns("250"), 250u);
  for (const char* refused : {"", "0", "-80", "+80", " 80", "80 ", "80x", "eighty", "1e3", "99999999999999999999999"}) {
    EXPECT_EQ(ParseColumns(refused), std::nullopt) << refused;
  }
  EXPECT_EQ(ParseColumns(nullptr), std::nullopt);
}

}  // namespace
}  // namespace ovr::cli
