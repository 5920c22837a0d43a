// The persons of an evaluation.
#include "evaluation/clsPersons.h"

#include "env/diagnostics.h"
#include "platform/text.h"

#include <unicode/unistr.h>

#include <exception>
#include <stdexcept>
#include <unordered_map>

namespace ovr::evaluation {
namespace {

// Adds to a 32-bit counter; a result beyond 32 bits is a failure of the count and leaves
// the counter as it was (the builtin stores the wrapped sum even when it reports overflow).
void AddChecked(std::int32_t& counter, std::int32_t amount) {
  std::int32_t sum = 0;
  if (__builtin_add_overflow(counter, amount, &sum)) throw std::overflow_error("Overflow");
  counter = sum;
}

// Carries seconds and minutes above 59 into the next unit.
void Carry(std::int32_t& hours, std::int32_t& minutes, std::int32_t& seconds) {
  if (seconds > 59) {
    AddChecked(minutes, seconds / 60);
    seconds %= 60;
  }
  if (minutes > 59) {
    AddChecked(hours, minutes / 60);
    minutes %= 60;
  }
}

enum class Priority { Normal, High, DeadLine, UrgentMessage, Blocked, None };

Priority Classify(std::string_view priority) {
  const std::string upper = platform::ToUpper(priority);
  if (upper.empty() || upper == "NORMAL" || upper == "1") return Priority::Normal;
  if (upper == "HOCH" || upper == "2") return Priority::High;
  if (upper == "FRIST" || upper == "3") return Priority::DeadLine;
  if (upper == "MSG" || upper == "4") return Priority::UrgentMessage;
  if (upper == "EDIT" || upper == "5") return Priority::Blocked;
  return Priority::None;
}

// Keys compared code unit by code unit after upper-casing, as UTF-16 text compares.
using SortKey = std::u16string;

SortKey SortKeyOf(const std::string& key) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(platform::ToUpper(key));
  return SortKey(reinterpret_cast<const char16_t*>(text.getBuffer()), static_cast<std::size_t>(text.length()));
}

// Quicksort with a random pivot, moving a hole through the range while partitioning.
void QuickSort(std::vector<std::pair<SortKey, std::string>>& keys, std::ptrdiff_t lo, std::ptrdiff_t hi,
               std::mt19937& random) {
  if (lo >= hi) return;
  const std::ptrdiff_t first = lo;
  const std::ptrdiff_t last = hi;
  std::uniform_int_distribution<std::ptrdiff_t> pick(0, hi - lo);
  const std::ptrdiff_t pivot = lo + pick(random);
  auto value = std::move(keys[static_cast<std::size_t>(pivot)]);
  keys[static_cast<std::size_t>(pivot)] = std::move(keys[static_cast<std::size_t>(lo)]);
  auto at = [&](std::ptrdiff_t i) -> std::pair<SortKey, std::string>& { return keys[static_cast<std::size_t>(i)]; };
  for (;;) {
    while (hi > lo && at(hi).first >= value.first) --hi;
    if (hi <= lo) {
      at(lo) = std::move(value);
      break;
    }
    at(lo) = std::move(at(hi));
    ++lo;
    while (lo < hi && at(lo).first < value.first) ++lo;
    if (lo >= hi) {
      lo = hi;
      at(hi) = std::move(value);
      break;
    }
    at(hi) = std::move(at(lo));
  }
  QuickSort(keys, first, lo - 1, random);
  QuickSort(keys, lo + 1, last, random);
}

}  // namespace

std::string PersonKey(std::string_view name) { return platform::ToUpper(platform::TrimBlanks(name)) + "_"; }

clsPersons::Person clsPersons::Add(std::int32_t eEvaluationType, const logs::clsLogFile& cLogFile,
                                   bool bAddEmptyPerson) {
  try {
    std::string key;
    std::string description = "<?\?\?>";  // escaped: "??>" would read as a trigraph
    if (eEvaluationType == logs::etByAuthor || eEvaluationType == logs::etByTypist) {
      const std::string& name =
          eEvaluationType == logs::etByAuthor ? cLogFile.DictationAuthor() : cLogFile.DictationTypist();
      key = PersonKey(name);
      description = platform::TrimBlanks(name);
    }
    if (bAddEmptyPerson && key == "_") return nullptr;

    Person person = persons_.Item(key);
    const bool isNew = person == nullptr;
    if (isNew) person = std::make_shared<clsPerson>();
    person->setKey(key);
    person->setDescription(description);
    if (bAddEmptyPerson) {
      // Registering counts nothing, also for a person already there.
      if (isNew) persons_.Add(person, key);
      return person;
    }
    CountRecord(cLogFile, *person);
    if (isNew) persons_.Add(person, key);
    return person;
  } catch (const std::exception&) {
    env::ShowPlainMessage("ERROR");
    return nullptr;
  }
}

void clsPersons::CountRecord(const logs::clsLogFile& record, clsPerson& person) {
  AddChecked(countTotal_, 1);
  auto bump = [](std::int32_t value, std::int32_t amount) {
    AddChecked(value, amount);
    return value;
  };
  if (record.DictationIsWritten()) {
    person.setCountWritten(bump(person.CountWritten(), 1));
    AddChecked(countWritten_, 1);
  }
  if (record.DictationIsFinished()) {
    person.setCountFinished(bump(person.CountFinished(), 1));
    AddChecked(countFinished_, 1);
  } else {
    person.setCountUnFinished(bump(person.CountUnFinished(), 1));
    AddChecked(countUnFinished_, 1);
  }
  switch (Classify(record.DictationPriority())) {
    case Priority::Normal:
      person.setCountPrioNormal(bump(person.CountPrioNormal(), 1));
      AddChecked(countPNormal_, 1);
      break;
    case Priority::High:
      person.setCountPrioHigh(bump(person.CountPrioHigh(), 1));
      AddChecked(countPHigh_, 1);
      break;
    case Priority::DeadLine:
      person.setCountPrioDeadLine(bump(person.CountPrioDeadLine(), 1));
      AddChecked(countPDeadline_, 1);
      break;
    case Priority::UrgentMessage:
      person.setCountPrioUrgentMessage(bump(person.CountPrioUrgentMessage(), 1));
      AddChecked(countPUrgentMessage_, 1);
      break;
    case Priority::Blocked:
      person.setCountPrioBlocked(bump(person.CountPrioBlocked(), 1));
      AddChecked(countPBlocked_, 1);
      break;
    case Priority::None:
      break;
  }

  const std::int32_t seconds = record.DictationSeconds();
  const std::int32_t h = seconds / 3600;
  const std::int32_t m = (seconds - h * 3600) / 60;
  const std::int32_t s = seconds % 60;
  std::int32_t hours = person.TotalLength_Hours();
  std::int32_t minutes = person.TotalLength_Minutes();
  std::int32_t secs = person.TotalLength_Seconds();
  AddChecked(hours, h);
  AddChecked(minutes, m);
  AddChecked(secs, s);
  Carry(hours, minutes, secs);
  person.setTotalLength_Hours(hours);
  person.setTotalLength_Minutes(minutes);
  person.setTotalLength_Seconds(secs);
  AddChecked(lengthHours_, h);
  AddChecked(lengthMinutes_, m);
  AddChecked(lengthSeconds_, s);
  Carry(lengthHours_, lengthMinutes_, lengthSeconds_);

  // Summed as exact bytes: a sum of rounded MB would round differently from the sizes' own.
  person.setTotalSizeBytes(person.TotalSizeBytes() + record.DictationFileSizeBytes());
  totalSizeBytes_ += record.DictationFileSizeBytes();
}

void clsPersons::Remove(const platform::CollectionKey& vKey) {
  if (const Person person = persons_.Item(vKey)) {
    countPNormal_ -= person->CountPrioNormal();
    countPHigh_ -= person->CountPrioHigh();
    countPDeadline_ -= person->CountPrioDeadLine();
    countPUrgentMessage_ -= person->CountPrioUrgentMessage();
    countPBlocked_ -= person->CountPrioBlocked();
    countFinished_ -= person->CountFinished();
    countUnFinished_ -= person->CountUnFinished();
    countWritten_ -= person->CountWritten();
    countTotal_ = countFinished_ + countUnFinished_;
  }
  persons_.Remove(vKey);
}

void clsPersons::RemoveAll() {
  persons_.RemoveAll();
  countTotal_ = countWritten_ = countFinished_ = countUnFinished_ = 0;
  countPNormal_ = countPHigh_ = countPDeadline_ = countPUrgentMessage_ = countPBlocked_ = 0;
}

void clsPersons::Sort() {
  if (persons_.Count() < 2) return;
  std::vector<std::pair<SortKey, std::string>> keys;
  std::unordered_map<std::string, Person> byKey;
  for (const auto& person : persons_.Items()) {
    keys.emplace_back(SortKeyOf(person->Key()), person->Key());
    byKey.emplace(person->Key(), person);
  }
  QuickSort(keys, 0, static_cast<std::ptrdiff_t>(keys.size()) - 1, random_);
  platform::OrderedCollection<clsPerson> sorted;
  for (const auto& [sortKey, key] : keys) sorted.Add(byKey.at(key));
  persons_ = std::move(sorted);
}

}  // namespace ovr::evaluation
