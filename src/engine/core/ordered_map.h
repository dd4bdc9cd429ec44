/*
 * Keeps the entries in a list, in the order they were added, and a sorted index from each key to
 * its place in that list. Lookups go through the index and walks through the list. Adding and
 * erasing must change both, or the index would point at entries that are gone. List nodes do not
 * move, which is why the stored iterators stay good.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A map that is walked in the order its keys were first added. It is used like std::map, and as
// there, a reference to an entry stays valid until that entry is erased.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  // Of a repeated key the first entry stays: {a, 1}, {a, 2} keeps 1.
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) emplace(key, value);
  }
  // Adds the entries one by one to build a new index; a copied index would still point into the
  // other map's list.
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) emplace(key, value);
  }
  // Moving a list keeps iterators to its elements valid, so the moved index fits the moved list.
  OrderedMap(OrderedMap&&) noexcept = default;
  // Taken by value, so this serves copying and moving alike, and assigning a map to itself does no
  // harm. Swapped lists keep their element iterators, so each index goes along with its list.
  OrderedMap& operator=(OrderedMap other) noexcept {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }
  ~OrderedMap() = default;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(const Key& key) const { return index_.contains(key); }

  iterator find(const Key& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? end() : found->second;
  }
  const_iterator find(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? end() : const_iterator(found->second);
  }

  // Throws std::out_of_range for a missing key.
  Value& at(const Key& key) { return index_.at(key)->second; }
  const Value& at(const Key& key) const { return index_.at(key)->second; }
  // A missing key is added at the end with a Value built from no arguments.
  Value& operator[](const Key& key) { return emplace(key).first->second; }

  // Null for a missing key.
  Value* Find(const Key& key) {
    const auto found = find(key);
    return found == end() ? nullptr : &found->second;
  }
  const Value* Find(const Key& key) const {
    const auto found = find(key);
    return found == end() ? nullptr : &found->second;
  }
  // Answers a copy, and adds nothing for a missing key.
  Value ValueOr(const Key& key, Value fallback = {}) const {
    const Value* found = Find(key);
    return found ? *found : std::move(fallback);
  }

  // Leaves an existing entry as it is, and says whether it added one.
  template <class... Args>
  std::pair<iterator, bool> emplace(const Key& key, Args&&... args) {
    // Looks first, so the arguments are neither used nor moved from when the key is there.
    if (const auto found = find(key); found != end()) return {found, false};
    const auto added = entries_.emplace(end(), key, Value(std::forward<Args>(args)...));
    index_.emplace(key, added);
    return {added, true};
  }
  // A known key keeps its place in the order; only its value changes.
  void insert_or_assign(const Key& key, Value value) {
    if (Value* found = Find(key)) {
      *found = std::move(value);
    } else {
      emplace(key, std::move(value));
    }
  }

  iterator erase(const_iterator position) {
    // The index goes first, because the key is read from the list entry that the next line frees.
    index_.erase(position->first);
    return entries_.erase(position);
  }
  bool erase(const Key& key) {
    const auto found = find(key);
    if (found == end()) return false;
    erase(found);
    return true;
  }
  void clear() {
    index_.clear();
    entries_.clear();
  }

  // Copies, which are safe to walk while the map changes.
  std::vector<Key> keys() const {
    std::vector<Key> result;
    for (const auto& entry : entries_) result.push_back(entry.first);
    return result;
  }
  std::vector<Value> values() const {
    std::vector<Value> result;
    for (const auto& entry : entries_) result.push_back(entry.second);
    return result;
  }

  // Order counts: a map filled with a, then b differs from one filled with b, then a.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::list<value_type> entries_;
  // Points into entries_ of this same map.
  std::map<Key, iterator> index_;
};

}  // namespace engine
