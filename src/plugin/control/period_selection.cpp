// The control's period and option selection: filling and presetting the lists and pickers,
// the usable controls per period mode, the quick periods, and the period and kind chosen.
#include "plugin/control/ctrlOVRoleStat.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "logs/dictation_enums.h"
#include "platform/ole_date.h"
#include "platform/text.h"
#include "plugin/control/picker_dates.h"
#include "plugin/control/report_pane.h"
#include "plugin/control/system_colors.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace ovr::plugin {
namespace {

using platform::OleDate;

// The numeric value of a year list's text, rounded to a 16-bit integer; 0 when there is none.
std::int32_t YearOf(const QComboBox& list) {
  return platform::RoundToInt16(platform::LeadingNumber(list.currentText().toStdString())).value_or(0);
}

// Month lists hold January to December in order: the position + 1 is the month.
ListedMonth ListedMonthOf(const QComboBox& monthList, const QComboBox& yearList) {
  return {YearOf(yearList), monthList.currentIndex() + 1, monthList.currentText().toStdString()};
}

}  // namespace

// Every handler is wrapped in Guarded under its own name, so an exception thrown in a slot is
// traced and shown instead of leaving Qt's event loop. Each connect dereferences a control
// pointer, so the controls must already be created.
void ctrlOVRoleStat::ConnectHandlers() {
  // The handler is moved into the returned lambda, so it outlives this call. The name is always a
  // string literal, so capturing the pointer stays valid.
  auto guarded = [this](const char* name, std::function<void()> handler) {
    return [this, name, handler = std::move(handler)] { Guarded(name, handler); };
  };
  for (int index = 0; index < static_cast<int>(optEval.size()); ++index) {
    // The index is captured by value, so each of the three mode buttons reports its own position,
    // 0 to 2.
    connect(optEval[index], &QRadioButton::clicked, this, guarded("optEval_Click", [this, index] { optEval_Click(index); }));
  }
  for (auto* option : optEvalType) {
    // The type buttons only propose the name again; ChosenEvaluationType reads the checked state
    // when it is asked.
    connect(option, &QRadioButton::clicked, this, guarded("optEvalType_Click", [this] { BuildDefaultOutputName(); }));
  }
  // Every change of a list's selection, by the user or by code, proposes the name again.
  for (auto* list : {cboEvalMonthStart, cboEvalMonthEnd, cboEvalYearStart, cboEvalYearEnd}) {
    // This also fires while InitPeriodControls fills the lists: the first addItem into an empty
    // combo moves its index from -1 to 0, so the name is proposed many times during start-up.
    connect(list, &QComboBox::currentIndexChanged, this,
            guarded("cboEval_Click", [this] { BuildDefaultOutputName(); }));
  }
  for (auto* picker : {dtpEvalStart, dtpEvalEnd}) {
    // The signal fires only when the value really changes, so setting an equal date proposes
    // nothing.
    connect(picker, &QDateTimeEdit::dateTimeChanged, this, guarded("dtpEval_Change", [this] { BuildDefaultOutputName(); }));
  }
  connect(cmdEvalToday, &QPushButton::clicked, this, guarded("cmdEvalToday_Click", [this] { cmdEvalToday_Click(); }));
  connect(cmdEvalYesterday, &QPushButton::clicked, this,
          guarded("cmdEvalYesterday_Click", [this] { cmdEvalYesterday_Click(); }));
  connect(cmdEvalLastWeek, &QPushButton::clicked, this,
          guarded("cmdEvalLastWeek_Click", [this] { cmdEvalLastWeek_Click(); }));
  for (int index = 0; index < static_cast<int>(cmdEvaluationOptions.size()); ++index) {
    connect(cmdEvaluationOptions[index], &QPushButton::clicked, this,
            guarded("cmdEvaluationOptions_Click", [this, index] { cmdEvaluationOptions_Click(index); }));
  }
}

// The free-period mode is set before the lists are filled. For a current month 5, both month lists
// land on index 4, the start picker on day 1 at 00:00:00, and the end picker on today at 23:59:59.
void ctrlOVRoleStat::InitPeriodControls() {
  setBackColor(*picEvalType, kColorButtonFace);
  // setChecked does not emit clicked, so the mode handler is called by hand.
  optEval[0]->setChecked(true);
  optEval_Click(0);

  const auto today = OleDate::Now().Parts();
  for (auto* list : {cboEvalMonthStart, cboEvalMonthEnd}) {
    // The twelve entries rely on the month text ids running consecutively from January to
    // December.
    for (std::int32_t id = env::kTextJanuary; id <= env::kTextDecember; ++id) {
      list->addItem(QString::fromStdString(env::GetText(id)));
    }
    list->setCurrentIndex(today.month - 1);
  }
  // Years run upward from 2000 to the current year. A clock before 2000 leaves both lists empty;
  // FindListItem then gives -1 and setCurrentIndex(-1) clears the selection.
  for (int year = 2000; year <= today.year; ++year) {
    for (auto* list : {cboEvalYearStart, cboEvalYearEnd}) list->addItem(QString::number(year));
  }
  for (auto* list : {cboEvalYearStart, cboEvalYearEnd}) {
    list->setCurrentIndex(FindListItem(list, std::to_string(today.year), -1));
  }
  dtpEvalStart->setDateTime(ToQDateTime(OleDate::FromParts(today.year, today.month, 1)));
  dtpEvalEnd->setDateTime(ToQDateTime(OleDate::FromParts(today.year, today.month, today.day, 23, 59, 59)));
  wbEvaluation->Navigate("about:blank");
}

// Switching modes changes only what can be used, never the values held.
void ctrlOVRoleStat::optEval_Click(int index) {
  struct Mode {
    std::uint32_t monthColor;
    bool monthsUsable;
    std::uint32_t yearColor;
    bool yearsUsable;
    bool pickersUsable;
  };
  // Rows follow the optEval positions: 0 is the free period with pickers and quick buttons, 1 is
  // months and years, 2 is years only. Usable lists get the window background, unusable ones the
  // button face.
  static constexpr Mode kModes[] = {
      {kColorButtonFace, false, kColorButtonFace, false, true},
      {kColorWindowBackground, true, kColorWindowBackground, true, false},
      {kColorButtonFace, false, kColorWindowBackground, true, false},
  };
  // An index outside the table leaves every control as it was but still proposes the name.
  if (index >= 0 && index < static_cast<int>(std::size(kModes))) {
    const Mode& mode = kModes[index];
    for (auto* list : {cboEvalMonthStart, cboEvalMonthEnd}) {
      setBackColor(*list, mode.monthColor);
      list->setEnabled(mode.monthsUsable);
    }
    for (auto* list : {cboEvalYearStart, cboEvalYearEnd}) {
      setBackColor(*list, mode.yearColor);
      list->setEnabled(mode.yearsUsable);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{dtpEvalStart, dtpEvalEnd, cmdEvalToday, cmdEvalYesterday,
                                                           cmdEvalLastWeek}) {
      widget->setEnabled(mode.pickersUsable);
    }
  }
  // The mode decides which controls ChosenPeriod reads, so the proposed name follows it.
  BuildDefaultOutputName();
}

// Each quick period is computed from the time of the click.
void ctrlOVRoleStat::cmdEvalToday_Click() { SetQuickPeriod(TodayPeriod(OleDate::Now())); }
void ctrlOVRoleStat::cmdEvalYesterday_Click() { SetQuickPeriod(YesterdayPeriod(OleDate::Now())); }
void ctrlOVRoleStat::cmdEvalLastWeek_Click() { SetQuickPeriod(LastWeekPeriod(OleDate::Now())); }

// The start picker takes the first day at 00:00:00, the end picker the last at 23:59:59; the
// period mode stays as it is.
void ctrlOVRoleStat::SetQuickPeriod(const EvaluationPeriod& period) {
  // Each setDateTime may already propose the name; the explicit call covers pickers that already
  // held these values.
  dtpEvalStart->setDateTime(ToQDateTime(period.start));
  dtpEvalEnd->setDateTime(ToQDateTime(period.end));
  BuildDefaultOutputName();
}

// The texts are copied into one vector so that combos and list widgets share a single search.
int ctrlOVRoleStat::FindListItem(QWidget* list, std::string_view text, int startIndex) {
  std::vector<QString> items;
  if (auto* combo = qobject_cast<QComboBox*>(list)) {
    for (int i = 0; i < combo->count(); ++i) items.push_back(combo->itemText(i));
  } else if (auto* listBox = qobject_cast<QListWidget*>(list)) {
    for (int i = 0; i < listBox->count(); ++i) items.push_back(listBox->item(i)->text());
  } else {
    return -1;
  }
  const int count = static_cast<int>(items.size());
  // Valid start indexes run from -1 to count-1; anything else, or an empty list, gives -1.
  if (count == 0 || startIndex < -1 || startIndex >= count) return -1;
  const QString wanted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (int step = 1; step <= count; ++step) {
    // With count 5 and startIndex 3 the visits are 4, 0, 1, 2, 3, so the start entry is checked
    // last. With -1 they are 0 to 4.
    const int index = (startIndex + step) % count;
    // The whole text must match, ignoring case: "march" finds "March", but "Mar" finds nothing.
    if (items[static_cast<std::size_t>(index)].compare(wanted, Qt::CaseInsensitive) == 0) return index;
  }
  return -1;
}

// The checked mode button decides the period; with none checked the result is a default period.
EvaluationPeriod ctrlOVRoleStat::ChosenPeriod() {
  if (optEval[0]->isChecked()) {
    EvaluationPeriod period =
        FreePeriod(FromQDateTime(dtpEvalStart->dateTime()), FromQDateTime(dtpEvalEnd->dateTime()));
    // The end picker itself keeps the end of its day.
    if (period.end.HasValue()) dtpEvalEnd->setDateTime(ToQDateTime(period.end));
    return period;
  }
  if (optEval[1]->isChecked()) {
    return MonthPeriod(ListedMonthOf(*cboEvalMonthStart, *cboEvalYearStart), ListedMonthOf(*cboEvalMonthEnd, *cboEvalYearEnd));
  }
  // Year mode reads only the year lists; the month lists keep their values but are ignored.
  if (optEval[2]->isChecked()) return YearPeriod(YearOf(*cboEvalYearStart), YearOf(*cboEvalYearEnd));
  return {};
}

logs::enumEvaluationType ctrlOVRoleStat::ChosenEvaluationType() {
  // Only the second type button gives by author; any other state, including neither checked, gives
  // by typist.
  return optEvalType[1]->isChecked() ? logs::etByAuthor : logs::etByTypist;
}

std::string ctrlOVRoleStat::OutputFileName() { return txtOutputFileName->text().toStdString(); }

void ctrlOVRoleStat::setOutputFileName(const std::string& name) {
  txtOutputFileName->setText(QString::fromStdString(name));
}

// The qualified name calls the free function that works through this control; unqualified, the
// call would resolve to this member itself.
void ctrlOVRoleStat::BuildDefaultOutputName() { plugin::BuildDefaultOutputName(*this); }

}  // namespace ovr::plugin
