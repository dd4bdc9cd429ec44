#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace table_compiler {

struct CsvRow {
  int line = 0;  // Where it begins, from 1.
  std::vector<std::string> cells;
};

// A quote that is out of place or never closed.
struct CsvError : std::runtime_error {
  CsvError(int line, size_t column)
      : std::runtime_error("a quote is out of place or never closed"), line(line), column(column) {}

  int line;
  size_t column;
};

// Skips blank lines, lines that begin with "#", and the spaces around a cell.
std::vector<CsvRow> ParseCsv(std::string_view text);

}  // namespace table_compiler
