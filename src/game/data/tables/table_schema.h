#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/data/tables/table_data.h"

namespace engine {
struct FieldInfo;
}

// The tables as the records' Describe tables give them, shared by the game's reader and the table
// compiler.
namespace pellam {

// One field of one record.
using Cell = std::variant<int*, float*, std::string*, std::vector<int>*, std::vector<float>*,
                          std::vector<std::string>*>;

struct ColumnSchema {
  Cell cellOf(void* record) const;

  std::string_view name;
  const engine::FieldInfo* field;
  Cell (*makeCell)(void* address);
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
