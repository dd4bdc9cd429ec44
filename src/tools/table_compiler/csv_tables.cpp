/*
 * Finds CSV files, picks a table for each by its path, and parses their cells into the fields of
 * that table's records. AddFolder leads to AddFile, then to AddText, where a FileReader first
 * matches the header to the schema and then reads the rows. The tables and the fault list are
 * shared by all files, so a key repeated in another file is found too. Faults are gathered as
 * text, and reading goes on with the next row or file.
 */
#include "tools/table_compiler/csv_tables.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/strings.h"
#include "tools/table_compiler/csv_rows.h"

using namespace engine;
using pellam::ColumnSchema;
using pellam::TableError;
using pellam::TableSchema;

namespace table_compiler {

namespace {

namespace fs = std::filesystem;

constexpr char kListSeparator = ';';

// Unwraps a parsed number or throws the fault, which ReadRow catches to add the file, line and
// column.
template <class T>
T Expect(std::optional<T> number, std::string_view text, std::string_view kind) {
  if (!number) throw TableError(Format("\"{0}\" is not {1}", text, kind));
  return *number;
}

void Parse(std::string_view text, int& value) {
  value = Expect(ParseInt(text), text, "a whole number");
}

void Parse(std::string_view text, float& value) {
  value = Expect(ParseFloat(text), text, "a number");
}

// Text that changes when decoded and encoded again was not valid UTF-8.
void Parse(std::string_view text, std::string& value) {
  if (EncodeUtf8(DecodeUtf8(text)) != text) throw TableError("the text is not UTF-8");
  value = text;
}

// Splits "1; 2" at the semicolon and parses each trimmed item with the overload for T, straight
// into the new element.
template <class T>
void Parse(std::string_view text, std::vector<T>& list) {
  for (const std::string& item : Split(text, kListSeparator))
    Parse(Trim(item), list.emplace_back());
}

// Reads the rows of one file, whose first row names its columns.
class FileReader {
 public:
  FileReader(const TableSchema& schema, const std::string& file, std::vector<std::string>& faults)
      : schema_(schema), file_(file), faults_(faults) {}

  // Fills columns_ in the order of the file. A faulty name adds no entry, which would shift the
  // columns after it, so rows may be read only when this returns true.
  bool ReadHeader(const CsvRow& header) {
    // The list may already hold faults of other files, so only its growth counts here.
    const size_t earlierFaults = faults_.size();
    for (const std::string& name : header.cells) {
      const auto column = std::ranges::find(schema_.columns, name, &ColumnSchema::name);
      if (column == schema_.columns.end()) {
        Report(header, name, Format("{0} has no such column", schema_.name));
      } else if (Has(*column)) {
        Report(header, name, "it is there twice");
      } else {
        columns_.push_back(&*column);
      }
    }
    if (!Has(key())) Report(header, key().name, "the key column is missing");
    return faults_.size() == earlierFaults;
  }

  // A row may have fewer cells than there are columns. Fields with an empty or absent cell keep
  // what Append gave them, except that the key must be written.
  void ReadRow(const CsvRow& row, pellam::AnyTable& table) {
    if (row.cells.size() > columns_.size()) {
      return Report(row, ToString(columns_.size() + 1),
                    "there are more cells than columns (a text with commas needs quotes)");
    }
    void* record = table.Append();
    bool hasKey = false;
    for (size_t index = 0; index < row.cells.size(); ++index) {
      if (row.cells[index].empty()) continue;
      const ColumnSchema& column = *columns_[index];
      // Columns are told apart by address, as columns_ points into the schema's own list.
      hasKey |= &column == &key();
      try {
        std::visit([&](auto* field) { Parse(row.cells[index], *field); }, column.cellOf(record));
      } catch (const TableError& error) {
        return Report(row, column.name, error.what());
      }
    }
    if (!hasKey) return Report(row, key().name, "the key is missing");
    if (!table.IndexLast()) {
      // The key, which is the schema's first column, must be an int field, or std::get throws.
      const int id = *std::get<int*>(key().cellOf(record));
      Report(row, key().name, Format("{0} already has a row {1}", schema_.name, id));
    }
  }

 private:
  const ColumnSchema& key() const { return schema_.columns.front(); }
  bool Has(const ColumnSchema& column) const { return std::ranges::count(columns_, &column) > 0; }

  void Report(const CsvRow& row, std::string_view column, std::string_view fault) {
    faults_.push_back(Format("{0}:{1}: column {2}: {3}", file_, row.line, column, fault));
  }

  const TableSchema& schema_;
  const std::string& file_;
  std::vector<std::string>& faults_;
  std::vector<const ColumnSchema*> columns_;
};

// The CSV files in a folder and below it, by name, the shallower first.
std::vector<fs::path> CsvFilesIn(const fs::path& folder) {
  std::set<std::pair<int, fs::path>> sorted;
  if (fs::is_directory(folder)) {
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
      if (entry->path().extension() == ".csv") sorted.emplace(entry.depth(), entry->path());
    }
  }
  std::vector<fs::path> files;
  for (const auto& [depth, file] : sorted) files.push_back(file);
  return files;
}

}  // namespace

void CsvTables::AddFolder(const fs::path& folder) {
  for (const fs::path& file : CsvFilesIn(folder)) {
    // The first part of the relative path names the table: both Shop.csv and Shop/extra/a.csv give
    // Shop.
    const std::string table = file.lexically_relative(folder).begin()->stem();
    if (const TableSchema* schema = pellam::FindTableSchema(table)) {
      AddFile(*schema, file);
    } else {
      faults.push_back(Format("{0}: there is no table named {1}", file, table));
    }
  }
}

void CsvTables::AddFile(const TableSchema& schema, const fs::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) return faults.push_back(Format("{0}: cannot be read", file));
  std::ostringstream text;
  text << stream.rdbuf();
  AddText(schema, text.view(), file);
}

void CsvTables::AddText(const TableSchema& schema, std::string_view text, const std::string& file) {
  std::vector<CsvRow> rows;
  try {
    // ParseCsv returns all rows or throws, so a misplaced quote keeps the whole file out of the
    // tables.
    rows = ParseCsv(text);
  } catch (const CsvError& error) {
    return faults.push_back(
        Format("{0}:{1}: column {2}: {3}", file, error.line, error.column, error.what()));
  }
  FileReader reader(schema, file, faults);
  // An empty text is no fault and adds nothing.
  if (rows.empty() || !reader.ReadHeader(rows.front())) return;
  for (const CsvRow& row : std::span(rows).subspan(1)) reader.ReadRow(row, schema.tableOf(tables));
}

}  // namespace table_compiler
