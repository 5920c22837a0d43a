// The person statistics: filing records under their author or typist, classifying them and
// adding up counters, length and size with the grand totals.
#include "evaluation/clsPersons.h"

#include "evaluation/xml_text.h"
#include "evaluation_test_support.h"
#include "support/recording_message_box.h"
#include "support/scoped_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ovr::evaluation {
namespace {

using testing::Dictation;
using testing::MakeRecord;

// The nine grand counters in one value, so that a whole state compares at once.
struct GrandCounters {
  // Fields in the order GrandOf and CountersOf fill them. The defaulted == compares all nine
  // member by member, so one EXPECT_EQ checks a whole state.
  std::int32_t total, written, finished, unfinished, normal, high, deadline, urgent, blocked;
  bool operator==(const GrandCounters&) const = default;
};

// The nine grand counters are read in field order. The brace list depends on that order, so a
// reordered field would silently swap columns.
GrandCounters GrandOf(const clsPersons& persons) {
  return {persons.DictationsCountTotal(),      persons.DictationsCountWritten(),   persons.DictationsCountFinished(),
          persons.DictationsCountUnFinished(), persons.DictationsCountPNormal(),   persons.DictationsCountPHigh(),
          persons.DictationsCountPDeadline(),  persons.DictationsCountPUrgentMessage(), persons.DictationsCountPBlocked()};
}

// GoogleTest finds this PrintTo by argument-dependent lookup in this namespace, so a failed
// comparison prints named counters instead of raw bytes. The five priorities print slash-separated
// as normal/high/deadline/urgent/blocked.
void PrintTo(const GrandCounters& c, std::ostream* out) {
  *out << "{total " << c.total << ", written " << c.written << ", finished " << c.finished << ", unfinished "
       << c.unfinished << ", prio " << c.normal << "/" << c.high << "/" << c.deadline << "/" << c.urgent << "/"
       << c.blocked << "}";
}

// The person's counters in the same order (total = finished + unfinished).
GrandCounters CountersOf(const clsPerson& person) {
  // The person's total is derived as finished plus unfinished. The written/finished test shows
  // that each counted record lands in exactly one of those two counters.
  return {person.CountFinished() + person.CountUnFinished(),
          person.CountWritten(),
          person.CountFinished(),
          person.CountUnFinished(),
          person.CountPrioNormal(),
          person.CountPrioHigh(),
          person.CountPrioDeadLine(),
          person.CountPrioUrgentMessage(),
          person.CountPrioBlocked()};
}

// The record is built from the test Dictation and passed to Add with false, which counts it.
// Evaluation by author is the default.
clsPersons::Person Count(clsPersons& persons, const Dictation& dictation,
                         logs::enumEvaluationType type = logs::etByAuthor) {
  return persons.Add(type, MakeRecord(dictation), false);
}

// The log record is otherwise empty and carries only the name, passed with true. The tests below
// show this lists the person without touching any counter, and returns nullptr for a blank name.
clsPersons::Person Register(clsPersons& persons, const std::string& name,
                            logs::enumEvaluationType type = logs::etByAuthor) {
  logs::clsLogFile scratch;
  // Any type other than etByAuthor sets the typist, so etByTypist takes the else branch.
  if (type == logs::etByAuthor) scratch.setDictationAuthor(name);
  else scratch.setDictationTypist(name);
  return persons.Add(type, scratch, true);
}

TEST(PersonsAdd, KeyIsTrimmedUpperCasedNameWithUnderscore) {
  // The key is the name with blanks trimmed, upper-cased and followed by "_". The description is
  // the trimmed name in its own case.
  struct Case {
    std::string name, key, description;
  };
  const std::vector<Case> cases = {
      {"Meier", "MEIER_", "Meier"},
      {"  Meier  ", "MEIER_", "Meier"},
      {"m\xC3\xBCller", "M\xC3\x9CLLER_", "m\xC3\xBCller"},   // müller -> MÜLLER_
      {"Stra\xC3\x9F" "e", "STRA\xC3\x9F" "E_", "Stra\xC3\x9F" "e"},  // ß has no simple capital
      {"\tTab", "\tTAB_", "\tTab"},                             // only blanks are trimmed
      {"Anna Berg", "ANNA BERG_", "Anna Berg"},
      {"", "_", ""},
      {"   ", "_", ""},
  };
  // Each case gets a fresh collection, so one case's key cannot collide with another's.
  for (const auto& [name, key, description] : cases) {
    SCOPED_TRACE("name \"" + name + "\"");
    clsPersons persons;
    const auto person = Count(persons, {.author = name});
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->Key(), key);
    EXPECT_EQ(person->Description(), description);
    // A lookup by the built key must return the very person Add returned, not a copy.
    EXPECT_EQ(persons.Item(key), person);
    // The dictation defaults to unfinished, so one counted record shows up as one unfinished.
    EXPECT_EQ(person->CountUnFinished(), 1);
  }
}

// All three spellings trim and upper-case to "MEIER_", so they land on one person. The description
// is overwritten by each new spelling, leaving the last one, "meier".
TEST(PersonsAdd, SpellingsOfOneNameAreOnePersonDescribedAsLastSeen) {
  clsPersons persons;
  const auto first = Count(persons, {.author = "Meier"});
  const auto second = Count(persons, {.author = " MEIER "});
  const auto third = Count(persons, {.author = "meier", .finished = true});
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, third);
  EXPECT_EQ(persons.Count(), 1);
  EXPECT_EQ(third->Key(), "MEIER_");
  EXPECT_EQ(third->Description(), "meier");
  // Two unfinished come from the first two records and one finished from the third.
  EXPECT_EQ(third->CountUnFinished(), 2);
  EXPECT_EQ(third->CountFinished(), 1);
}

TEST(PersonsAdd, EvaluationTypeChoosesThePersonField) {
  // Author and typist differ, so the key shows which field was read.
  const Dictation dictation{.author = "Autor", .typist = "Schreibkraft"};
  struct Case {
    std::int32_t type;
    std::string key, description;
  };
  for (const auto& [type, key, description] : std::vector<Case>{{logs::etByAuthor, "AUTOR_", "Autor"},
                                                                {logs::etByTypist, "SCHREIBKRAFT_", "Schreibkraft"},
                                                                {logs::etByAll, "", "<?\?\?>"},
                                                                {3, "", "<?\?\?>"},
                                                                {-1, "", "<?\?\?>"}}) {
    SCOPED_TRACE("type " + std::to_string(type));
    clsPersons persons;
    const auto person = Count(persons, dictation, static_cast<logs::enumEvaluationType>(type));
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->Key(), key);
    EXPECT_EQ(person->Description(), description);
    // Even the unnamed person is stored and its record counted.
    EXPECT_EQ(persons.Count(), 1);
    EXPECT_EQ(persons.DictationsCountTotal(), 1);
  }
}

// Counting differs from registering here: a blank typist still gets a person, keyed "_" with an
// empty description.
TEST(PersonsAdd, BlankTypistIsCountedUnderUnderscore) {
  clsPersons persons;
  const auto person = Count(persons, {.author = "Meier", .typist = "  "}, logs::etByTypist);
  ASSERT_NE(person, nullptr);
  EXPECT_EQ(person->Key(), "_");
  EXPECT_EQ(person->Description(), "");
}

// A name that trims to nothing is refused outright. No "_" person is created, unlike the counted
// case above.
TEST(PersonsAdd, RegisteringABlankNameAddsNobody) {
  for (const auto type : {logs::etByAuthor, logs::etByTypist}) {
    for (const std::string name : {"", " ", "    "}) {
      SCOPED_TRACE("type " + std::to_string(type) + ", name \"" + name + "\"");
      clsPersons persons;
      EXPECT_EQ(Register(persons, name, type), nullptr);
      EXPECT_EQ(persons.Count(), 0);
      EXPECT_FALSE(persons.Exists(std::string("_")));
    }
  }
}

// Meier has 70 s, which is 1 min 10 s, so the grand seconds field reads 10. Meier also has 1024000
// bytes, and 1024000 / 1024 / 1000 = 1.0 MB.
TEST(PersonsAdd, RegisteringANewPersonCountsNothing) {
  clsPersons persons;
  Count(persons, {.author = "Meier", .priority = "HOCH", .written = true, .seconds = 70, .bytes = 1024000});
  const GrandCounters before = GrandOf(persons);

  const auto listed = Register(persons, " Neumann ");
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->Key(), "NEUMANN_");
  EXPECT_EQ(listed->Description(), "Neumann");
  EXPECT_EQ(persons.Count(), 2);
  // Positions are 1-based, and the newly listed person is appended after Meier at position 2.
  EXPECT_EQ(persons.Item(2), listed);
  // A listed-only person starts with every counter, length and size at zero.
  EXPECT_EQ(CountersOf(*listed), (GrandCounters{0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(listed->TotalLength_Hours() + listed->TotalLength_Minutes() + listed->TotalLength_Seconds(), 0);
  EXPECT_EQ(listed->TotalSizeMB(), 0.0);
  EXPECT_EQ(GrandOf(persons), before);
  EXPECT_EQ(persons.DictationsTotalLength_Seconds(), 10);
  EXPECT_DOUBLE_EQ(persons.DictationsTotalSizeMB(), 1.0);
}

// Registering an existing spelling returns the same person and only replaces its description. Its
// 61 s stays split as 1 min 1 s, and its 2048000 bytes stay 2.0 MB.
TEST(PersonsAdd, RegisteringAnExistingPersonCountsNothingButTakesTheName) {
  clsPersons persons;
  const auto counted = Count(persons, {.author = "Meier", .written = true, .finished = true, .seconds = 61, .bytes = 2048000});
  const GrandCounters grand = GrandOf(persons);
  const GrandCounters own = CountersOf(*counted);

  const auto listed = Register(persons, "MEIER");
  EXPECT_EQ(listed, counted);
  EXPECT_EQ(persons.Count(), 1);
  EXPECT_EQ(listed->Description(), "MEIER");
  EXPECT_EQ(CountersOf(*listed), own);
  EXPECT_EQ(GrandOf(persons), grand);
  EXPECT_EQ(listed->TotalLength_Minutes(), 1);
  EXPECT_EQ(listed->TotalLength_Seconds(), 1);
  EXPECT_DOUBLE_EQ(listed->TotalSizeMB(), 2.0);
  EXPECT_DOUBLE_EQ(persons.DictationsTotalSizeMB(), 2.0);
}

TEST(PersonsAdd, WrittenFinishedAndUnfinishedAreCountedPerPersonAndInTotal) {
  struct Case {
    bool written, finished;
    GrandCounters expected;
  };
  // The written flag raises only the written column, and finished picks finished or unfinished.
  // The empty default priority counts as normal, hence the 1 in that column.
  for (const auto& [written, finished, expected] : std::vector<Case>{
           {false, false, {1, 0, 0, 1, 1, 0, 0, 0, 0}},
           {true, false, {1, 1, 0, 1, 1, 0, 0, 0, 0}},
           {false, true, {1, 0, 1, 0, 1, 0, 0, 0, 0}},
           {true, true, {1, 1, 1, 0, 1, 0, 0, 0, 0}},
       }) {
    SCOPED_TRACE(std::string("written ") + (written ? "yes" : "no") + ", finished " + (finished ? "yes" : "no"));
    clsPersons persons;
    const auto person = Count(persons, {.author = "Meier", .written = written, .finished = finished});
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(CountersOf(*person), expected);
    EXPECT_EQ(GrandOf(persons), expected);
  }
}

TEST(PersonsAdd, PriorityTextChoosesOneCounter) {
  // Column order must match the pointer array below. kNowhere has no pointer and stands for a
  // priority that raises no counter.
  enum Column { kNormal, kHigh, kDeadline, kUrgent, kBlocked, kNowhere };
  struct Case {
    std::string priority;
    Column column;
  };
  // Words match without regard to case, and the digits 1 to 5 map to the same columns. Anything
  // else, including "0", "6", "01" and untrimmed text, raises none.
  const std::vector<Case> cases = {
      {"", kNormal},       {"NORMAL", kNormal},  {"normal", kNormal}, {"1", kNormal},
      {"HOCH", kHigh},     {"hoch", kHigh},      {"Hoch", kHigh},     {"2", kHigh},
      {"FRIST", kDeadline}, {"frist", kDeadline}, {"3", kDeadline},
      {"MSG", kUrgent},    {"msg", kUrgent},     {"4", kUrgent},
      {"EDIT", kBlocked},  {"edit", kBlocked},   {"5", kBlocked},
      // Not trimmed: a blank makes the value match no row.
      {" NORMAL", kNowhere}, {"3 ", kNowhere},   {" ", kNowhere},
      {"0", kNowhere},     {"6", kNowhere},      {"01", kNowhere},   {"Eilig", kNowhere},
  };
  for (const auto& [priority, column] : cases) {
    // Each priority runs both unfinished and finished, showing the priority column does not depend
    // on the finished state.
    for (const bool finished : {false, true}) {
      SCOPED_TRACE("priority \"" + priority + "\"" + (finished ? ", finished" : ", unfinished"));
      clsPersons persons;
      const auto person = Count(persons, {.author = "Meier", .priority = priority, .finished = finished});
      ASSERT_NE(person, nullptr);
      // The expectation starts at total 1, with finished or unfinished set by the flag and all
      // priorities zero.
      GrandCounters expected{1, 0, finished ? 1 : 0, finished ? 0 : 1, 0, 0, 0, 0, 0};
      std::int32_t* priorities[] = {&expected.normal, &expected.high, &expected.deadline, &expected.urgent,
                                    &expected.blocked};
      // The guard is needed because kNowhere indexes past the five pointers.
      if (column != kNowhere) *priorities[column] = 1;
      EXPECT_EQ(CountersOf(*person), expected);
      EXPECT_EQ(GrandOf(persons), expected);
    }
  }
}

TEST(PersonsAdd, LengthIsSplitIntoHoursMinutesSecondsAndCarried) {
  struct Case {
    std::vector<std::int32_t> seconds;
    std::int32_t hours, minutes, secs;
  };
  // Lengths carry through seconds, minutes and hours, but hours never wrap. For example, 3599 +
  // 3599 = 7198 s gives 1 h 59 min 58 s. Also 200000 + 180000 = 380000 s gives 105 h (378000 s),
  // and the remaining 2000 s give 33 min 20 s. Finally, 86400 s stays as 24 h.
  const std::vector<Case> cases = {
      {{0}, 0, 0, 0},
      {{59}, 0, 0, 59},
      {{60}, 0, 1, 0},
      {{3725}, 1, 2, 5},
      {{3599, 1}, 1, 0, 0},
      {{59, 1}, 0, 1, 0},
      {{3599, 3599}, 1, 59, 58},
      {{3540, 120}, 1, 1, 0},
      {{200000, 180000}, 105, 33, 20},
      {{86400}, 24, 0, 0},
  };
  for (const auto& [seconds, hours, minutes, secs] : cases) {
    SCOPED_TRACE(::testing::PrintToString(seconds));
    clsPersons persons;
    // The person starts empty, so the assertion below catches a case that counted nothing.
    clsPersons::Person person;
    // Every record goes to Meier, so the last returned person holds the running sum.
    for (const std::int32_t s : seconds) person = Count(persons, {.author = "Meier", .seconds = s});
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->TotalLength_Hours(), hours);
    EXPECT_EQ(person->TotalLength_Minutes(), minutes);
    EXPECT_EQ(person->TotalLength_Seconds(), secs);
    EXPECT_EQ(persons.DictationsTotalLength_Hours(), hours);
    EXPECT_EQ(persons.DictationsTotalLength_Minutes(), minutes);
    EXPECT_EQ(persons.DictationsTotalLength_Seconds(), secs);
  }
}

// The minutes and seconds are set directly. Add carries from the stored split fields, so 59:59
// plus 1 s must roll over to 1:00:00.
TEST(PersonsAdd, PersonAtFiftyNineMinutesFiftyNineSecondsPlusOneSecondStandsAtOneHour) {
  clsPersons persons;
  const auto person = Register(persons, "Meier");
  person->setTotalLength_Minutes(59);
  person->setTotalLength_Seconds(59);
  Count(persons, {.author = "Meier", .seconds = 1});
  EXPECT_EQ(person->TotalLength_Hours(), 1);
  EXPECT_EQ(person->TotalLength_Minutes(), 0);
  EXPECT_EQ(person->TotalLength_Seconds(), 0);
}

// The grand length keeps its own split and carries on its own: 3599 + 1 = 3600 s gives exactly 1 h
// in the grand total.
TEST(PersonsAdd, GrandLengthCarriesAcrossPersons) {
  // Neither person reaches a full minute or hour; only the sum does.
  clsPersons persons;
  Count(persons, {.author = "Meier", .seconds = 3599});
  const auto other = Count(persons, {.author = "Schulz", .seconds = 1});
  EXPECT_EQ(other->TotalLength_Seconds(), 1);
  EXPECT_EQ(persons.DictationsTotalLength_Hours(), 1);
  EXPECT_EQ(persons.DictationsTotalLength_Minutes(), 0);
  EXPECT_EQ(persons.DictationsTotalLength_Seconds(), 0);
}

TEST(PersonsAdd, SizeIsBytesPer1024Per1000) {
  struct Case {
    std::vector<std::int32_t> bytes;
    double megabytes;
  };
  // Megabytes are computed as bytes / 1024 / 1000. For example, 1048576 / 1024 = 1024, then / 1000
  // = 1.024. The INT32_MAX case is the largest single value a record can carry.
  const std::vector<Case> cases = {
      {{2048000}, 2.0},
      {{1024000}, 1.0},
      {{1024}, 0.001},
      {{512000, 512000}, 1.0},
      {{0}, 0.0},
      {{1048576}, 1.024},  // a binary megabyte is not 1.0
      {{INT32_MAX}, 2147483647.0 / 1024.0 / 1000.0},
  };
  for (const auto& [bytes, megabytes] : cases) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    clsPersons persons;
    clsPersons::Person person;
    for (const std::int32_t b : bytes) person = Count(persons, {.author = "Meier", .bytes = b});
    ASSERT_NE(person, nullptr);
    EXPECT_DOUBLE_EQ(person->TotalSizeMB(), megabytes);
    EXPECT_DOUBLE_EQ(persons.DictationsTotalSizeMB(), megabytes);
  }
}

// Two halves of 0.5015 MB add up to exactly that: summed in bytes, it rounds as 0.502; a sum
// of doubles lands just below the half and gave 0.501.
TEST(PersonsAdd, SizesAddUpExactly) {
  clsPersons persons;
  clsPersons::Person person;
  // Two records of 256768 bytes each go to the same person.
  for (const std::int32_t bytes : {256768, 256768}) person = Count(persons, {.author = "Meier", .bytes = bytes});
  ASSERT_NE(person, nullptr);
  // The sum is kept in whole bytes: 2 × 256768 = 513536, and 513536 / 1024 / 1000 = 0.5015
  // exactly.
  EXPECT_EQ(person->TotalSizeBytes(), 513536);
  EXPECT_EQ(persons.DictationsTotalSizeBytes(), 513536);
  // The regional settings are switched to US English for this scope, so the decimal separator is a
  // point in the expected text.
  const ovr::testing::ScopedRegionalSettings english(platform::RegionalSettings::EnglishUnitedStates());
  EXPECT_EQ(FormatSizeMBOfBytes(persons.DictationsTotalSizeBytes()), "0.502");
}

TEST(PersonsAdd, GrandTotalsAreTheSumsOfThePersons) {
  // Six names fold into five keys: "Meier" and "meier " share one, and the empty name gets "_".
  // Priorities "x" and " 2" match no column, so the priority sums can be lower than the total.
  static const std::vector<std::string> kNames = {"Meier", "meier ", "Schulz", "", "K\xC3\xBChn", "Zach"};
  static const std::vector<std::string> kPriorities = {"", "1", "hoch", "FRIST", "4", "EDIT", "x", " 2"};
  // A fixed seed keeps the 500 records the same on every run.
  std::mt19937 random(20240301);
  auto pick = [&](std::size_t size) { return static_cast<std::size_t>(random() % size); };
  for (const auto type : {logs::etByAuthor, logs::etByTypist}) {
    SCOPED_TRACE("type " + std::to_string(type));
    clsPersons persons;
    // Each record is written with probability one half and finished with probability two thirds.
    // Seconds fall below 7200 and bytes below 50000000.
    for (int i = 0; i < 500; ++i) {
      const Dictation dictation{.author = kNames[pick(kNames.size())],
                                .typist = kNames[pick(kNames.size())],
                                .priority = kPriorities[pick(kPriorities.size())],
                                .written = random() % 2 == 0,
                                .finished = random() % 3 != 0,
                                .seconds = static_cast<std::int32_t>(random() % 7200),
                                .bytes = static_cast<std::int32_t>(random() % 50000000)};
      ASSERT_NE(Count(persons, dictation, type), nullptr);
    }
    GrandCounters sum{};
    std::int64_t seconds = 0;
    double megabytes = 0.0;
    // The range-for uses the collection's begin/end, so every stored person is summed once.
    for (const auto& person : persons) {
      const GrandCounters own = CountersOf(*person);
      sum = {sum.total + own.total,   sum.written + own.written, sum.finished + own.finished,
             sum.unfinished + own.unfinished, sum.normal + own.normal, sum.high + own.high,
             sum.deadline + own.deadline, sum.urgent + own.urgent, sum.blocked + own.blocked};
      // After the carries, a person's minutes and seconds must each stay within 0 to 59.
      EXPECT_LE(0, person->TotalLength_Minutes());
      EXPECT_LE(person->TotalLength_Minutes(), 59);
      EXPECT_LE(0, person->TotalLength_Seconds());
      EXPECT_LE(person->TotalLength_Seconds(), 59);
      // 3600LL makes the product 64-bit, so large hour counts cannot overflow int32 while the
      // seconds are rebuilt.
      seconds += person->TotalLength_Hours() * 3600LL + person->TotalLength_Minutes() * 60 + person->TotalLength_Seconds();
      megabytes += person->TotalSizeMB();
    }
    EXPECT_EQ(persons.Count(), 5);  // "Meier" and "meier " are one person
    EXPECT_EQ(GrandOf(persons), sum);
    EXPECT_EQ(persons.DictationsCountTotal(), 500);
    // Every counted record is either finished or unfinished, so the two must add up to the total.
    EXPECT_EQ(persons.DictationsCountTotal(), persons.DictationsCountFinished() + persons.DictationsCountUnFinished());
    EXPECT_LE(persons.DictationsTotalLength_Minutes(), 59);
    EXPECT_LE(persons.DictationsTotalLength_Seconds(), 59);
    EXPECT_EQ(persons.DictationsTotalLength_Hours() * 3600LL + persons.DictationsTotalLength_Minutes() * 60 +
                  persons.DictationsTotalLength_Seconds(),
              seconds);
    // The per-person megabytes are summed as doubles, while the grand value comes from bytes, so
    // they agree only to rounding.
    EXPECT_NEAR(persons.DictationsTotalSizeMB(), megabytes, 1e-6);
  }
}

// Counting past the 32-bit range fails the whole Add: one plain "ERROR" box, no person back.
class PersonsAddOverflow : public ::testing::Test {
 protected:
  // Clears the caption kept in the startup values before each test, so each test starts from an
  // empty caption.
  void SetUp() override { env::Startup().caption.clear(); }

  // Exactly one box is expected, with the text "ERROR", style 0, this title and owner 0. ASSERT_EQ
  // stops before shown()[0] is read from an empty list.
  void ExpectOneErrorBox() {
    ASSERT_EQ(box_->shown().size(), 1u);
    EXPECT_EQ(box_->shown()[0].text, "ERROR");
    EXPECT_EQ(box_->shown()[0].style, 0u);
    EXPECT_EQ(box_->shown()[0].title, "Auswertung SB/SK");
    EXPECT_EQ(box_->shown()[0].owner, 0u);
  }

  // Members are built in declaration order: the startup values and the recording box come before
  // persons_ and outlive it. The box records what Add shows.
  testing::ScopedStartupValues startup_;
  ovr::testing::ScopedRecordingMessageBox box_;
  clsPersons persons_;
};

// With Meier's finished count at INT32_MAX, a finished record cannot be added. The grand counters
// still show total 2, written 1 and unfinished 1, with the first record's normal priority. Meier's
// written becomes 1, while priority high, length and grand length stay untouched.
TEST_F(PersonsAddOverflow, PersonCounterAtMaximumKeepsWhatMovedBefore) {
  const auto meier = Count(persons_, {.author = "Meier"});
  meier->setCountFinished(INT32_MAX);
  EXPECT_EQ(Count(persons_, {.author = "Meier", .priority = "HOCH", .written = true, .finished = true, .seconds = 5}),
            nullptr);
  ExpectOneErrorBox();
  // Total and written were counted before the finished count failed; nothing after it.
  EXPECT_EQ(GrandOf(persons_), (GrandCounters{2, 1, 0, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(meier->CountWritten(), 1);
  EXPECT_EQ(meier->CountFinished(), INT32_MAX);
  EXPECT_EQ(meier->CountPrioHigh(), 0);
  EXPECT_EQ(meier->TotalLength_Seconds(), 0);
  EXPECT_EQ(persons_.DictationsTotalLength_Seconds(), 0);
  EXPECT_EQ(persons_.Count(), 1);
}

// The grand blocked counter is at INT32_MAX, so Neumann's blocked record cannot be counted. The
// grand total, written and unfinished were already raised, but Neumann is not stored.
TEST_F(PersonsAddOverflow, NewPersonIsNotStoredWhenAGrandCounterOverflows) {
  Count(persons_, {.author = "Meier", .priority = "EDIT"});
  persons_.setDictationsCountPBlocked(INT32_MAX);
  EXPECT_EQ(Count(persons_, {.author = "Neumann", .priority = "EDIT", .written = true}), nullptr);
  ExpectOneErrorBox();
  EXPECT_EQ(persons_.Count(), 1);
  EXPECT_FALSE(persons_.Exists(std::string("NEUMANN_")));
  EXPECT_EQ(persons_.DictationsCountTotal(), 2);
  EXPECT_EQ(persons_.DictationsCountWritten(), 1);
  EXPECT_EQ(persons_.DictationsCountUnFinished(), 2);
  EXPECT_EQ(persons_.DictationsCountPBlocked(), INT32_MAX);
}

// The grand written counter is at INT32_MAX. Meier's own written reached 1 and the grand total
// reached 2 before the failure. Neither unfinished counter moved for the second record.
TEST_F(PersonsAddOverflow, GrandWrittenAtMaximumStopsAnExistingPersonHalfWay) {
  const auto meier = Count(persons_, {.author = "Meier"});
  persons_.setDictationsCountWritten(INT32_MAX);
  EXPECT_EQ(Count(persons_, {.author = "Meier", .written = true}), nullptr);
  ExpectOneErrorBox();
  EXPECT_EQ(meier->CountWritten(), 1);
  EXPECT_EQ(meier->CountUnFinished(), 1);
  EXPECT_EQ(persons_.DictationsCountWritten(), INT32_MAX);
  EXPECT_EQ(persons_.DictationsCountTotal(), 2);
  EXPECT_EQ(persons_.DictationsCountUnFinished(), 1);
}

// Adding 3600 s would push Meier's hours past INT32_MAX. The grand hours stay 0, though the grand
// total already counts the record.
TEST_F(PersonsAddOverflow, LengthHoursAtMaximum) {
  const auto meier = Count(persons_, {.author = "Meier"});
  meier->setTotalLength_Hours(INT32_MAX);
  EXPECT_EQ(Count(persons_, {.author = "Meier", .seconds = 3600}), nullptr);
  ExpectOneErrorBox();
  EXPECT_EQ(meier->TotalLength_Hours(), INT32_MAX);
  EXPECT_EQ(persons_.DictationsTotalLength_Hours(), 0);
  EXPECT_EQ(persons_.DictationsCountTotal(), 2);
}

// INT32_MAX seconds is 596523 h 14 min 7 s, so each record adds about 596523 grand hours. About
// 3600 records fit in 32 bits, well under the bound of 4000.
TEST_F(PersonsAddOverflow, GrandHoursOfManyLongDictationsStopAtTheLastGoodValue) {
  // Every dictation of the longest possible length for a person of its own, until the
  // grand hours would pass the 32-bit range.
  std::int32_t hoursBefore = 0;
  std::int32_t added = 0;
  for (; added < 4000; ++added) {
    // The grand hours are saved before each attempt, so the failed attempt can be compared against
    // them.
    hoursBefore = persons_.DictationsTotalLength_Hours();
    if (Count(persons_, {.author = "P" + std::to_string(added), .seconds = INT32_MAX}) == nullptr) break;
  }
  ASSERT_LT(added, 4000);
  ExpectOneErrorBox();
  // The person of the failed record is not stored, so the count equals the successful attempts.
  EXPECT_EQ(persons_.Count(), added);
  EXPECT_GT(persons_.DictationsTotalLength_Hours(), 0);
  EXPECT_EQ(persons_.DictationsTotalLength_Hours(), hoursBefore);
}

// 59 min plus 60 s carries into a full hour, which would pass INT32_MAX. The hours must remain at
// the maximum.
TEST_F(PersonsAddOverflow, LengthCarryBeyondMaximumHours) {
  const auto meier = Count(persons_, {.author = "Meier"});
  meier->setTotalLength_Hours(INT32_MAX);
  meier->setTotalLength_Minutes(59);
  EXPECT_EQ(Count(persons_, {.author = "Meier", .seconds = 60}), nullptr);
  ExpectOneErrorBox();
  EXPECT_EQ(meier->TotalLength_Hours(), INT32_MAX);
}

}  // namespace
}  // namespace ovr::evaluation
