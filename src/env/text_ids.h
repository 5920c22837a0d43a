// The ids of every language text the program shows, named by what the text says and grouped
// by the part of the program that shows it. Each list below defines the named constants and the
// table of all of them in one place, so that the check that both languages carry every text
// reads the same ids the code uses.
#pragma once

#include <cstdint>
#include <string_view>

// X(name, id) for every text of the plug-in's own file, OVRoleStat.orl (ids 1 to 19999).
#define OVR_OWN_TEXTS(X)                                                                            \
  /* The language file itself: the text that shows it loads, the word before the version. */       \
  X(kTextPlugInName, 1)                                                                             \
  X(kTextVersionWord, 22)                                                                           \
  /* The control: the plug-in's caption and the captions of the control's parts. */                 \
  X(kTextPlugInCaption, 1000)                                                                       \
  X(kTextControlDescription, 1001)                                                                  \
  X(kTextPeriodOption, 1002)                                                                        \
  X(kTextMonthsOption, 1003)                                                                        \
  X(kTextYearsOption, 1004)                                                                         \
  X(kTextTodayButton, 1005)                                                                         \
  X(kTextYesterdayButton, 1006)                                                                     \
  X(kTextLastWeekButton, 1007)                                                                      \
  X(kTextPerTypist, 1008)                                                                           \
  X(kTextPerAuthor, 1009)                                                                           \
  X(kTextEvaluateButton, 1010)                                                                      \
  X(kTextCopyButton, 1011)                                                                          \
  X(kTextFromLabel, 1012)                                                                           \
  X(kTextToLabel, 1013)                                                                             \
  X(kTextFileNameLabel, 1030)                                                                       \
  X(kTextPeriodHeading, 1031)                                                                       \
  X(kTextKindHeading, 1032)                                                                         \
  /* The period lists and the period of a report: the month names, January to December. */         \
  X(kTextJanuary, 1050)                                                                             \
  X(kTextFebruary, 1051)                                                                            \
  X(kTextMarch, 1052)                                                                               \
  X(kTextApril, 1053)                                                                               \
  X(kTextMay, 1054)                                                                                 \
  X(kTextJune, 1055)                                                                                \
  X(kTextJuly, 1056)                                                                                \
  X(kTextAugust, 1057)                                                                              \
  X(kTextSeptember, 1058)                                                                           \
  X(kTextOctober, 1059)                                                                             \
  X(kTextNovember, 1060)                                                                            \
  X(kTextDecember, 1061)                                                                            \
  /* The report's title and the line that names its period. */                                      \
  X(kTextReportTitle, 1070)                                                                         \
  X(kTextPeriodSubtitle, 1074)                                                                      \
  X(kTextPeriodFromToSubtitle, 1075)                                                                \
  /* The report's column headings. */                                                               \
  X(kTextRowNumberHeading, 10101)                                                                   \
  X(kTextNameHeading, 10102)                                                                        \
  X(kTextTotalHeading, 10103)                                                                       \
  X(kTextFinishedHeading, 10104)                                                                    \
  X(kTextNormalPriorityHeading, 10105)                                                              \
  X(kTextHighPriorityHeading, 10106)                                                                \
  X(kTextDeadlineHeading, 10107)                                                                    \
  X(kTextUrgentMessageHeading, 10108)                                                               \
  X(kTextTotalLengthHeading, 10109)                                                                 \
  X(kTextTotalSizeHeading, 10110)                                                                   \
  X(kTextBlockedHeading, 10111)                                                                     \
  X(kTextWrittenHeading, 10112)                                                                     \
  /* The run: its checks before it starts and the reasons it stops. */                              \
  X(kTextEvaluationFailed, 19001)                                                                   \
  X(kTextPeriodInverted, 19002)                                                                     \
  X(kTextNoFileName, 19003)                                                                         \
  X(kTextNameHasBadCharacter, 19004)                                                                \
  X(kTextReportNameTooLong, 19005)                                                                  \
  X(kTextLogRootUnreadable, 19006)                                                                  \
  X(kTextEvaluationFailedBecause, 19007)                                                            \
  X(kTextCannotBeWritten, 19008)                                                                    \
  X(kTextNoDirectory, 19009)                                                                        \
  /* The causes of a failure that messages name after the file. */                                  \
  X(kTextNotEnoughMemory, 19010)                                                                    \
  X(kTextDiskFull, 19011)                                                                           \
  X(kTextAccessDenied, 19012)                                                                       \
  X(kTextNameTooLong, 19013)                                                                        \
  X(kTextIsADirectory, 19014)                                                                       \
  X(kTextReadOnly, 19015)                                                                           \
  X(kTextNotRegistryExport, 19016)                                                                  \
  X(kTextActionOutOfMemory, 19017)                                                                  \
  X(kTextNotConnected, 19253)                                                                       \
  X(kTextInputOutput, 19254)                                                                        \
  X(kTextStaleHandle, 19255)                                                                        \
  X(kTextIsAFifo, 19271)                                                                            \
  X(kTextIsASocket, 19272)                                                                          \
  X(kTextIsADevice, 19273)                                                                          \
  X(kTextNotThere, 19274)                                                                           \
  X(kTextLinkLoop, 19275)                                                                           \
  /* Warnings about files and settings that a run goes on without. */                               \
  X(kTextDirectoryUnreadable, 19018)                                                                \
  X(kTextFileUnreadable, 19019)                                                                     \
  X(kTextSettingsUnwritable, 19270)                                                                 \
  X(kTextBadSetting, 19290)                                                                         \
  X(kTextBadChoiceSetting, 19291)                                                                   \
  X(kTextNoReportShown, 19292)                                                                      \
  X(kTextBadOrganisationSetting, 19600)                                                             \
  /* The log search: a tree that goes away during a run, lengths and logs it cannot count. */       \
  X(kTextNoLongerReached, 19250)                                                                    \
  X(kTextNoLongerThere, 19251)                                                                      \
  X(kTextAnotherDirectory, 19252)                                                                   \
  X(kTextNegativeLength, 19256)                                                                     \
  X(kTextLogNotCounted, 19257)                                                                      \
  /* The lock that makes runs writing the same files wait for each other. */                        \
  X(kTextWaitingForAnotherRun, 19260)                                                               \
  X(kTextLocksRefused, 19261)                                                                       \
  X(kTextLockUnusable, 19262)                                                                       \
  /* The command line host: its notes after a run and its question before replacing files. */      \
  X(kTextNoLogFiles, 19050)                                                                         \
  X(kTextNoPersonLists, 19051)                                                                      \
  X(kTextNothingChanged, 19052)                                                                     \
  X(kTextNothingMatches, 19233)                                                                     \
  X(kTextFilesToReplaceOrRemove, 19151)                                                             \
  X(kTextReplace, 19152)                                                                            \
  X(kTextRemove, 19153)                                                                             \
  X(kTextYesNoPrompt, 19154)                                                                        \
  X(kTextReportExists, 19155)                                                                       \
  X(kTextCannotBeRemoved, 19156)                                                                    \
  /* The report's tables and files outside the stylesheet: short headings, legend, sums. */         \
  X(kTextOtherPriorityHeading, 19100)                                                               \
  X(kTextTotalShort, 19101)                                                                         \
  X(kTextFinishedShort, 19102)                                                                      \
  X(kTextWrittenShort, 19103)                                                                       \
  X(kTextNormalShort, 19104)                                                                        \
  X(kTextHighShort, 19105)                                                                          \
  X(kTextDeadlineShort, 19106)                                                                      \
  X(kTextUrgentMessageShort, 19107)                                                                 \
  X(kTextBlockedShort, 19108)                                                                       \
  X(kTextOtherPriorityShort, 19109)                                                                 \
  X(kTextLengthShort, 19110)                                                                        \
  X(kTextSizeShort, 19111)                                                                          \
  X(kTextPriorityLegend, 19112)                                                                     \
  X(kTextPrioritiesAddUpToAll, 19113)                                                               \
  X(kTextPersons, 19114)                                                                            \
  X(kTextOnePerson, 19115)                                                                          \
  X(kTextDictationCount, 19116)                                                                     \
  X(kTextOneDictation, 19117)                                                                       \
  X(kTextSummary, 19118)                                                                            \
  X(kTextUnfinishedHeading, 19150)                                                                  \
  /* The choice of records: the filters a title names. */                                           \
  X(kTextAuthor, 19200)                                                                             \
  X(kTextTypist, 19201)                                                                             \
  X(kTextFinishedOnly, 19202)                                                                       \
  X(kTextUnfinishedOnly, 19203)                                                                     \
  /* The insights: turnaround, backlog and load, as page, table and files. */                       \
  X(kTextInsightsTitle, 19210)                                                                      \
  X(kTextTurnaroundTitle, 19211)                                                                    \
  X(kTextMeasured, 19212)                                                                           \
  X(kTextMedian, 19213)                                                                             \
  X(kTextPercentile90, 19214)                                                                       \
  X(kTextLongest, 19215)                                                                            \
  X(kTextNoDate, 19216)                                                                             \
  X(kTextInconsistent, 19217)                                                                       \
  X(kTextBacklogAsOf, 19218)                                                                        \
  X(kTextOpen, 19219)                                                                               \
  X(kTextOldestFor, 19220)                                                                          \
  X(kTextBegunPerDay, 19221)                                                                        \
  X(kTextBegunPerWeek, 19222)                                                                       \
  X(kTextElsewhere, 19223)                                                                          \
  X(kTextNoBacklog, 19224)                                                                          \
  X(kTextAll, 19225)                                                                                \
  X(kTextDictations, 19226)                                                                         \
  X(kTextDaysAndTime, 19227)                                                                        \
  X(kTextWeekOf, 19228)                                                                             \
  X(kTextTurnaroundNote, 19229)                                                                     \
  X(kTextElsewhereNote, 19230)                                                                      \
  X(kTextChartCaption, 19231)                                                                       \
  X(kTextHours, 19232)                                                                              \
  X(kTextDay, 19234)                                                                                \
  X(kTextMeasuredShort, 19235)                                                                      \
  X(kTextMedianShort, 19236)                                                                        \
  X(kTextPercentile90Short, 19237)                                                                  \
  X(kTextLongestShort, 19238)                                                                       \
  X(kTextNoDateShort, 19239)                                                                        \
  X(kTextInconsistentShort, 19240)                                                                  \
  X(kTextTurnaroundLegend, 19241)                                                                   \
  X(kTextPageNotOpened, 19242)                                                                      \
  X(kTextDateOrder, 19243)                                                                          \
  X(kTextWeek, 19244)                                                                               \
  X(kTextPersonColumnsLeftOut, 19245)                                                               \
  X(kTextImplausibleDate, 19280)                                                                    \
  X(kTextImplausibleDateShort, 19281)                                                               \
  X(kTextBegunPerMonth, 19282)                                                                      \
  X(kTextMonth, 19283)                                                                              \
  /* The insights: turnaround against targets per priority, and what is overdue now. */            \
  X(kTextBadTargetSetting, 19500)                                                                   \
  X(kTextTargetsLine, 19501)                                                                        \
  X(kTextNoTarget, 19502)                                                                           \
  X(kTextTargetsTitle, 19503)                                                                       \
  X(kTextClassAgainstTarget, 19504)                                                                 \
  X(kTextWithinTarget, 19505)                                                                       \
  X(kTextWithinTargetShort, 19506)                                                                  \
  X(kTextTargetsLegend, 19507)                                                                      \
  X(kTextAllClassesWithTarget, 19508)                                                               \
  X(kTextWithTarget, 19509)                                                                         \
  X(kTextShare, 19510)                                                                              \
  X(kTextTargetsNote, 19511)                                                                        \
  X(kTextNothingMeasured, 19512)                                                                    \
  X(kTextOverdueHeading, 19513)                                                                     \
  X(kTextOverdueTitle, 19514)                                                                       \
  X(kTextNoneOverdue, 19515)                                                                        \
  X(kTextMoreOverdue, 19516)                                                                        \
  X(kTextDayFolder, 19517)                                                                          \
  X(kTextPriority, 19518)                                                                           \
  X(kTextAge, 19519)                                                                                \
  X(kTextLogFile, 19520)                                                                            \
  X(kTextPercent, 19521)                                                                            \
  X(kTextClassFigure, 19522)                                                                        \
  X(kTextClassWithoutTarget, 19523)                                                                 \
  /* The insights: this period against the one before, and each typist's output. */                 \
  X(kTextSummaryBegun, 19550)                                                                       \
  X(kTextSummaryFinished, 19551)                                                                    \
  X(kTextSummaryMedianTurnaround, 19552)                                                            \
  X(kTextSummaryLengthTyped, 19553)                                                                 \
  X(kTextComparedWithPrevious, 19554)                                                               \
  X(kTextComparisonFigure, 19555)                                                                   \
  X(kTextComparisonThisPeriod, 19556)                                                               \
  X(kTextComparisonPeriodBefore, 19557)                                                             \
  X(kTextComparisonChange, 19558)                                                                   \
  X(kTextNoData, 19559)                                                                             \
  X(kTextTypistOutputTitle, 19560)                                                                  \
  X(kTextTypistHeading, 19561)                                                                      \
  X(kTextTypistFinished, 19562)                                                                     \
  X(kTextMinutesFinished, 19563)                                                                    \
  X(kTextWorkingDays, 19564)                                                                        \
  X(kTextMinutesPerWorkingDay, 19565)                                                               \
  X(kTextTypistOutputNote, 19566)                                                                   \
  X(kTextMinutesFinishedPerWeek, 19567)                                                             \
  X(kTextMinutesFinishedPerMonth, 19568)                                                            \
  X(kTextComparedWithYear, 19569)                                                                   \
  X(kTextNoDataNote, 19570)                                                                         \
  X(kTextTypistFinishedShort, 19571)                                                                \
  X(kTextMinutesFinishedShort, 19572)                                                               \
  X(kTextWorkingDaysShort, 19573)                                                                   \
  X(kTextMinutesPerWorkingDayShort, 19574)                                                          \
  X(kTextTypistOutputLegend, 19575)                                                                 \
  X(kTextSummaryWithinTarget, 19576)                                                                \
  X(kTextPercentagePoints, 19577)

// X(name, id) for every text of the standard file shared with the host, OVStd.orl (ids 20000
// to 29999): the run's questions and messages about directories and files.
#define OVR_STANDARD_TEXTS(X)         \
  X(kTextDirectoryNotFound, 20002)   \
  X(kTextDirectoryNotCreated, 20004) \
  X(kTextReplaceFile, 20030)

namespace ovr::env {

// Each X entry becomes an inline constexpr int32 in ovr::env, so every translation unit shares one
// definition. A name given twice in either list fails to compile as a redefinition; an id given
// twice compiles without complaint.
#define OVR_TEXT_ID_CONSTANT(name, id) inline constexpr std::int32_t name = id;
// Expanding both lists here puts every name in one namespace, so a name cannot be reused across
// the plug-in file's texts and the standard file's texts either. The ranges 1 to 19999 and 20000
// to 29999, which decide which file GetText reads, are not checked by the compiler: an id placed
// in the wrong list still compiles and is looked up in the file its number selects.
OVR_OWN_TEXTS(OVR_TEXT_ID_CONSTANT)
OVR_STANDARD_TEXTS(OVR_TEXT_ID_CONSTANT)
#undef OVR_TEXT_ID_CONSTANT

// The period lists and the month of a date count on the month names standing in a row.
static_assert(kTextDecember - kTextJanuary == 11, "the month names are twelve ids in a row");

// This pairs an id with the spelling of its constant, so a check that walks the tables can name a
// missing text by the constant the code uses rather than by a bare number. Being an aggregate of a
// number and a view of a string literal, it can form the constexpr arrays below.
struct NamedTextId {
  // The numeric text id, the same value as the constant of that name.
  std::int32_t id;
  // The constant's name as written in the list. It views a string literal, so it is valid for the
  // whole program.
  std::string_view name;
};

// The # operator turns the name into a literal. For example, X(kTextJanuary, 1050) expands to
// NamedTextId{1050, "kTextJanuary"}, where the id comes first as in the struct, unlike the X
// arguments. The trailing comma after each entry is allowed in a braced initializer, so the last
// entry needs no special case.
#define OVR_NAMED_TEXT_ID(name, id) NamedTextId{id, #name},
// The array keeps list order, not id order: 19253 to 19275 stand before 19018, and 19050 comes
// after 19262. A check must not assume the entries are sorted or that ids are consecutive, except
// for the month names, which the static_assert above pins. The list macros are undefined at the
// end of the header, so these arrays are the only way an includer can walk every id.
inline constexpr NamedTextId kOwnTextIds[] = {OVR_OWN_TEXTS(OVR_NAMED_TEXT_ID)};
// This holds the three texts of the file shared with the host. They are kept apart from the
// plug-in's own texts because GetText reads them from the standard file.
inline constexpr NamedTextId kStandardTextIds[] = {OVR_STANDARD_TEXTS(OVR_NAMED_TEXT_ID)};
#undef OVR_NAMED_TEXT_ID

}  // namespace ovr::env

#undef OVR_OWN_TEXTS
#undef OVR_STANDARD_TEXTS
