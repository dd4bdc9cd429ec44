/*
 * Owns the buffs on one target and drives them through their life. AddBuff turns a level item into
 * BuffData, CreateBuff picks the class for its type, and the new buff starts once it is in
 * mBuffList. Update then ticks each buff and removes those no longer alive. Init must set the
 * target first, since without one nothing is added or updated.
 */
#include "game/creatures/buffs/buff_manager.h"

#include "game/creatures/buffs/buffs.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/object/target_object.h"

REGISTER_COMPONENT(BuffManager);

BuffManager::BuffManager() = default;
BuffManager::~BuffManager() = default;

std::optional<BuffManager::BuffData> BuffManager::ParseToBuffData(int levelItemID) {
  const auto item = Tables().GetLevelItemByID(levelItemID);
  if (!item) {
    Log::Error("BuffManager AddBuff buffID is not exist :{0}", levelItemID);
    return std::nullopt;
  }
  // A level item gives a poison that may stack, whatever the item is. firstDamage keeps its 0, so
  // nothing is dealt at the start.
  return BuffData{.buffID = levelItemID,
                  .buffType = BuffType::Poison,
                  .during = item->during,
                  .damageCount = item->damageCount,
                  .damageInterval = item->damageInterval,
                  .damageValue = item->damageValue,
                  .damagePercent = item->damagePercent,
                  .effectName = item->effectName,
                  .effectAttach = item->effectAttach,
                  .soundName = item->soundName,
                  .isOverlay = true};
}

bool BuffManager::AddBuff(int buffID, int playerAttack) {
  const std::optional<BuffData> data = ParseToBuffData(buffID);
  return data && AddBuff(*data, playerAttack);
}

bool BuffManager::AddBuff(const BuffData& data, int playerAttack) {
  // Only a buff that may not stack is refused for its type, so the same level item can be added
  // again while it still runs.
  if (!mMonster || (!data.isOverlay && HasBuffByType(data.buffType))) return false;
  Owned<BaseBuff> buff = CreateBuff(data, playerAttack);
  if (!buff) {
    Log::Error("BuffManager AddBuff create budd is null :{0}", data.buffID);
    return false;
  }
  mBuffList.emplace_back(std::move(buff))->OnStart();
  return true;
}

Owned<BaseBuff> BuffManager::CreateBuff(const BuffData& data, int playerAttack) {
  // Taken before the type is known, so an unknown type uses up a serial too.
  const int serial = ++mBuffSrl;
  switch (data.buffType) {
    case BuffType::MoveSpeed:
      return MakeOwned<MoveSpeedBuff>(serial, data, mMonster);
    case BuffType::BaseAttack:
      return MakeOwned<AttackBuff>(serial, data, mMonster);
    case BuffType::Dodge:
      return MakeOwned<DodgeBuff>(serial, data, mMonster);
    case BuffType::Cure:
      return MakeOwned<CureBuff>(serial, data, mMonster);
    case BuffType::Poison:
    case BuffType::Fire:
      return MakeOwned<DotBuff>(serial, data, mMonster, playerAttack);
    case BuffType::Ice:
      return MakeOwned<IceBuff>(serial, data, mMonster, playerAttack);
  }
  Log::Error("BuffManager AddBuff has unknown bufftype");
  return {};
}

void BuffManager::Update() {
  if (mBuffList.empty() || !mMonster) return;
  // Walks a copy of the references, because RemoveBuff erases from mBuffList during the loop. The
  // second null check covers a buff that is destroyed in its own OnUpdate.
  for (const Ref<BaseBuff>& buff : std::vector<Ref<BaseBuff>>(mBuffList.begin(), mBuffList.end())) {
    if (buff) buff->OnUpdate();
    if (buff && !buff->IsAlive()) RemoveBuff(buff);
  }
}

void BuffManager::RemoveBuff(const Ref<BaseBuff>& buff) {
  if (!buff) return;
  // Must come before the erase, which destroys the buff and with it the amount it has to take
  // back.
  buff->OnStop();
  std::erase_if(mBuffList, [&](const Owned<BaseBuff>& each) { return each.ref() == buff; });
}

void BuffManager::DestroyAll() {
  for (const Owned<BaseBuff>& buff : mBuffList) buff->OnDestroy();
  mBuffList.clear();
  mBuffSrl = 0;
}

bool BuffManager::HasBuffByType(BuffType type) const {
  return std::ranges::any_of(mBuffList,
                             [&](const auto& buff) { return buff->mBuffData.buffType == type; });
}

bool BuffManager::IsAllowMove() const {
  // True for an empty list, so a target without buffs may move.
  return std::ranges::all_of(mBuffList, [](const auto& buff) { return buff->AllowMove(); });
}

bool BuffManager::IsInvincible() const {
  return std::ranges::any_of(mBuffList, [](const auto& buff) { return buff->Invincible(); });
}
