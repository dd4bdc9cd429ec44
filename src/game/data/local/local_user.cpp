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

LocalUserData LocalUserManager::load() const {
  return ioMgr.ReadFromLocalFileSystem<LocalUserData>(DataObject::AES_ENCRYPT)
      .value_or(LocalUserData());
}

void LocalUserManager::SetPending(const LocalUserData& data) {
  const std::lock_guard lock(pendingLock);
  pending = std::make_shared<const LocalUserData>(data);
}

bool LocalUserManager::HasPending() const {
  const std::lock_guard lock(pendingLock);
  return pending != nullptr;
}

void LocalUserManager::save() {
  const std::lock_guard oneWriter(writing);
  std::unique_lock lock(pendingLock);
  const auto record = pending;
  lock.unlock();
  if (!record || !ioMgr.WriteToLocalFileSystem(*record, DataObject::AES_ENCRYPT)) return;

  lock.lock();
  // A newer record may have come in meanwhile.
  if (pending == record) pending.reset();
}
