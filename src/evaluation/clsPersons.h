// The persons of an evaluation: files every dictation record under its author or typist,
// classifies it (written, finished, priority), adds up length and size with the grand totals,
// registers listed persons without dictations, and sorts the persons by key.
#pragma once

#include "evaluation/clsPerson.h"
#include "evaluation/person_index.h"
#include "evaluation/person_key.h"
#include "logs/clsLogFile.h"
#include "logs/dictation_enums.h"
#include "platform/ordered_collection.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace ovr::evaluation {

class clsPersons {
 public:
  // A person of the collection. It stays where it is, also through Remove and Sort, until
  // RemoveAll or the end of the collection.
  using Person = clsPerson*;

  // Counts the record under its person (the author by etByAuthor, the typist by etByTypist,
  // one unnamed person by any other type), or with `bAddEmptyPerson` only registers the
  // person. No person for a blank name to register, or when counting fails (a counter beyond
  // 32 bits: shown as "ERROR").
  Person Add(logs::enumEvaluationType eEvaluationType, const logs::clsLogFile& cLogFile, bool bAddEmptyPerson);

  std::int32_t Count() const { return static_cast<std::int32_t>(order_.size()); }
  // By position (from 1) or by key (without regard to case).
  bool Exists(const platform::CollectionKey& vKey) const { return Item(vKey) != nullptr; }
  Person Item(const platform::CollectionKey& vKey) const;
  const std::vector<Person>& NewEnum() const { return order_; }
  auto begin() const { return NewEnum().begin(); }
  auto end() const { return NewEnum().end(); }

  // Takes one person out, its counters out of the grand counters (length and size stay).
  void Remove(const platform::CollectionKey& vKey);
  // Starts a new empty collection and resets the grand counters (length and size stay).
  void RemoveAll();
  // Orders the persons by key; afterwards they are addressed by position only.
  void Sort();

  std::int32_t DictationsCountTotal() const { return countTotal_; }
  std::int32_t DictationsCountWritten() const { return totals_.written; }
  void setDictationsCountWritten(std::int32_t value) { totals_.written = value; }
  std::int32_t DictationsCountFinished() const { return totals_.finished; }
  std::int32_t DictationsCountUnFinished() const { return totals_.unfinished; }
  std::int32_t DictationsCountPNormal() const { return totals_.normal; }
  std::int32_t DictationsCountPHigh() const { return totals_.high; }
  std::int32_t DictationsCountPDeadline() const { return totals_.deadline; }
  std::int32_t DictationsCountPUrgentMessage() const { return totals_.urgent; }
  std::int32_t DictationsCountPBlocked() const { return totals_.blocked; }
  void setDictationsCountPBlocked(std::int32_t value) { totals_.blocked = value; }
  std::int32_t DictationsTotalLength_Hours() const { return totals_.hours; }
  std::int32_t DictationsTotalLength_Minutes() const { return totals_.minutes; }
  std::int32_t DictationsTotalLength_Seconds() const { return totals_.seconds; }
  double DictationsTotalSizeMB() const { return static_cast<double>(totals_.sizeBytes) / kBytesPerMB; }
  std::int64_t DictationsTotalSizeBytes() const { return totals_.sizeBytes; }
  // Every grand counter at once, as a person's are.
  const Tally& Counted() const { return totals_; }

 private:
  void CountRecord(const logs::clsLogFile& record, clsPerson& person);

  std::deque<clsPerson> store_;  // every person since RemoveAll, at a fixed place
  std::vector<Person> order_;     // the persons of the collection in order
  PersonIndex byKey_;             // the persons that can be addressed by key
  std::int32_t countTotal_ = 0;
  Tally totals_;  // every person's dictations; length and size stay through Remove and RemoveAll
};

}  // namespace ovr::evaluation
