// The persons of a collection by key.
#include "evaluation/person_index.h"

#include <functional>

namespace ovr::evaluation {

std::size_t PersonIndex::SlotOf(std::string_view key) const {
  return std::hash<std::string_view>{}(key) & (slots_.size() - 1);
}

clsPerson* PersonIndex::Find(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & (slots_.size() - 1)) {
    clsPerson* person = slots_[slot];
    if (person == nullptr || person->Key() == key) return person;
  }
}

bool PersonIndex::Insert(clsPerson* person) {
  // At most three quarters full, so that every probe ends at an empty slot soon.
  if ((count_ + 1) * 4 > slots_.size() * 3) Grow();
  std::size_t slot = SlotOf(person->Key());
  for (; slots_[slot] != nullptr; slot = (slot + 1) & (slots_.size() - 1)) {
    if (slots_[slot]->Key() == person->Key()) return false;
  }
  slots_[slot] = person;
  ++count_;
  return true;
}

void PersonIndex::Erase(const clsPerson* person) {
  if (slots_.empty()) return;
  const std::size_t mask = slots_.size() - 1;
  std::size_t hole = SlotOf(person->Key());
  while (slots_[hole] != person) {
    if (slots_[hole] == nullptr) return;
    hole = (hole + 1) & mask;
  }
  slots_[hole] = nullptr;
  --count_;
  // Moves back every later entry of the run whose probe would otherwise stop at the hole.
  for (std::size_t next = (hole + 1) & mask; slots_[next] != nullptr; next = (next + 1) & mask) {
    const std::size_t home = SlotOf(slots_[next]->Key());
    const bool homeAfterHole = ((home - hole) & mask) <= ((next - hole) & mask) && home != hole;
    if (homeAfterHole) continue;
    slots_[hole] = slots_[next];
    slots_[next] = nullptr;
    hole = next;
  }
}

void PersonIndex::Clear() {
  std::vector<clsPerson*>().swap(slots_);
  count_ = 0;
}

void PersonIndex::Grow() {
  std::vector<clsPerson*> old(slots_.empty() ? 16 : slots_.size() * 2, nullptr);
  old.swap(slots_);
  count_ = 0;
  for (clsPerson* person : old) {
    if (person != nullptr) Insert(person);
  }
}

}  // namespace ovr::evaluation
