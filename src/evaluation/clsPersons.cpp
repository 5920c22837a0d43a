// The persons of an evaluation.
#include "evaluation/clsPersons.h"

#include "env/diagnostics.h"
#include "evaluation/priority_class.h"
#include "platform/text.h"

#include <exception>
#include <algorithm>

namespace ovr::evaluation {
namespace {

// The record's own tally: one dictation in the counters that apply to it, its length split
// into hours, minutes and seconds, and its size.
Tally TallyOf(const logs::clsLogFile& record) {
  Tally one;
  one.written = record.DictationIsWritten() ? 1 : 0;
  (record.DictationIsFinished() ? one.finished : one.unfinished) = 1;
  switch (ClassifyPriority(record.DictationPriority())) {
    case PriorityClass::Normal: one.normal = 1; break;
    case PriorityClass::High: one.high = 1; break;
    case PriorityClass::DeadLine: one.deadline = 1; break;
    case PriorityClass::UrgentMessage: one.urgent = 1; break;
    case PriorityClass::Blocked: one.blocked = 1; break;
    case PriorityClass::None: break;
  }
  const std::int32_t seconds = record.DictationSeconds();
  one.hours = seconds / 3600;
  one.minutes = (seconds - one.hours * 3600) / 60;
  one.seconds = seconds % 60;
  one.sizeBytes = record.DictationFileSizeBytes();
  return one;
}

}  // namespace

clsPersons::Person clsPersons::Add(logs::enumEvaluationType eEvaluationType, const logs::clsLogFile& cLogFile,
                                   bool bAddEmptyPerson) {
  try {
    std::string key;
    std::string description = "<?\?\?>";  // escaped: "??>" would read as a trigraph
    if (eEvaluationType == logs::etByAuthor || eEvaluationType == logs::etByTypist) {
      const std::string_view name =
          eEvaluationType == logs::etByAuthor ? cLogFile.DictationAuthor() : cLogFile.DictationTypist();
      key = PersonKey(name);
      description = platform::TrimBlanks(name);
    }
    if (bAddEmptyPerson && key == "_") return nullptr;

    // The key is upper-cased already, and upper-casing it again changes nothing.
    if (Person person = byKey_.Find(key)) {
      person->setDescription(description);
      if (!bAddEmptyPerson) CountRecord(cLogFile, *person);
      return person;
    }
    clsPerson candidate;
    candidate.setKey(key);
    candidate.setDescription(description);
    // Registering counts nothing; a record that cannot be counted adds no person.
    if (!bAddEmptyPerson) CountRecord(cLogFile, candidate);
    Person person = &store_.emplace_back(std::move(candidate));
    order_.push_back(person);
    byKey_.Insert(person);
    return person;
  } catch (const std::exception&) {
    env::ShowPlainMessage("ERROR");
    return nullptr;
  }
}

void clsPersons::CountRecord(const logs::clsLogFile& record, clsPerson& person) {
  AddChecked(countTotal_, 1);
  const Tally one = TallyOf(record);
  Tally& counted = person.Counted();
  // Counter by counter, the person's and then the grand one: a counter that overflows leaves
  // those before it counted.
  for (const auto counter : Tally::kCounters) {
    if (one.*counter == 0) continue;
    AddChecked(counted.*counter, one.*counter);
    AddChecked(totals_.*counter, one.*counter);
  }
  // The person's length moves whole or not at all; the grand length as far as it goes.
  Tally length = counted;
  AddLength(length, one.hours, one.minutes, one.seconds);
  counted.hours = length.hours;
  counted.minutes = length.minutes;
  counted.seconds = length.seconds;
  AddLength(totals_, one.hours, one.minutes, one.seconds);

  // Summed as exact bytes: a sum of rounded MB would round differently from the sizes' own.
  counted.sizeBytes += one.sizeBytes;
  totals_.sizeBytes += one.sizeBytes;
}

clsPersons::Person clsPersons::Item(const platform::CollectionKey& vKey) const {
  if (const auto* position = std::get_if<std::int32_t>(&vKey)) {
    if (*position < 1 || *position > Count()) return nullptr;
    return order_[static_cast<std::size_t>(*position - 1)];
  }
  return byKey_.Find(platform::ToUpper(std::get<std::string>(vKey)));
}

void clsPersons::Remove(const platform::CollectionKey& vKey) {
  const Person person = Item(vKey);
  if (person == nullptr) return;
  for (const auto counter : Tally::kCounters) totals_.*counter -= person->Counted().*counter;
  countTotal_ = totals_.finished + totals_.unfinished;
  order_.erase(std::find(order_.begin(), order_.end(), person));
  byKey_.Erase(person);
}

void clsPersons::RemoveAll() {
  order_.clear();
  byKey_.Clear();
  store_.clear();
  countTotal_ = 0;
  for (const auto counter : Tally::kCounters) totals_.*counter = 0;
}

void clsPersons::Sort() {
  if (Count() < 2) return;
  std::sort(order_.begin(), order_.end(), [](Person a, Person b) { return PersonKeySortsBefore(a->Key(), b->Key()); });
  byKey_.Clear();
}

}  // namespace ovr::evaluation
