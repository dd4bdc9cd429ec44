#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/data/tables/table_data.h"

// The one description of the tables, shared by the game's reader and the table compiler.
namespace pellam {

// One field of one record.
using Cell = std::variant<int*, float*, std::string*, std::vector<int>*, std::vector<float>*,
                          std::vector<std::string>*>;

struct ColumnSchema {
  std::string_view name;
  Cell (*cellOf)(void* record);
};

struct TableSchema {
  std::string_view name;
  std::vector<ColumnSchema> columns;
  AnyTable& (*tableOf)(TableData& tables);
};

// In the order of their numbers in the file.
std::span<const TableSchema> TableSchemas();
// Null for an unknown name.
const TableSchema* FindTableSchema(std::string_view name);

}  // namespace pellam
