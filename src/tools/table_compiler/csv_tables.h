#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/tables/table_schema.h"

namespace table_compiler {

// Gathers the rows of CSV files into tables. It goes on past faults, so that one build shows all.
class CsvTables {
 public:
  // Reads each <Table>.csv and then <Table>/*.csv, by name. A missing folder holds nothing.
  void AddFolder(const std::filesystem::path& folder);
  // `file` only names the text in faults.
  void AddText(const pellam::TableSchema& schema, std::string_view text, const std::string& file);

  pellam::TableData tables;
  // Each is "file:line: column Name: what is wrong".
  std::vector<std::string> faults;

 private:
  void AddFile(const pellam::TableSchema& schema, const std::filesystem::path& file);
};

}  // namespace table_compiler
