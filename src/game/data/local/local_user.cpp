#include "game/data/local/local_user.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/system/json.h"
#include "game/app/global.h"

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
  std::optional<LocalUserData> data =
      ioMgr.ReadFromLocalFileSystem<LocalUserData>(DataObject::AES_ENCRYPT);
  if (!data) return data;
  // A level beyond the campaign's ends would leave no level to enter. The file is mended at once:
  // nothing else saves it until a higher level is won, and above the last there is none.
  int& level = data->user.level;
  const int kept = std::clamp(level, 0, Global::MaxLevel);
  if (kept != level) {
    engine::Log::Error("{0} holds level {1}, which no campaign has; level {2} is used",
                       data->localFileName(), level, kept);
    level = kept;
    save(*data);
  }
  return data;
}

void LocalUserManager::save(const LocalUserData& data) const {
  ioMgr.WriteToLocalFileSystem(data, DataObject::AES_ENCRYPT);
}
