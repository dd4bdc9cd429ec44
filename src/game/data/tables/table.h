#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>

namespace pellam {

// A tables file or a table's source that cannot be used, or the use of a row that is not there.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowMissingRow(const std::type_info& record, int id);

// A row of a table, or none. `->` on none throws. Rows live as long as the game runs, so a Row may
// be stored.
template <class Record>
class Row {
 public:
  Row() = default;
  Row(std::nullptr_t) {}
  Row(const Record& record) : record_(&record) {}
  Row(Record&&) = delete;

  static Row Missing(int id) {
    Row row;
    row.missingId_ = id;
    return row;
  }

  explicit operator bool() const { return record_ != nullptr; }
  const Record& operator*() const { return *operator->(); }
  const Record* operator->() const {
    if (!record_) ThrowMissingRow(typeid(Record), missingId_);
    return record_;
  }
  bool operator==(const Row& other) const { return record_ == other.record_; }

 private:
  const Record* record_ = nullptr;
  int missingId_ = 0;
};

// A table of any kind of record, for the code that reads and writes them by their schema.
class AnyTable {
 public:
  virtual size_t size() const = 0;
  virtual void* RecordAt(size_t index) = 0;
  // Adds a record with its defaults. It cannot be found by id before IndexLast.
  virtual void* Append() = 0;
  // False if the last record's key is already taken.
  virtual bool IndexLast() = 0;

 protected:
  ~AnyTable() = default;
};

// The rows of one table, in file order and by id.
template <class Record>
class Table final : public AnyTable {
 public:
  using value_type = Record;

  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  size_t size() const override { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  // These throw std::out_of_range where there is no such row.
  const Record& at(size_t index) const { return rows_.at(index); }
  const Record& operator[](size_t index) const { return at(index); }
  const Record& front() const { return at(0); }
  const Record& back() const { return at(size() - 1); }

  Row<Record> Find(int id) const {
    const auto found = indexById_.find(id);
    return found == indexById_.end() ? Row<Record>::Missing(id) : rows_[found->second];
  }

  // Adds the row, or replaces the one with its id.
  void Put(const Record& record) {
    const auto [entry, added] = indexById_.emplace(KeyOf(record), rows_.size());
    (added ? rows_.emplace_back() : rows_[entry->second]) = record;
  }

 private:
  static int KeyOf(const Record& record) {
    if constexpr (requires { record.ID; }) {
      return record.ID;
    } else {
      return record.id;
    }
  }

  void* RecordAt(size_t index) override { return &rows_.at(index); }
  void* Append() override { return &rows_.emplace_back(); }
  bool IndexLast() override {
    return indexById_.emplace(KeyOf(rows_.back()), rows_.size() - 1).second;
  }

  std::deque<Record> rows_;
  std::unordered_map<int, size_t> indexById_;
};

}  // namespace pellam

using pellam::Row;
