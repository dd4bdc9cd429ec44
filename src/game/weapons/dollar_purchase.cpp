/*
 * Charges the price and hands the weapon over only after both refusals have been passed, so a
 * false answer leaves dollars and ownership as they were.
 */
#include "game/weapons/dollar_purchase.h"

#include "game/app/global.h"
#include "game/data/profile/player.h"
#include "game/data/tables/records/progression_records.h"
#include "game/lobby/purchase_tip.h"

bool BuyInStockForDollars(const pellam::WeaponDefine& row, std::string_view cause) {
  using pellam::WeaponState;
  // A weapon with no stored state counts as Inactive and is refused.
  if (Profile().weapons().ValueOr(row.id, WeaponState::Inactive) != WeaponState::InStock) {
    return false;
  }
  if (Profile().dollars() < row.price) {
    Global::TipOfNoEnoughCoin()->OnCoinInsufficient(row.currentcyType);
    return false;
  }
  Profile().SetDollars(Profile().dollars() - row.price, cause);
  Profile().SetWeaponOwn(row.id);
  return true;
}
