/*
 * Reads the table file, checks it, decodes it and keeps the result in the singleton's csvData,
 * which Tables() hands out. The awaited and the blocking load share Stream2Config, but only the
 * awaited one turns a TableError into a callback.
 */
#include "game/data/tables/data_manager.h"

#include "engine/core/log.h"
#include "engine/system/files.h"
#include "engine/system/web_request.h"
#include "game/app/device/device_info.h"
#include "game/data/install/copy_on_install.h"
#include "game/data/tables/table_file.h"

using pellam::TableData;
using pellam::table_file::kFileName;

std::filesystem::path DataManager::DefaultPath() {
  return DeviceInfo::PersistRootPath() / "ReadWritePath/Config/";
}

Task DataManager::GetTableData(Action<> completion, Action<> damaged) {
  const WebRequest request = WebRequest::Get(WebRequest::FileAddress(DefaultPath() / kFileName));
  co_await request;

  std::unique_ptr<TableData> tables;
  try {
    if (!request.response().ok()) throw pellam::TableError(request.response().error);
    tables = Stream2Config(request.response().body);
  } catch (const pellam::TableError& error) {
    Log::Error("Datamanager GetTableData:{0}", error.what());
  }
  // Null after a caught error and after a failed check alike; csvData then keeps what it held.
  if (!tables) {
    damaged();
    co_return;
  }
  // Stored before the callback runs, so that completion can already use Tables().
  csvData = std::move(tables);
  completion();
}

// A failed check stores null, and Tables() then answers with empty tables; a throw leaves csvData
// unchanged.
void DataManager::InitData() { csvData = LoadDataByFile(kFileName); }

std::unique_ptr<TableData> DataManager::Stream2Config(std::string_view bytes) {
  const auto body = pellam::table_file::CheckedBody(bytes);
  if (!body) {
    Log::Error("combine file crack! {0} is damaged", kFileName);
    return nullptr;
  }
  auto tables = std::make_unique<TableData>();
  pellam::table_file::Deserialize(*tables, *body);
  return tables;
}

std::unique_ptr<TableData> DataManager::LoadDataByFile(std::string_view fileName) {
  const FileContent file = Files::Read(DefaultPath() / fileName);
  if (!file) throw pellam::TableError(file.error);
  return Stream2Config(file.bytes);
}

const TableData& Tables() {
  static const TableData empty;
  const auto& loaded = DataManager::Instance().csvData;
  return loaded ? *loaded : empty;
}
