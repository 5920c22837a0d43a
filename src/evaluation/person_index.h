// The persons of a collection by key, in an open-addressing table of pointers: a few bytes a
// person, no copy of the key. A person's key must not change while it is in the index.
#pragma once

#include "evaluation/clsPerson.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace ovr::evaluation {

class PersonIndex {
 public:
  // The person with exactly this key; null when there is none.
  clsPerson* Find(std::string_view key) const;
  // False (nothing added) when a person with the same key is there.
  bool Insert(clsPerson* person);
  void Erase(const clsPerson* person);
  void Clear();

 private:
  std::size_t SlotOf(std::string_view key) const;
  void Grow();

  std::vector<clsPerson*> slots_;  // empty slots are null; the size is a power of two
  std::size_t count_ = 0;
};

}  // namespace ovr::evaluation
