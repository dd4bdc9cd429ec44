/*
 * Turns CSV text into rows by handing libcsv one line at a time. OnCell adds each finished cell to
 * the current row, and OnRowEnd moves that row into the list. ParseCsv tracks open quotes itself,
 * to know which lines begin a row.
 */
#include "tools/table_compiler/csv_rows.h"

#include <csv.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/strings.h"

namespace table_compiler {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Gathered {
  std::vector<CsvRow> rows;
  CsvRow current;
};

void OnCell(void* text, size_t size, void* gathered) {
  static_cast<Gathered*>(gathered)->current.cells.emplace_back(
      std::string_view(static_cast<const char*>(text), size));
}

void OnRowEnd(int, void* gathered) {
  auto& [rows, current] = *static_cast<Gathered*>(gathered);
  rows.push_back(std::exchange(current, {}));
}

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  csv_parser parser;
  csv_init(&parser, CSV_STRICT);
  const std::unique_ptr<csv_parser, decltype(&csv_free)> cleanUp(&parser, csv_free);

  // Fed line by line, so that each row knows its place. A quoted cell may span lines.
  Gathered gathered;
  CsvRow& row = gathered.current;
  bool inQuotes = false;
  int number = 0;
  for (std::string& line : engine::Split(text, '\n')) {
    ++number;
    if (!inQuotes && line.starts_with('#')) continue;
    if (!inQuotes) row.line = number;
    // An odd count of quotes opens or closes a cell: 1,"a opens one and b" on the next line closes
    // it. A doubled quote inside a cell leaves the state as it was.
    inQuotes ^= std::ranges::count(line, '"') % 2 == 1;
    line += '\n';
    if (csv_parse(&parser, line.data(), line.size(), OnCell, OnRowEnd, &gathered) != line.size()) {
      throw CsvError(row.line, row.cells.size() + 1);
    }
  }
  // To the parser an open quote is only unfinished input, so the end of the text needs its own
  // check.
  if (inQuotes) throw CsvError(row.line, row.cells.size() + 1);
  return std::move(gathered.rows);
}

}  // namespace table_compiler
