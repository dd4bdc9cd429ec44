#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/strings.h"
#include "game/data/save/PlayerInfo.pb.h"
#include "game/data/save/entries.h"

// The save's maps are lists of key-value entries (see PlayerInfo.proto). These make them read like
// maps that keep their order.
namespace pellam::data {

template <class Entry>
using Entries = google::protobuf::RepeatedPtrField<Entry>;

// Null for a missing key.
template <class List, class Key>
auto* FindEntry(List& entries, const Key& key) {
  const auto found = std::ranges::find_if(entries, [&](auto& entry) { return entry.key() == key; });
  return found == entries.end() ? nullptr : &*found;
}

// The value's default for a missing key.
template <class Entry, class Key>
decltype(auto) ValueOf(const Entries<Entry>& entries, const Key& key) {
  const Entry* entry = FindEntry(entries, key);
  return (entry ? *entry : Entry::default_instance()).value();
}

// A missing key is added at the end.
template <class Entry, class Key>
Entry& EntryFor(Entries<Entry>* entries, const Key& key) {
  if (Entry* entry = FindEntry(*entries, key)) return *entry;
  Entry& added = *entries->Add();
  added.set_key(key);
  return added;
}

template <class Entry, class Key, class Value>
void SetValue(Entries<Entry>* entries, const Key& key, const Value& value) {
  EntryFor(entries, key).set_value(value);
}

// Answers whether the key was there.
template <class Entry>
bool RemoveEntry(Entries<Entry>* entries, int key) {
  const auto found = std::ranges::find(*entries, key, &Entry::key);
  if (found == entries->end()) return false;
  entries->erase(found);
  return true;
}

// Counters stop at the ends of their range, whatever a save holds.
inline int Saturated(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}
inline int Sum(int a, int b) { return Saturated(int64_t{a} + b); }
inline int Product(int a, int b) { return Saturated(int64_t{a} * b); }

// One malformed character in a text would make the whole save unreadable.
inline std::string WellFormed(std::string_view text) {
  return engine::EncodeUtf8(engine::DecodeUtf8(text));
}

}  // namespace pellam::data
