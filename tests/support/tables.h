#pragma once

#include "game/data/tables/data_manager.h"

// The game's tables, for a test to put its own rows in: `TestTables().Weapon.Put({.id = 1})`.
inline pellam::TableData& TestTables() {
  auto& tables = DataManager::Instance().csvData;
  if (!tables) tables = std::make_unique<pellam::TableData>();
  return *tables;
}
