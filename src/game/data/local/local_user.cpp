#include "game/data/local/local_user.h"

#include <stdexcept>

#include "engine/system/json.h"

using engine::Json;
using Orv::Data::DataObject;

std::string LocalUserData::ToJson() const {
  Json record = Json::Object();
  record.Set("user", engine::ToJsonValue(user));
  return record.Dump();
}

void LocalUserData::FromJson(std::string_view text) {
  const std::optional<Json> record = Json::Parse(text);
  if (!record || !record->isObject()) throw std::runtime_error("The record is not JSON");
  engine::ReadJsonValue((*record)["user"], user);
}

std::optional<LocalUserData> LocalUserManager::load() const {
  return ioMgr.ReadFromLocalFileSystem<LocalUserData>(DataObject::AES_ENCRYPT);
}

void LocalUserManager::save(const LocalUserData& data) const {
  ioMgr.WriteToLocalFileSystem(data, DataObject::AES_ENCRYPT);
}
