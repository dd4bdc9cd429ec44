#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/tables/records/level_records.h"
#include "game/data/tables/records/target_records.h"

namespace devtools {

// Stores the rows that the level editors change: into the tables held in memory, so that the run
// goes on with them, and into a table source of the game's own form in the developer's data
// folder, which holds every row changed in this run, ready to be merged into the content tables.
class ConfigEditor {
 public:
  static void ModifyLevelData(const pellam::LevelDefine& row);
  static void ModifyTargetData2Excel(const std::vector<pellam::TargetDataDefine>& rows);

  // Editor/<table>.csv in the data folder.
  static std::filesystem::path SourceOf(std::string_view table);
  // A cell as the table sources write it: lists joined by ";", texts quoted where they must be.
  static std::string CellText(const std::string& text);
};

}  // namespace devtools
