#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/campaign/description.h"

namespace campaign {

// The text of a cell in a table's source.
std::string Cell(const std::string& text);
std::string Cell(int number);
std::string Cell(float number);
std::string Cell(Vec3 point);
std::string Cell(const DataNode& node);

template <class Item>
std::string Cell(const std::vector<Item>& items, std::string_view separator = ";") {
  std::string text;
  for (const Item& item : items) text += (text.empty() ? "" : std::string(separator)) + Cell(item);
  return text;
}

// One row, by column name. The table compiler checks the names and the cells.
class Record {
 public:
  template <class Value>
  Record& Set(const std::string& column, const Value& value) {
    cells[column] = Cell(value);
    return *this;
  }
  Record& SetAll(const DataNode& columns);

  std::map<std::string, std::string> cells;
};

// The rows of one table.
class Sheet {
 public:
  // Finds the row, or starts it.
  Record& Add(int id) { return records[id].Set("ID", id); }
  const Record& at(int id) const { return records.at(id); }
  void Write(const std::filesystem::path& file) const;

 private:
  std::map<int, Record> records;
};

}  // namespace campaign
