// The person collection: lookups by key and position, removing persons, and sorting by key.
#include "evaluation/clsPersons.h"

#include "evaluation_test_support.h"

#include <unicode/unistr.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

namespace ovr::evaluation {
namespace {

using testing::Dictation;
using testing::MakeRecord;

// Counts the dictation by author and returns the person Add filed it under.
clsPersons::Person Count(clsPersons& persons, const Dictation& dictation) {
  return persons.Add(logs::etByAuthor, MakeRecord(dictation), false);
}

// Walks positions 1 to Count() through Item, so the result shows the stored order rather than key
// order.
std::vector<std::string> KeysInOrder(const clsPersons& persons) {
  std::vector<std::string> keys;
  for (std::int32_t i = 1; i <= persons.Count(); ++i) keys.push_back(persons.Item(i)->Key());
  return keys;
}

// Fills a fresh collection, sorts it and reads the keys by position.
std::vector<std::string> SortedKeysOf(const std::vector<std::string>& names) {
  clsPersons persons;
  for (const auto& name : names) Count(persons, {.author = name});
  persons.Sort();
  return KeysInOrder(persons);
}

// ICU converts the UTF-8 text to UTF-16, and the code units are copied into a u16string, so
// std::u16string's < compares code units.
std::u16string Utf16(const std::string& text) {
  const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
  return {reinterpret_cast<const char16_t*>(unicode.getBuffer()), static_cast<std::size_t>(unicode.length())};
}

// Three persons with different counters in nearly every column, so that a removal shows.
//   Abel: total 1, written 1, finished 1, unfinished 0, normal 1
//   Berg: total 3, written 1, finished 2, unfinished 1, high 1, deadline 1, urgent 1
//   Cram: total 2, written 1, finished 1, unfinished 1, blocked 1 (and one priority nowhere)
void AddThreePersons(clsPersons& persons) {
  Count(persons, {.author = "Abel", .priority = "1", .written = true, .finished = true, .seconds = 10, .bytes = 1024000});
  Count(persons, {.author = "Berg", .priority = "HOCH", .written = true, .seconds = 20});
  Count(persons, {.author = "Berg", .priority = "FRIST", .finished = true});
  Count(persons, {.author = "Berg", .priority = "MSG", .finished = true});
  Count(persons, {.author = "Cram", .priority = "EDIT", .written = true});
  Count(persons, {.author = "Cram", .priority = "X", .finished = true});
}

using Counters = std::vector<std::int32_t>;

// Total, written, finished, unfinished and the five priorities.
Counters GrandOf(const clsPersons& persons) {
  return {persons.DictationsCountTotal(),      persons.DictationsCountWritten(),   persons.DictationsCountFinished(),
          persons.DictationsCountUnFinished(), persons.DictationsCountPNormal(),   persons.DictationsCountPHigh(),
          persons.DictationsCountPDeadline(),  persons.DictationsCountPUrgentMessage(), persons.DictationsCountPBlocked()};
}

// Key lookup ignores case. Only the exact key with one trailing "_" matches.
TEST(PersonsLookup, ByKeyWithoutRegardToCaseAndByPosition) {
  clsPersons persons;
  AddThreePersons(persons);
  EXPECT_TRUE(persons.Exists(std::string("BERG_")));
  EXPECT_TRUE(persons.Exists(std::string("berg_")));
  EXPECT_EQ(persons.Item(std::string("Berg_")), persons.Item(2));
  for (const std::string missing : {"BERG", "BERG__", "", "_", "DORN_"}) {
    EXPECT_FALSE(persons.Exists(missing)) << missing;
    EXPECT_EQ(persons.Item(missing), nullptr) << missing;
  }
  EXPECT_EQ(KeysInOrder(persons), (std::vector<std::string>{"ABEL_", "BERG_", "CRAM_"}));
  // Position lookup accepts only 1 to Count(). Zero, negatives and large values give nullptr.
  for (const std::int32_t missing : {0, -1, 4, INT32_MAX, INT32_MIN}) {
    EXPECT_FALSE(persons.Exists(missing)) << missing;
    EXPECT_EQ(persons.Item(missing), nullptr) << missing;
  }
}

TEST(PersonsRemove, TakesThePersonsCountersOutOfTheGrandCounters) {
  struct Case {
    // The key is either a string key or a 1-based position, and both forms are tried. For example,
    // removing Berg (total 3, written 1, finished 2, unfinished 1, high, deadline and urgent 1)
    // from the grand {6, 3, 4, 2, 1, 1, 1, 1, 1} leaves {3, 2, 2, 1, 1, 0, 0, 0, 1}.
    platform::CollectionKey key;
    std::vector<std::string> left;
    Counters grand;
  };
  const std::vector<Case> cases = {
      {std::string("BERG_"), {"ABEL_", "CRAM_"}, {3, 2, 2, 1, 1, 0, 0, 0, 1}},
      {std::string("berg_"), {"ABEL_", "CRAM_"}, {3, 2, 2, 1, 1, 0, 0, 0, 1}},
      {2, {"ABEL_", "CRAM_"}, {3, 2, 2, 1, 1, 0, 0, 0, 1}},
      {1, {"BERG_", "CRAM_"}, {5, 2, 3, 2, 0, 1, 1, 1, 1}},
      {std::string("CRAM_"), {"ABEL_", "BERG_"}, {4, 2, 3, 1, 1, 1, 1, 1, 0}},
      // Missing keys and positions are ignored.
      {std::string("DORN_"), {"ABEL_", "BERG_", "CRAM_"}, {6, 3, 4, 2, 1, 1, 1, 1, 1}},
      {0, {"ABEL_", "BERG_", "CRAM_"}, {6, 3, 4, 2, 1, 1, 1, 1, 1}},
      {4, {"ABEL_", "BERG_", "CRAM_"}, {6, 3, 4, 2, 1, 1, 1, 1, 1}},
  };
  for (const auto& [key, left, grand] : cases) {
    SCOPED_TRACE(::testing::PrintToString(left));
    clsPersons persons;
    AddThreePersons(persons);
    persons.Remove(key);
    EXPECT_EQ(KeysInOrder(persons), left);
    EXPECT_EQ(GrandOf(persons), grand);
    // Subtracting a person must keep the total equal to finished plus unfinished.
    EXPECT_EQ(persons.DictationsCountTotal(), persons.DictationsCountFinished() + persons.DictationsCountUnFinished());
  }
}

// A removed key added again gets a new person, appended at position 3, with counters from zero:
// unfinished 1 comes only from the new record.
TEST(PersonsRemove, RemovedKeyCanBeAddedAgainAsANewPerson) {
  clsPersons persons;
  AddThreePersons(persons);
  const auto old = persons.Item(std::string("BERG_"));
  persons.Remove(std::string("BERG_"));
  const auto again = Count(persons, {.author = "Berg"});
  EXPECT_NE(again, old);
  EXPECT_EQ(again->CountUnFinished(), 1);
  EXPECT_EQ(persons.Item(3), again);
}

// Persons removed in any order leave every other person findable by key and in its place.
TEST(PersonsRemove, ManyRemovalsKeepTheOthersFindable) {
  clsPersons persons;
  std::vector<std::string> keys;
  // The 2000 keys "P0_" to "P1999_" each carry one record.
  for (int i = 0; i < 2000; ++i) {
    keys.push_back(Count(persons, {.author = "P" + std::to_string(i)})->Key());
  }
  std::mt19937 random(11);
  std::vector<std::string> removed(keys.begin(), keys.end());
  // A fixed-seed shuffle and a cut to the first 1500 give a repeatable scattered set to remove.
  std::shuffle(removed.begin(), removed.end(), random);
  removed.resize(1500);
  for (const auto& key : removed) persons.Remove(key);
  std::vector<std::string> left;
  for (const auto& key : keys) {
    const bool gone = std::find(removed.begin(), removed.end(), key) != removed.end();
    EXPECT_EQ(persons.Exists(key), !gone) << key;
    if (!gone) left.push_back(key);
  }
  // The 500 survivors keep their insertion order, and each still brings its one record to the
  // total.
  EXPECT_EQ(KeysInOrder(persons), left);
  EXPECT_EQ(persons.DictationsCountTotal(), 500);
}

// RemoveAll clears persons, key and position lookup, and every grand counter. The collection can
// be used again afterwards.
TEST(PersonsRemove, RemoveAllStartsAnEmptyCollectionWithZeroCounters) {
  clsPersons persons;
  AddThreePersons(persons);
  persons.RemoveAll();
  EXPECT_EQ(persons.Count(), 0);
  EXPECT_FALSE(persons.Exists(std::string("ABEL_")));
  EXPECT_FALSE(persons.Exists(1));
  EXPECT_EQ(GrandOf(persons), (Counters{0, 0, 0, 0, 0, 0, 0, 0, 0}));

  const auto abel = Count(persons, {.author = "Abel", .written = true});
  EXPECT_EQ(persons.Item(std::string("ABEL_")), abel);
  EXPECT_EQ(abel->CountWritten(), 1);
  // The new grand counters reflect only the new record, whose empty priority counts as normal.
  EXPECT_EQ(GrandOf(persons), (Counters{1, 1, 0, 1, 1, 0, 0, 0, 0}));
}

TEST(PersonsSort, OrdersUpperCasedKeysByUtf16CodeUnits) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      // "_" sorts after the capitals, so a name that extends another comes first.
      {{"Z", "AB", "ABC"}, {"ABC_", "AB_", "Z_"}},
      // Digits before capitals, "_" after both; Latin-1 and Latin Extended letters after Z.
      {{"Zoe", "\xC3\x84rger", "1A", "a1", "A", "\xC3\xB6l", "9", "\xC5\xA0imek", "\xC3\xBCnal"},
       {"1A_", "9_", "A1_", "A_", "ZOE_", "\xC3\x84RGER_", "\xC3\x96L_", "\xC3\x9CNAL_", "\xC5\xA0IMEK_"}},
      // Outside the basic plane code units differ from code points: the surrogates of
      // U+1D538 sort before U+E000 and the full-width Z (U+FF3A, upper case of U+FF5A).
      {{"\xEF\xBD\x9A", "\xEE\x80\x80", "\xF0\x9D\x94\xB8"}, {"\xF0\x9D\x94\xB8_", "\xEE\x80\x80_", "\xEF\xBC\xBA_"}},
  };
  // Names are upper-cased into keys before sorting. The expected keys are in UTF-16 code-unit
  // order.
  for (const auto& [names, keys] : cases) {
    SCOPED_TRACE(::testing::PrintToString(names));
    EXPECT_EQ(SortedKeysOf(names), keys);
  }
}

TEST(PersonsSort, ManyNamesSortAsStdSortDoesByUtf16) {
  // Pieces mix ASCII, accented letters, characters outside the basic plane, the "_" suffix
  // character and invalid UTF-8. This makes equal UTF-16 forms possible, and there the bytes
  // decide.
  static const std::vector<std::string> kPieces = {"a", "B", "c", "z", "0", "9", " ", "-", "\xC3\xA4", "\xC3\x96",
                                                   "\xC3\xBC", "\xC3\x9F", "\xC3\xA9", "\xC5\xA0", "\xEF\xBD\x9A",
                                                   "\xF0\x9D\x94\xB8", "_",
                                                   // not UTF-8: each weighs as U+FFFD; equal so, the bytes decide
                                                   "\xFF", "\xC3", "\xE2\x82", "\xED\xA0\x80"};
  std::mt19937 random(7);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    clsPersons persons;
    for (int i = 0; i < 300; ++i) {
      std::string name;
      // Each name is 1 to 6 random pieces.
      for (std::size_t length = 1 + random() % 6; length > 0; --length) name += kPieces[random() % kPieces.size()];
      Count(persons, {.author = name});
    }
    std::vector<std::string> expected = KeysInOrder(persons);
    // The expected order compares UTF-16 code units first and raw key bytes only on a tie.
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
      return Utf16(a) != Utf16(b) ? Utf16(a) < Utf16(b) : a < b;
    });
    // The pivot is random; every run must give the one order.
    for (int run = 0; run < 3; ++run) {
      persons.Sort();
      ASSERT_EQ(KeysInOrder(persons), expected) << "run " << run;
    }
  }
}

// After Sort, keys no longer find anyone and positions follow the sorted order. Each person keeps
// its counters.
TEST(PersonsSort, SortedCollectionIsAddressedByPositionOnly) {
  clsPersons persons;
  const auto z = Count(persons, {.author = "Z", .finished = true});
  const auto ab = Count(persons, {.author = "AB", .seconds = 61});
  const auto abc = Count(persons, {.author = "ABC", .written = true});
  persons.Sort();
  EXPECT_EQ(persons.Count(), 3);
  for (const std::string key : {"ABC_", "AB_", "Z_"}) {
    EXPECT_FALSE(persons.Exists(key)) << key;
    EXPECT_EQ(persons.Item(key), nullptr) << key;
  }
  EXPECT_EQ(persons.Item(1), abc);
  EXPECT_EQ(persons.Item(2), ab);
  EXPECT_EQ(persons.Item(3), z);
  EXPECT_EQ(ab->TotalLength_Minutes(), 1);
  EXPECT_EQ(abc->CountWritten(), 1);
  EXPECT_EQ(z->CountFinished(), 1);
  // begin/end iterate in the sorted position order.
  std::vector<clsPersons::Person> enumerated(persons.begin(), persons.end());
  EXPECT_EQ(enumerated, (std::vector<clsPersons::Person>{abc, ab, z}));
}

// With fewer than two persons, Sort leaves key lookup working, unlike the sorted collection above.
TEST(PersonsSort, FewerThanTwoPersonsKeepTheKeyedCollection) {
  clsPersons persons;
  persons.Sort();
  EXPECT_EQ(persons.Count(), 0);
  const auto only = Count(persons, {.author = "Only"});
  persons.Sort();
  EXPECT_TRUE(persons.Exists(std::string("ONLY_")));
  EXPECT_EQ(persons.Item(std::string("only_")), only);
  EXPECT_EQ(persons.Item(1), only);
}

}  // namespace
}  // namespace ovr::evaluation
