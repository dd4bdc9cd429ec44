/*
 * Puts edited rows into the tables in memory and then writes them out as comma-separated text.
 * Each Modify method stores its rows, notes their ids in ChangedRows, and only then calls
 * WriteSource, which looks those ids up in the table again. The ids live as long as the process,
 * so a save writes the rows of the earlier ones too.
 */
#include "game/devtools/config_editor.h"

#include <map>
#include <set>

#include "engine/prelude.h"
#include "engine/system/files.h"
#include "engine/system/paths.h"
#include "game/data/tables/data_manager.h"
#include "game/data/tables/table_schema.h"

namespace devtools {
namespace {

constexpr char kListSeparator = ';';

// The ids of the rows of each table that this run has changed.
std::set<int>& ChangedRows(std::string_view table) {
  // A set keeps each id once and in ascending order, so a row edited twice is written once, with
  // its latest values.
  static std::map<std::string, std::set<int>, std::less<>> changed;
  return changed[std::string(table)];
}

template <class Value>
std::string ListText(const std::vector<Value>& values) {
  std::vector<std::string> cells;
  for (const Value& value : values) cells.push_back(Format("{0}", value));
  return Join(cells, std::string(1, kListSeparator));
}

std::string CellOf(const pellam::Cell& cell) {
  return std::visit(
      [](auto* value) -> std::string {
        using Value = std::remove_pointer_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::string>) {
          return ConfigEditor::CellText(*value);
        } else if constexpr (std::is_arithmetic_v<Value>) {
          return Format("{0}", *value);
        } else {
          // The joined list is quoted as a whole: the texts a,b and c become the single cell
          // "a,b;c", quotes included.
          return ConfigEditor::CellText(ListText(*value));
        }
      },
      cell);
}

// Writes every changed row of the table, as the tables in memory now hold it.
template <class Record>
void WriteSource(std::string_view name, const pellam::Table<Record>& table) {
  const pellam::TableSchema* schema = pellam::FindTableSchema(name);
  if (!schema) return;
  std::vector<std::string> header;
  for (const pellam::ColumnSchema& column : schema->columns) {
    header.emplace_back(column.name);
  }
  std::string text = Join(header, ",") + "\n";
  for (const int id : ChangedRows(name)) {
    const auto row = table.Find(id);
    // An id that the table no longer holds is left out of the source.
    if (!row) continue;
    Record copy = *row;
    std::vector<std::string> cells;
    for (const pellam::ColumnSchema& column : schema->columns) {
      cells.push_back(CellOf(column.cellOf(&copy)));
    }
    text += Join(cells, ",") + "\n";
  }
  const std::filesystem::path path = ConfigEditor::SourceOf(name);
  // On failure the ids stay noted, so the next save of this table tries the same rows again.
  if (const FileResult written = Files::Write(path, text); !written) {
    Log::Error("the edited rows of {0} could not be written: {1}", name, written.error);
    return;
  }
  Log::Info("{0} rows of {1} written to {2}", ChangedRows(name).size(), name, path.string());
}

pellam::TableData& EditedTables() {
  auto& tables = DataManager::Instance().csvData;
  // Edits also work when no tables are loaded: a new set is made here, and the edited rows go into
  // it.
  if (!tables) tables = std::make_unique<pellam::TableData>();
  return *tables;
}

}  // namespace

std::filesystem::path ConfigEditor::SourceOf(std::string_view table) {
  return Paths::Persistent() / "Editor" / Format("{0}.csv", table);
}

std::string ConfigEditor::CellText(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  // Inner quotes are doubled before the outer ones are added: the text 5" board becomes "5""
  // board".
  return "\"" + Replace(text, "\"", "\"\"") + "\"";
}

void ConfigEditor::ModifyLevelData(const pellam::LevelDefine& row) {
  pellam::TableData& tables = EditedTables();
  tables.Level.Put(row);
  ChangedRows("Level").insert(row.ID);
  WriteSource("Level", tables.Level);
}

void ConfigEditor::ModifyTargetData2Excel(const std::vector<pellam::TargetDataDefine>& rows) {
  pellam::TableData& tables = EditedTables();
  for (const pellam::TargetDataDefine& row : rows) {
    tables.TargetData.Put(row);
    ChangedRows("TargetData").insert(row.ID);
  }
  WriteSource("TargetData", tables.TargetData);
}

}  // namespace devtools
