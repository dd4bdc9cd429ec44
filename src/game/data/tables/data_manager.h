#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "game/app/singleton.h"
#include "game/data/tables/table_data.h"

// Loads the configuration tables once, at start-up, and keeps them for the run.
class DataManager : public Object, public Singleton<DataManager> {
 public:
  // The folder of the configuration files in use.
  static std::filesystem::path DefaultPath();

  // Runs `completion` only if the tables were loaded. Otherwise the reason is logged.
  // Runs `completion` once the tables are read, or `damaged` if the file is missing or damaged.
  Task GetTableData(Action<> completion, Action<> damaged);
  // The same without waiting. Errors pass to the caller.
  void InitData();

  // Null, with a logged error, for a file of another build or with a wrong digest. Other damage
  // throws pellam::TableError.
  static std::unique_ptr<pellam::TableData> Stream2Config(std::string_view bytes);
  static std::unique_ptr<pellam::TableData> LoadDataByFile(std::string_view fileName);

  // Null until a load has succeeded.
  std::unique_ptr<pellam::TableData> csvData;
};

// The loaded tables. Before the load every table is empty.
const pellam::TableData& Tables();
