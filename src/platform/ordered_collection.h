// An ordered collection of shared items, addressed by position (from 1) or by an optional
// text key compared without regard to case. Lookups of a missing key or position answer
// "none" or false, never a failure.
#pragma once

#include "platform/text.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

namespace ovr::platform {

// A key or a position, as the collections' lookups take them.
using CollectionKey = std::variant<std::int32_t, std::string>;

template <typename Element>
class OrderedCollection {
 public:
  using Pointer = std::shared_ptr<Element>;

  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }

  // Appends; false (nothing added) when the key is already taken.
  bool Add(Pointer item, std::optional<std::string> key = std::nullopt) {
    if (key) {
      const auto [where, added] = positions_.try_emplace(ToUpper(*key), items_.size());
      if (!added) return false;
      (void)where;
    }
    items_.push_back(std::move(item));
    return true;
  }

  Pointer Item(const CollectionKey& key) const {
    const auto index = IndexOf(key);
    return index ? items_[*index] : nullptr;
  }

  bool Exists(const CollectionKey& key) const { return IndexOf(key).has_value(); }

  void Remove(const CollectionKey& key) {
    const auto index = IndexOf(key);
    if (!index) return;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(*index));
    // The keyed items after the removed one move up a place; an item without key costs nothing.
    for (auto entry = positions_.begin(); entry != positions_.end();) {
      if (entry->second == *index) {
        entry = positions_.erase(entry);
        continue;
      }
      if (entry->second > *index) --entry->second;
      ++entry;
    }
  }

  void RemoveAll() {
    items_.clear();
    positions_.clear();
  }

  // The items in collection order, for range-for.
  const std::deque<Pointer>& Items() const { return items_; }

 private:
  std::optional<std::size_t> IndexOf(const CollectionKey& key) const {
    if (const auto* position = std::get_if<std::int32_t>(&key)) {
      if (*position < 1 || *position > Count()) return std::nullopt;
      return static_cast<std::size_t>(*position - 1);
    }
    const auto found = positions_.find(ToUpper(std::get<std::string>(key)));
    if (found == positions_.end()) return std::nullopt;
    return found->second;
  }

  // A deque grows without moving what it holds: a run that keeps a record per log file
  // never holds the old and the new copy of a grown list at once.
  std::deque<Pointer> items_;
  std::unordered_map<std::string, std::size_t> positions_;  // upper-cased key -> index
};

}  // namespace ovr::platform
