// The report table in the width it is given: full headings where they fit, short ones with a
// legend where not, names cut last; the other priorities, the sum line's persons and the
// summary line.
#include "export/report_table.h"
#include "export/text_table.h"

#include "env/language.h"
#include "env/startup_values.h"
#include "logs/dictation_enums.h"
#include "platform/display_width.h"
#include "platform/text.h"
#include "support/scoped_startup_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace ovr::exports {
namespace {

using evaluation::ReportRow;

// std::getline drops the final newline, so text ending in "\n" yields no empty last entry. A blank
// line inside the text stays as an empty string, which is why the tables' blank lines count as
// lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Each line gets its own "\n", the last one included, matching FormatReportTable's text, which
// ends in a newline.
std::string Text(std::initializer_list<std::string> lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// The five priorities in the report's order.
struct Priorities {
  // The order matches AuthorRow's pnormal, phigh, pdeadline, purgentmessage and pblocked, so a
  // brace list reads left to right in the table's order.
  std::string normal, high, deadline, urgent, blocked;
};

// Written and finished both take the total, so the third column shows it whichever of the two the
// evaluation type picks. Unfinished is "0". The other priority is the total minus the five. For
// Becker that is 22 − (8+3+2+4+2) = 3.
ReportRow AuthorRow(const std::string& number, const std::string& name, const std::string& total, const Priorities& p,
                    const std::string& length, const std::string& size) {
  return {"data",
          {{"rownumber", number}, {"description", name}, {"total", total}, {"written", total}, {"finished", total},
           {"unfinished", "0"}, {"pnormal", p.normal}, {"phigh", p.high}, {"pdeadline", p.deadline},
           {"purgentmessage", p.urgent}, {"pblocked", p.blocked}, {"totallength", length}, {"totalsizemb", size}}};
}

// A sum row as the report writes it: the count of persons as its name, and of the three
// counting columns only the third column of the evaluation type.
ReportRow SumRow(const std::string& persons, const std::string& thirdElement, const std::string& third,
                 const Priorities& p, const std::string& length, const std::string& size) {
  // Of the counting columns, only thirdElement is present: "total" by author and "finished" by
  // typist.
  return {"sum",
          {{"rownumber", "-"}, {"description", persons}, {thirdElement, third}, {"pnormal", p.normal},
           {"phigh", p.high}, {"pdeadline", p.deadline}, {"purgentmessage", p.urgent}, {"pblocked", p.blocked},
           {"totallength", length}, {"totalsizemb", size}}};
}

// Three authors; every row's priorities leave some dictations to the other priorities but
// Hoffmann's, who dictated nothing.
std::vector<ReportRow> AuthorReport() {
  // The sum row's priorities are the persons' sums: 8+3+0 = 11, 3+3+0 = 6, 2+4+0 = 6, 4+4+0 = 8
  // and 2+3+0 = 5. Its other priority, 44 − 36 = 8, is what the tables show.
  return {{"title", {{"title", "Dictation evaluation per author (SB)"}}},
          {"title", {{"subtitle", "Period: November 2026"}}},
          AuthorRow("1", "Becker", "22", {"8", "3", "2", "4", "2"}, "06:21:50", "357,969"),
          AuthorRow("2", "Dr. Wagner", "22", {"3", "3", "4", "4", "3"}, "05:22:33", "302,391"),
          AuthorRow("3", "Hoffmann", "0", {"0", "0", "0", "0", "0"}, "00:00:00", "0,000"),
          SumRow("3", "total", "44", {"11", "6", "6", "8", "5"}, "11:44:23", "660,360")};
}

// Two typists: Anna finished 9 of her 13 dictations. The priorities count all 13.
std::vector<ReportRow> TypistReport() {
  // Anna's priorities sum to 1+3+2+3+2 = 11 of 13, which leaves 2 for the other priority.
  ReportRow anna = AuthorRow("1", "Anna", "13", {"1", "3", "2", "3", "2"}, "03:58:12", "223,313");
  ReportRow bea = AuthorRow("2", "Bea", "5", {"5", "0", "0", "0", "0"}, "01:00:00", "10,000");
  // Overwriting finished and unfinished after AuthorRow makes the third column (9) differ from the
  // total (13). The tables' summary then counts 18, which is 13 + 5, not the sum row's 14
  // finished.
  for (auto& [name, value] : anna.values) {
    if (name == "finished") value = "9";
    if (name == "unfinished") value = "4";
  }
  // There is no subtitle row, so every line of these tables sits one index earlier than in the
  // author tables.
  return {{"title", {{"title", "Dictation evaluation per typist (SK)"}}},
          anna,
          bea,
          SumRow("2", "finished", "14", {"6", "3", "2", "3", "2"}, "04:58:12", "233,313")};
}

// Language 9 gives the English texts that the expected tables hold; SpeaksGerman switches to 7.
class TableWidth : public ::testing::Test {
 protected:
  TableWidth() {
    // startup_ is a member, so it is constructed before this body runs and already exists when
    // WithCirculate is set.
    env::SetLanguage(9, 0);
    env::Startup().WithCirculate = false;
  }

  ovr::testing::ScopedStartupValues startup_;
};

// The heading line is 163 columns wide, and the rule is as long. Widths from 163 up, and no width
// at all, keep these full headings. The legend line appears only with the short ones.
const std::string kFullAuthorTable = Text({
    "Dictation evaluation per author (SB)",
    "Period: November 2026",
    "",
    "No.  Name        Dictations total  Normal priority  High priority  With deadline  Urgent message  Blocked  "
    "Other priority  Total length (HH:MM:SS)  Total size (MB)",
    std::string(163, '-'),
    "  1  Becker                    22                8              3              2               4        2"
    "               3                 06:21:50          357,969",
    "  2  Dr. Wagner                22                3              3              4               4        3"
    "               5                 05:22:33          302,391",
    "  3  Hoffmann                   0                0              0              0               0        0"
    "               0                 00:00:00            0,000",
    std::string(163, '-'),
    "  -  3 persons                 44               11              6              6               8        5"
    "               8                 11:44:23          660,360",
    "",
    "In all: 44 dictations, 3 persons, total length 11:44:23, 660,360 MB",
});

// This table is 60 columns wide. The legend line (76) and the summary line (67) are wider, so
// below those widths they break between words.
const std::string kShortAuthorTable = Text({
    "Dictation evaluation per author (SB)",
    "Period: November 2026",
    "",
    "No.  Name        Total   N  H  D  U  B  O    Length       MB",
    std::string(60, '-'),
    "  1  Becker         22   8  3  2  4  2  3  06:21:50  357,969",
    "  2  Dr. Wagner     22   3  3  4  4  3  5  05:22:33  302,391",
    "  3  Hoffmann        0   0  0  0  0  0  0  00:00:00    0,000",
    std::string(60, '-'),
    "  -  3 persons      44  11  6  6  8  5  8  11:44:23  660,360",
    "Priority: N normal, H high, D deadline, U urgent message, B blocked, O other",
    "",
    "In all: 44 dictations, 3 persons, total length 11:44:23, 660,360 MB",
});

TEST_F(TableWidth, TakesFullHeadingsWhereTheyFitAndShortOnesWithALegendWhereNot) {
  const struct {
    std::optional<std::size_t> width;
    const std::string& table;
  } cases[] = {
      {std::nullopt, kFullAuthorTable},
      {200, kFullAuthorTable},
      {163, kFullAuthorTable},
      {162, kShortAuthorTable},
      {120, kShortAuthorTable},
      {80, kShortAuthorTable},
  };
  // No width means unlimited. The 162 case shows that one column short of the full table switches
  // to the short headings, not to cut names.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width ? std::to_string(*c.width) : "unlimited");
    EXPECT_EQ(FormatReportTable(AuthorReport(), logs::etByAuthor, c.width), c.table);
  }
  // The short table is 60 columns wide: at 60 it stands as it is (the text lines around it
  // break), at 59 the longest name gives a column.
  const auto shortTable = Lines(kShortAuthorTable);
  const auto at60 = Lines(FormatReportTable(AuthorReport(), logs::etByAuthor, 60));
  ASSERT_GE(at60.size(), 10u);
  // Entries 3 to 9 are the heading, rule, three persons, rule and sum. At 60 they match the short
  // table, while the text lines after them break.
  EXPECT_EQ(std::vector(at60.begin() + 3, at60.begin() + 10), std::vector(shortTable.begin() + 3, shortTable.begin() + 10));
  const auto at59 = Lines(FormatReportTable(AuthorReport(), logs::etByAuthor, 59));
  ASSERT_GE(at59.size(), 10u);
  // One column less takes it from the name column. The heading's "Name" loses one trailing blank.
  EXPECT_EQ(at59[3], "No.  Name       Total   N  H  D  U  B  O    Length       MB");
  // Index 6 is Dr. Wagner's row, since 0 to 5 are the title, subtitle, blank, heading, rule and
  // Becker. Its 10-column name becomes 8 characters and "…", 9 columns in all.
  EXPECT_EQ(at59[6], "  2  Dr. Wagn…     22   3  3  4  4  3  5  05:22:33  302,391");
}

TEST_F(TableWidth, SaysByTypistThatThePrioritiesAddUpToTheTotalNotToTheThirdColumn) {
  // Anna's 13 dictations: 11 with one of the five priorities, 2 with another; 9 of them finished.
  EXPECT_EQ(FormatReportTable(TypistReport(), logs::etByTypist, std::nullopt),
            Text({
                "Dictation evaluation per typist (SK)",
                "",
                "No.  Name       Dictations finished  Normal priority  High priority  With deadline  Urgent message  "
                "Blocked  Other priority  Total length (HH:MM:SS)  Total size (MB)",
                std::string(165, '-'),
                "  1  Anna                         9                1              3              2               3"
                "        2               2                 03:58:12          223,313",
                "  2  Bea                          5                5              0              0               0"
                "        0               0                 01:00:00           10,000",
                std::string(165, '-'),
                "  -  2 persons                   14                6              3              2               3"
                "        2               2                 04:58:12          233,313",
                "The priorities add up to all of the person's dictations, not to \"Dictations finished\".",
                "",
                "In all: 18 dictations, 2 persons, total length 04:58:12, 233,313 MB",
            }));
  // "Finished" is wider than "Total", so this short table is 61 columns, not 60. Both the legend
  // and the note on the third column follow the sum line.
  EXPECT_EQ(FormatReportTable(TypistReport(), logs::etByTypist, 80),
            Text({
                "Dictation evaluation per typist (SK)",
                "",
                "No.  Name       Finished  N  H  D  U  B  O    Length       MB",
                std::string(61, '-'),
                "  1  Anna              9  1  3  2  3  2  2  03:58:12  223,313",
                "  2  Bea               5  5  0  0  0  0  0  01:00:00   10,000",
                std::string(61, '-'),
                "  -  2 persons        14  6  3  2  3  2  2  04:58:12  233,313",
                "Priority: N normal, H high, D deadline, U urgent message, B blocked, O other",
                "The priorities add up to all of the person's dictations, not to \"Finished\".",
                "",
                "In all: 18 dictations, 2 persons, total length 04:58:12, 233,313 MB",
            }));
}

// German texts change every column's width. The full table keeps 12 lines, and the narrow one
// gains the legend for 13.
TEST_F(TableWidth, SpeaksGerman) {
  env::SetLanguage(7, 0);
  const auto full = Lines(FormatReportTable(AuthorReport(), logs::etByAuthor, std::nullopt));
  ASSERT_EQ(full.size(), 12u);
  EXPECT_EQ(full[3],
            "Nr.  Name        Diktate gesamt  Priorität normal  Priorität hoch  Mit Frist  Eilnachricht  Gesperrt  "
            "Andere Priorität  Gesamtlänge (HH:MM:SS)  Gesamtgröße (MB)");
  EXPECT_EQ(full[9],
            "  -  3 Personen              44                11               6          6             8         5"
            "                 8                11:44:23           660,360");
  EXPECT_EQ(full[11], "Zusammen: 44 Diktate, 3 Personen, Gesamtlänge 11:44:23, 660,360 MB");

  const auto narrow = Lines(FormatReportTable(AuthorReport(), logs::etByAuthor, 80));
  ASSERT_EQ(narrow.size(), 13u);
  EXPECT_EQ(narrow[3], "Nr.  Name        Gesamt   N  H  F  E  G  A     Länge       MB");
  EXPECT_EQ(narrow[9], "  -  3 Personen      44  11  6  6  8  5  8  11:44:23  660,360");
  EXPECT_EQ(narrow[10], "Priorität: N normal, H hoch, F mit Frist, E Eilnachricht, G gesperrt, A andere");

  // By typist there is no subtitle, so the heading is entry 2. The note on "Erledigt" is entry 9,
  // after the legend at 8.
  const auto typist = Lines(FormatReportTable(TypistReport(), logs::etByTypist, 80));
  ASSERT_EQ(typist.size(), 12u);
  EXPECT_EQ(typist[2], "Nr.  Name        Erledigt  N  H  F  E  G  A     Länge       MB");
  EXPECT_EQ(typist[9], "Die Prioritäten ergeben zusammen alle Diktate der Person, nicht „Erledigt“.");
  EXPECT_EQ(typist[11], "Zusammen: 18 Diktate, 2 Personen, Gesamtlänge 04:58:12, 233,313 MB");
}

TEST_F(TableWidth, CutsTheNamesLastAndKeepsEveryRowOnOneLine) {
  auto rows = AuthorReport();
  // Entry 2 is the first person, after the two title rows, and values[1] is its description.
  rows[2].values[1].second = "Prof. Dr. Hildegard von Bingen-Ottersleben";
  // With the short headings the table would be 92 columns wide, 42 of them the name: it gives 12.
  const auto table = FormatReportTable(rows, logs::etByAuthor, 80);
  // The name column ends 30 columns wide: 29 characters and "…". That puts the table at exactly
  // 80, as long as its rule.
  EXPECT_EQ(table, Text({
                       "Dictation evaluation per author (SB)",
                       "Period: November 2026",
                       "",
                       "No.  Name                            Total   N  H  D  U  B  O    Length       MB",
                       std::string(80, '-'),
                       "  1  Prof. Dr. Hildegard von Binge…     22   8  3  2  4  2  3  06:21:50  357,969",
                       "  2  Dr. Wagner                         22   3  3  4  4  3  5  05:22:33  302,391",
                       "  3  Hoffmann                            0   0  0  0  0  0  0  00:00:00    0,000",
                       std::string(80, '-'),
                       "  -  3 persons                          44  11  6  6  8  5  8  11:44:23  660,360",
                       "Priority: N normal, H high, D deadline, U urgent message, B blocked, O other",
                       "",
                       "In all: 44 dictations, 3 persons, total length 11:44:23, 660,360 MB",
                   }));
  // Narrower still, the columns close up; the sum line keeps its count, and the summary says
  // what it counts. Text lines break between words.
  const std::string narrow = FormatReportTable(rows, logs::etByAuthor, 46);
  // At 46 the gaps between columns shrink to one blank and the names to a few characters and "…".
  // The sum line keeps only the count "3" where "3 persons" does not fit, while the summary still
  // names persons.
  EXPECT_EQ(narrow, Text({
                        "Dictation evaluation per author (SB)",
                        "Period: November 2026",
                        "",
                        "No. Name   Total  N H D U B O   Length      MB",
                        std::string(46, '-'),
                        "  1 Prof.…    22  8 3 2 4 2 3 06:21:50 357,969",
                        "  2 Dr. W…    22  3 3 4 4 3 5 05:22:33 302,391",
                        "  3 Hoffm…     0  0 0 0 0 0 0 00:00:00   0,000",
                        std::string(46, '-'),
                        "  - 3         44 11 6 6 8 5 8 11:44:23 660,360",
                        "Priority: N normal, H high, D deadline, U",
                        "urgent message, B blocked, O other",
                        "",
                        "In all: 44 dictations, 3 persons, total length",
                        "11:44:23, 660,360 MB",
                    }));
  // Code points are counted, not bytes, because "…" takes three bytes in UTF-8 but one column.
  for (const auto& line : Lines(narrow)) EXPECT_LE(platform::CodePointCount(line), 46u) << line;
}

TEST_F(TableWidth, NoLineIsWiderThanTheWidth) {
  // The narrowest table, with names of four columns and one blank between columns, takes 46
  // by typist; titles, legend and summary break between words to fit.
  for (std::size_t width = 46; width <= 220; ++width) {
    SCOPED_TRACE(width);
    // Both reports are checked at each width. The author report has title lines, a subtitle and
    // the legend; the typist report adds the note on its third column.
    for (const auto& [rows, type] : {std::pair{AuthorReport(), logs::etByAuthor}, std::pair{TypistReport(), logs::etByTypist}}) {
      const auto lines = Lines(FormatReportTable(rows, type, width));
      for (const auto& line : lines) EXPECT_LE(platform::CodePointCount(line), width) << line;
      // The sum line is one line, whatever the width.
      EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("  - "); }), 1);
    }
  }
}

// The other priority is the total minus the five given ones. For example, 10 − (2+1+0+0+3) = 4,
// and 1234567 − 1000007 = 234560.
TEST_F(TableWidth, TheOtherPrioritiesMakeEveryRowAddUp) {
  const struct {
    std::string total;
    Priorities priorities;
    std::string other;
  } cases[] = {
      {"10", {"2", "1", "0", "0", "3"}, "4"},
      {"5", {"1", "1", "1", "1", "1"}, "0"},
      {"0", {"0", "0", "0", "0", "0"}, "0"},
      {"1234567", {"1000000", "0", "0", "0", "7"}, "234560"},
      // What the report does not hold as a count is no count: the cell stays empty.
      {"", {"1", "0", "0", "0", "0"}, ""},
      {"4", {"1", "x", "0", "0", "0"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total + " " + c.other);
    // A single data row, with no title rows and no sum, gives three lines: the heading, the rule
    // and that row. There is no summary without a sum row.
    const auto lines = Lines(FormatReportTable({AuthorRow("1", "Meier", c.total, c.priorities, "00:00:01", "0,001")},
                                               logs::etByAuthor, std::nullopt));
    ASSERT_EQ(lines.size(), 3u);
    // The other priorities stand after the blocked ones, under their heading.
    const std::size_t column = lines[0].find("Other priority") + std::string("Other priority").size();
    // Cells are right-aligned to the end of their heading, so the blank before the cell marks
    // where it starts. An empty cell has a blank at column − 1, so start equals column and the
    // substring is empty.
    const std::size_t start = lines[2].rfind(' ', column - 1) + 1;
    EXPECT_EQ(lines[2].substr(start, column - start), c.other) << lines[2];
  }
}

// The cases cover singular and plural in both languages: "1 dictation", "1 Diktat", "6 persons",
// "6 Personen".
TEST_F(TableWidth, NamesTheCountOfPersonsInTheSumLineAndSumsUpAtTheEnd) {
  const struct {
    int language;
    std::string persons;
    std::string total;
    std::string label;
    std::string summary;
  } cases[] = {
      {9, "1", "1", "1 person", "In all: 1 dictation, 1 person, total length 00:00:01, 0,001 MB"},
      {9, "6", "0", "6 persons", "In all: 0 dictations, 6 persons, total length 00:00:01, 0,001 MB"},
      {7, "1", "1", "1 Person", "Zusammen: 1 Diktat, 1 Person, Gesamtlänge 00:00:01, 0,001 MB"},
      {7, "6", "120", "6 Personen", "Zusammen: 120 Diktate, 6 Personen, Gesamtlänge 00:00:01, 0,001 MB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.summary);
    env::SetLanguage(c.language, 0);
    const auto lines = Lines(FormatReportTable(
        {SumRow(c.persons, "total", c.total, {c.total, "0", "0", "0", "0"}, "00:00:01", "0,001")}, logs::etByAuthor,
        std::nullopt));
    // A sum row alone gives the heading, rule, rule, sum line, blank line and summary, in that
    // order.
    ASSERT_EQ(lines.size(), 6u);
    // The first 5 characters are "  -  ", the row number column and its gap, so the label follows
    // directly.
    EXPECT_EQ(lines[3].substr(0, 5 + c.label.size()), "  -  " + c.label);
    EXPECT_EQ(lines[5], c.summary);
  }
}

TEST_F(TableWidth, ShowsWhatTheSumRowHoldsWhenItIsNoCount) {
  // A report written by hand: the name and values are shown as they are, placeholders and all.
  const auto lines = Lines(FormatReportTable(
      {SumRow("%1% \x1B", "total", "3", {"1", "1", "1", "0", "0"}, "%#1050%", "%2%")}, logs::etByAuthor, std::nullopt));
  ASSERT_EQ(lines.size(), 6u);
  // The escape character is shown as U+FFFD, which is three bytes. The 12 bytes are "  -  " (5),
  // "%1% " (4) and those 3.
  EXPECT_EQ(lines[3].substr(0, 12), "  -  %1% \xEF\xBF\xBD");
  EXPECT_EQ(lines[5], "In all: 3 dictations, %1% \xEF\xBF\xBD, total length %#1050%, %2% MB");
}

// Widths are display columns, and the "…" takes one of them. Blanks before it are dropped, so "Dr.
// Wagner" at 5 gives "Dr.…", 4 columns. A width of 0 gives empty text.
TEST(CutToColumns, EndsACutTextWithAnEllipsisOfOneColumn) {
  const struct {
    std::string text;
    std::size_t width;
    std::string expected;
  } cases[] = {
      {"Becker", 6, "Becker"},
      {"Becker", 5, "Beck\xE2\x80\xA6"},
      {"M\xC3\xBCller", 3, "M\xC3\xBC\xE2\x80\xA6"},
      {"Dr. Wagner", 5, "Dr.\xE2\x80\xA6"},  // no blank before the "…"
      {"Becker", 1, "\xE2\x80\xA6"},
      {"Becker", 0, ""},
      // 山田太郎: eight columns; a wide character that would reach past the width is left out.
      {"\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA\xE9\x83\x8E", 8, "\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA\xE9\x83\x8E"},
      {"\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA\xE9\x83\x8E", 7, "\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA\xE2\x80\xA6"},
      {"\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA\xE9\x83\x8E", 6, "\xE5\xB1\xB1\xE7\x94\xB0\xE2\x80\xA6"},
      // The combining diaeresis stays with its "u"; it takes no column.
      {"Mu\xCC\x88ller", 3, "Mu\xCC\x88\xE2\x80\xA6"},
      {"Mu\xCC\x88ller", 6, "Mu\xCC\x88ller"},
      // Joined emoji stay whole.
      {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB Dev", 4, "\xE2\x80\xA6"},
  };
  for (const auto& c : cases) {
    const std::string cut = CutToColumns(c.text, c.width);
    EXPECT_EQ(cut, c.expected) << c.text << " " << c.width;
    // Every result, whether cut or whole, must fit the width in display columns.
    EXPECT_LE(platform::DisplayWidth(cut), c.width) << c.text << " " << c.width;
  }
}

// Names in wide characters, with combining marks and emoji: every line of the table takes as
// many columns as the rules, and what follows the names starts in the same column on every
// line; cut names are whole characters and "…".
TEST_F(TableWidth, LinesUpNamesOfEveryScript) {
  const std::vector<std::string> names = {
      "\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA\xE9\x83\x8E",  // 山田太郎
      "Zoe\xCC\x88 Mu\xCC\x88ller",                              // decomposed umlauts
      "\xF0\x9F\x98\x80 Sonnenschein",                           // an emoji
      "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 \xEF\xBC\xA1",     // 한국어 and a fullwidth A
  };
  auto rows = AuthorReport();
  // Entries 2 to 4 are the three persons. Erasing them keeps the titles and the sum row, and the
  // inserts go before the sum at end() − 1.
  rows.erase(rows.begin() + 2, rows.begin() + 5);
  for (std::size_t i = 0; i < names.size(); ++i) {
    rows.insert(rows.end() - 1, AuthorRow(std::to_string(i + 1), names[i], "11", {"2", "2", "2", "2", "2"},
                                          "01:00:00", "10,000"));
  }
  // The sum's description is the count of persons, so it becomes "4" to match.
  rows.back().values[1].second = std::to_string(names.size());

  // These widths run from unlimited down to 50, so some names stand whole and others get cut.
  for (const std::optional<std::size_t> width : {std::optional<std::size_t>(), std::optional<std::size_t>(80),
                                                 std::optional<std::size_t>(56), std::optional<std::size_t>(50)}) {
    SCOPED_TRACE(width ? std::to_string(*width) : "unlimited");
    const auto lines = Lines(FormatReportTable(rows, logs::etByAuthor, width));
    // The first rule is the first line starting with "---". The line before it is the heading,
    // which is why the rule must not be the first line.
    const auto rule = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("---", 0) == 0; });
    ASSERT_NE(rule, lines.end());
    ASSERT_GT(rule - lines.begin(), 0);
    // The rule holds only '-', so its length in bytes equals its width in columns.
    const std::size_t tableWidth = rule->size();
    if (width) {
      EXPECT_LE(tableWidth, *width);
    }
    // The heading, the rule, four persons, the rule and the sum.
    std::optional<std::size_t> totalEnd;
    // l counts from the heading: 0 is the heading, 1 the rule, 2 to 5 the four persons, 6 the rule
    // and 7 the sum.
    for (std::size_t l = 0; l < 8; ++l) {
      const std::string& line = *(rule - 1 + static_cast<std::ptrdiff_t>(l));
      EXPECT_EQ(platform::DisplayWidth(line), tableWidth) << line;
      if (l < 2 || l > 5) continue;
      // The name follows the row number, whole or cut with "…".
      const std::string& name = names[l - 2];
      // Row l holds the number l − 1. The name starts at the first non-blank after that number.
      const std::size_t start = line.find_first_not_of(' ', line.find(std::to_string(l - 1)) + 1);
      const bool whole = line.compare(start, name.size(), name) == 0;
      const std::size_t ellipsis = line.find("\xE2\x80\xA6", start);
      ASSERT_TRUE(whole || ellipsis != std::string::npos) << line;
      // A cut name ends after the three bytes of "…".
      const std::size_t end = whole ? start + name.size() : ellipsis + 3;
      if (!whole) {
        // Whole clusters are collected until they reach the cut's byte length. Equality then shows
        // the cut ended on a cluster boundary, never inside a combined character or emoji.
        std::string kept;
        for (const auto character : platform::CharacterClusters(name)) {
          if (kept.size() >= ellipsis - start) break;
          kept += character;
        }
        EXPECT_EQ(line.substr(start, ellipsis - start), kept) << line;
      }
      // The next column, right-aligned, ends in the same column on every line.
      const std::size_t total = line.find_first_not_of("0123456789", line.find_first_not_of(' ', end));
      const std::size_t column = platform::DisplayWidth(line.substr(0, total));
      if (!totalEnd) totalEnd = column;
      EXPECT_EQ(column, *totalEnd) << line;
    }
  }
}

}  // namespace
}  // namespace ovr::exports
