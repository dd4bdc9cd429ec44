/*
 * Registers a component whose methods can be called by name to hand out weapons and companion
 * equipment. The methods look their rows up in the game's tables and write the grants to the
 * player's profile. Granting fragments then quits the game, while granting weapons lets it go on.
 */
#include "game/devtools/ab_test_select.h"

#include "engine/system/application.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"

REGISTER_COMPONENT(ABTestSelect);

void ABTestSelect::Describe(Type<ABTestSelect>& type) {
  type.Field("keep", &ABTestSelect::keep)
      .Method("GetAllWeapon", &ABTestSelect::GetAllWeapon)
      .Method("UnLockMate", &ABTestSelect::UnLockMate);
}

void ABTestSelect::Start() {
  if (!keep) Destroy(this);
}

void ABTestSelect::GetAllWeapon() {
  for (const pellam::WeaponDefine& weapon : Tables().Weapon) {
    if (weapon.isCommon > 0) Profile().SetWeaponOwn(weapon.id);
  }
}

void ABTestSelect::UnLockMate(int mateId) {
  Log::Info(std::to_string(mateId));
  std::vector<int> equipments;
  // -1 gathers the equipment of all mates into one list, so that both cases share the loop below.
  if (mateId == -1) {
    for (const pellam::GameMateDefine& mate : Tables().GameMate) {
      equipments.insert(equipments.end(), mate.equipments.begin(), mate.equipments.end());
    }
  } else if (const auto mate = Tables().GetGameMateByID(mateId)) {
    equipments = mate->equipments;
  }
  // Returning here keeps the game running when there is nothing to grant.
  if (equipments.empty()) return;
  for (const int id : equipments) {
    // An equipment without its row is skipped; the others are still granted.
    const auto equipment = Tables().GetMateEquipmentByID(id);
    if (!equipment) continue;
    Profile().AddEquipmentFragments(id, equipment->maxFragmentCount);
  }
  Application::Quit();
}

void ABTestSelect::UnLockEquip(int equipId, int count) {
  // The row is only checked for existence; `count` is passed on as given and is not limited to the
  // row's maximum.
  if (!Tables().MateEquipment.Find(equipId)) return;
  Profile().AddEquipmentFragments(equipId, count);
  Application::Quit();
}
