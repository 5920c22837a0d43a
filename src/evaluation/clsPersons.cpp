// The persons of an evaluation.
#include "evaluation/clsPersons.h"

#include "env/diagnostics.h"
#include "evaluation/priority_class.h"
#include "platform/text.h"

#include <exception>
#include <algorithm>
#include <stdexcept>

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

}  // namespace

clsPersons::Person clsPersons::Add(std::int32_t eEvaluationType, const logs::clsLogFile& cLogFile,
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
  switch (ClassifyPriority(record.DictationPriority())) {
    case PriorityClass::Normal:
      person.setCountPrioNormal(bump(person.CountPrioNormal(), 1));
      AddChecked(countPNormal_, 1);
      break;
    case PriorityClass::High:
      person.setCountPrioHigh(bump(person.CountPrioHigh(), 1));
      AddChecked(countPHigh_, 1);
      break;
    case PriorityClass::DeadLine:
      person.setCountPrioDeadLine(bump(person.CountPrioDeadLine(), 1));
      AddChecked(countPDeadline_, 1);
      break;
    case PriorityClass::UrgentMessage:
      person.setCountPrioUrgentMessage(bump(person.CountPrioUrgentMessage(), 1));
      AddChecked(countPUrgentMessage_, 1);
      break;
    case PriorityClass::Blocked:
      person.setCountPrioBlocked(bump(person.CountPrioBlocked(), 1));
      AddChecked(countPBlocked_, 1);
      break;
    case PriorityClass::None:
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
  countPNormal_ -= person->CountPrioNormal();
  countPHigh_ -= person->CountPrioHigh();
  countPDeadline_ -= person->CountPrioDeadLine();
  countPUrgentMessage_ -= person->CountPrioUrgentMessage();
  countPBlocked_ -= person->CountPrioBlocked();
  countFinished_ -= person->CountFinished();
  countUnFinished_ -= person->CountUnFinished();
  countWritten_ -= person->CountWritten();
  countTotal_ = countFinished_ + countUnFinished_;
  order_.erase(std::find(order_.begin(), order_.end(), person));
  byKey_.Erase(person);
}

void clsPersons::RemoveAll() {
  order_.clear();
  byKey_.Clear();
  store_.clear();
  countTotal_ = countWritten_ = countFinished_ = countUnFinished_ = 0;
  countPNormal_ = countPHigh_ = countPDeadline_ = countPUrgentMessage_ = countPBlocked_ = 0;
}

void clsPersons::Sort() {
  if (Count() < 2) return;
  std::sort(order_.begin(), order_.end(), [](Person a, Person b) { return PersonKeySortsBefore(a->Key(), b->Key()); });
  byKey_.Clear();
}

}  // namespace ovr::evaluation
