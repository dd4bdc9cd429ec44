#pragma once

#include "engine/prelude.h"
#include "game/data/tables/table_data.h"

// A weapon's stock of bullets, which refills by itself outside the dungeon.
namespace BulletReserve {

int DungeonStock(int weaponID);

float SecondsPerBullet(const pellam::WeaponDefine& weapon);
// Adds the free bullets that are due, and answers the stock.
int Restore(const pellam::WeaponDefine& weapon);
// The time to the next free bullet, as "00:25".
std::string WaitText(const pellam::WeaponDefine& weapon);
// The dollars that fill the stock.
int RefillPrice(const pellam::WeaponDefine& weapon, int stock);

}  // namespace BulletReserve
