// The period and option selection: lists and pickers filled and preset from the clock, the
// usable controls and colours of each period mode with the values kept, the quick periods,
// and the name proposed on every change.
#include "control_fixture.h"

#include "plugin/control/system_colors.h"

#include <QComboBox>
#include <QRadioButton>

namespace ovr::plugin::testing {
namespace {

using platform::OleDate;

// Hour, minute and second default to zero, so a call with only a date gives the midnight a start
// picker holds.
QDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// Copies the list's texts in order, so a whole list can be compared at once.
std::vector<std::string> Items(const QComboBox& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.count(); ++i) items.push_back(list.itemText(i).toStdString());
  return items;
}

// Each case moves the clock and loads a control: both month lists preset to today's month, both
// year lists run from 2000 to this year, the start picker takes the month's first day and the end
// picker today at 23:59:59, whatever today's time. The free mode is chosen, no evaluation type is,
// and the pane is blank.
TEST_F(Control, PresetsTheListsAndPickersFromToday) {
  const struct {
    OleDate today;
    int month;
    QDateTime start, end;
  } cases[] = {
      {OleDate::FromParts(2027, 1, 1, 8), 1, At(2027, 1, 1), At(2027, 1, 1, 23, 59, 59)},
      {OleDate::FromParts(2028, 2, 29, 17, 45), 2, At(2028, 2, 1), At(2028, 2, 29, 23, 59, 59)},
  };
  for (const auto& c : cases) {
    // The clock set here is restored at the end of the case.
    const ScopedClock today(c.today);
    StartUp();
    const int year = c.today.Parts().year;
    for (const QComboBox* list : {control->cboEvalMonthStart, control->cboEvalMonthEnd}) {
      EXPECT_EQ(Items(*list).size(), 12u);
      EXPECT_EQ(list->currentIndex(), c.month - 1);
    }
    std::vector<std::string> years;
    for (int y = 2000; y <= year; ++y) years.push_back(std::to_string(y));
    for (const QComboBox* list : {control->cboEvalYearStart, control->cboEvalYearEnd}) {
      EXPECT_EQ(Items(*list), years);
      EXPECT_EQ(list->currentText().toStdString(), std::to_string(year));
    }
    EXPECT_EQ(control->dtpEvalStart->dateTime(), c.start);
    EXPECT_EQ(control->dtpEvalEnd->dateTime(), c.end);
    EXPECT_TRUE(control->optEval[0]->isChecked());
    EXPECT_FALSE(control->optEvalType[0]->isChecked() || control->optEvalType[1]->isChecked());
    EXPECT_EQ(BackColor(*control->picEvalType), kColorButtonFace);
    EXPECT_EQ(control->wbEvaluation->Location(), "about:blank");
    // Unloaded before the next case loads a control under another clock.
    form->UnloadPlugInControl(connector);
  }
}

// Values are set in months and free mode first, then each mode is chosen: months mode enables
// month and year lists, years mode only the years, free mode the pickers and quick buttons.
// Disabled lists take the button face colour, enabled ones the window background.
TEST_F(Control, EachPeriodModeOffersItsControlsAndKeepsEveryValue) {
  StartUp();
  control->optEval[1]->click();
  control->cboEvalMonthStart->setCurrentIndex(2);
  control->cboEvalYearStart->setCurrentIndex(1);
  control->optEval[0]->click();
  control->dtpEvalStart->setDateTime(At(2026, 10, 4));
  // All six values together, compared after every switch, so a mode change that reset a list or
  // picker would show.
  const auto values = [&] {
    return std::tuple(control->cboEvalMonthStart->currentIndex(), control->cboEvalMonthEnd->currentIndex(),
                      control->cboEvalYearStart->currentIndex(), control->cboEvalYearEnd->currentIndex(),
                      control->dtpEvalStart->dateTime(), control->dtpEvalEnd->dateTime());
  };
  const auto before = values();
  const struct {
    int mode;
    bool months, years, days;
    std::uint32_t monthColor, yearColor;
  } cases[] = {
      {1, true, true, false, kColorWindowBackground, kColorWindowBackground},
      {2, false, true, false, kColorButtonFace, kColorWindowBackground},
      {0, false, false, true, kColorButtonFace, kColorButtonFace},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    control->optEval[c.mode]->click();
    for (const QComboBox* list : {control->cboEvalMonthStart, control->cboEvalMonthEnd}) {
      EXPECT_EQ(list->isEnabled(), c.months);
      EXPECT_EQ(BackColor(*list), c.monthColor);
      // The colour has to reach the palette the list is drawn with, not only the stored back
      // colour.
      EXPECT_EQ(list->palette().color(QPalette::Button), ResolveSystemColor(*list, c.monthColor));
    }
    for (const QComboBox* list : {control->cboEvalYearStart, control->cboEvalYearEnd}) {
      EXPECT_EQ(list->isEnabled(), c.years);
      EXPECT_EQ(BackColor(*list), c.yearColor);
    }
    for (const QWidget* widget : std::initializer_list<const QWidget*>{
             control->dtpEvalStart, control->dtpEvalEnd, control->cmdEvalToday, control->cmdEvalYesterday,
             control->cmdEvalLastWeek}) {
      EXPECT_EQ(widget->isEnabled(), c.days) << widget->objectName().toStdString();
    }
    EXPECT_EQ(values(), before);
  }
  // Without two different colours here, the colour checks above could not tell enabled lists from
  // disabled ones.
  EXPECT_NE(ResolveSystemColor(*control->cboEvalYearEnd, kColorButtonFace),
            ResolveSystemColor(*control->cboEvalYearEnd, kColorWindowBackground));
}

// The changes build on one another, and the name is set to "mine" before each, so a change that
// proposed nothing would leave "mine". The name is EvalSB or EvalSK by type, then the first day
// and, if different, the last: start and end both on 15 November give EvalSB_20261115. Months mode
// runs from the start month's first day to the end month's last, so February ends on the 29th in
// 2024 and the 28th in 2025; years mode runs 1 January to 31 December.
TEST_F(Control, EveryChangeProposesTheNameAgain) {
  StartUp();
  const struct {
    const char* change;
    std::function<void(ctrlOVRoleStat&)> make;
    const char* name;
  } changes[] = {
      {"kind by author", [](ctrlOVRoleStat& c) { c.optEvalType[1]->click(); }, "EvalSB_20261101_20261115"},
      {"start picker", [](ctrlOVRoleStat& c) { c.dtpEvalStart->setDateTime(At(2026, 11, 15)); }, "EvalSB_20261115"},
      {"months mode", [](ctrlOVRoleStat& c) { c.optEval[1]->click(); }, "EvalSB_20261101_20261130"},
      {"start month by code", [](ctrlOVRoleStat& c) { c.cboEvalMonthStart->setCurrentIndex(0); },
       "EvalSB_20260101_20261130"},
      {"end month February of a leap year",
       [](ctrlOVRoleStat& c) {
         // Looks up the year by its text rather than by index, since the year list grows with the
         // clock's year.
         c.cboEvalYearStart->setCurrentIndex(c.FindListItem(c.cboEvalYearStart, "2024", -1));
         c.cboEvalYearEnd->setCurrentIndex(c.FindListItem(c.cboEvalYearEnd, "2024", -1));
         c.cboEvalMonthEnd->setCurrentIndex(1);
       },
       "EvalSB_20240101_20240229"},
      {"February of a common year", [](ctrlOVRoleStat& c) {
         c.cboEvalYearEnd->setCurrentIndex(c.FindListItem(c.cboEvalYearEnd, "2025", -1)); },
       "EvalSB_20240101_20250228"},
      {"years mode", [](ctrlOVRoleStat& c) { c.optEval[2]->click(); }, "EvalSB_20240101_20251231"},
      {"kind by typist", [](ctrlOVRoleStat& c) { c.optEvalType[0]->click(); }, "EvalSK_20240101_20251231"},
  };
  for (const auto& c : changes) {
    control->txtOutputFileName->setText("mine");
    c.make(*control);
    EXPECT_EQ(control->txtOutputFileName->text().toStdString(), c.name) << c.change;
  }
}

// The proposal moves the end picker's 08:15 to 23:59:59; with no type chosen the name begins with
// EvalSK, and the start is still the 1 November preset.
TEST_F(Control, ProposingTheNameGivesTheEndPickerTheEndOfItsDay) {
  StartUp();
  control->dtpEvalEnd->setDateTime(At(2026, 11, 20, 8, 15));
  EXPECT_EQ(control->dtpEvalEnd->dateTime(), At(2026, 11, 20, 23, 59, 59));
  EXPECT_EQ(control->txtOutputFileName->text(), "EvalSK_20261101_20261120");
}

// Weeks start on Monday in the German settings every test runs with.
TEST_F(Control, QuickButtonsSetThePickersWithoutChangingTheMode) {
  // With the fixture's Monday weeks, last week from Monday 16 November is 9 to 15 November, and
  // from Sunday 15 November it is 2 to 8 November, since that Sunday still belongs to the week
  // starting the 9th. Yesterday from 1 January 2027 crosses into 2026.
  const struct {
    OleDate today;
    QPushButton* ctrlOVRoleStat::*button;
    QDateTime start, end;
  } cases[] = {
      {OleDate::FromParts(2026, 11, 16, 9), &ctrlOVRoleStat::cmdEvalLastWeek, At(2026, 11, 9), At(2026, 11, 15, 23, 59, 59)},
      {OleDate::FromParts(2026, 11, 15, 9), &ctrlOVRoleStat::cmdEvalLastWeek, At(2026, 11, 2), At(2026, 11, 8, 23, 59, 59)},
      {OleDate::FromParts(2026, 11, 15, 9), &ctrlOVRoleStat::cmdEvalToday, At(2026, 11, 15), At(2026, 11, 15, 23, 59, 59)},
      {OleDate::FromParts(2027, 1, 1, 9), &ctrlOVRoleStat::cmdEvalYesterday, At(2026, 12, 31), At(2026, 12, 31, 23, 59, 59)},
  };
  // Loaded once; each button reads the clock only when clicked, so the scoped clock of each case
  // applies.
  StartUp();
  for (const auto& c : cases) {
    const ScopedClock today(c.today);
    (control.get()->*c.button)->click();
    EXPECT_EQ(control->dtpEvalStart->dateTime(), c.start);
    EXPECT_EQ(control->dtpEvalEnd->dateTime(), c.end);
    EXPECT_TRUE(control->optEval[0]->isChecked());
    const std::string first = c.start.toString("yyyyMMdd").toStdString();
    const std::string last = c.end.toString("yyyyMMdd").toStdString();
    // No type is chosen, so the name begins with EvalSK, and a single day gives one date only:
    // today gives EvalSK_20261115.
    EXPECT_EQ(control->txtOutputFileName->text().toStdString(), "EvalSK_" + first + (first == last ? "" : "_" + last));
  }
}

}  // namespace
}  // namespace ovr::plugin::testing
