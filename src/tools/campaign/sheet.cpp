/*
 * Converts values to cell text and writes a table's rows as CSV. Rows may fill different columns:
 * Write gathers the union of their names for the header and leaves the gaps empty.
 */
#include "tools/campaign/sheet.h"

#include <fstream>
#include <set>

#include "engine/core/format.h"

namespace campaign {

std::string Cell(const std::string& text) { return text; }
std::string Cell(int number) { return std::to_string(number); }
std::string Cell(float number) { return engine::Format("{0}", number); }
std::string Cell(Vec3 point) { return Cell(std::vector{point.x, point.y, point.z}, ","); }

std::string Cell(const DataNode& node) {
  return node.isScalar() ? node.text() : Cell(node.items());
}

Record& Record::SetAll(const DataNode& columns) {
  for (const auto& [column, value] : columns.entries()) Set(column, value);
  return *this;
}

void Sheet::Write(const std::filesystem::path& file) const {
  std::set<std::string> used;
  for (const auto& [id, record] : records) {
    for (const auto& [column, cell] : record.cells) used.insert(column);
  }
  // Add stores the id as a cell as well, but it is written first from the map's key, so it must
  // not appear again.
  used.erase("ID");

  std::ofstream out(file);
  out << "# Written from content/campaign by the build.\nID";
  for (const std::string& column : used) out << ',' << column;
  for (const auto& [id, record] : records) {
    out << '\n' << id;
    for (const std::string& column : used) {
      const auto cell = record.cells.find(column);
      // Quotes keep the commas within a cell, such as those of a Vec3, from splitting it.
      out << ',' << (cell == record.cells.end() ? "" : '"' + cell->second + '"');
    }
  }
  // Flushes before the test below, so that a failed write is noticed as well as a file that did
  // not open.
  out << std::endl;
  if (!out) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace campaign
