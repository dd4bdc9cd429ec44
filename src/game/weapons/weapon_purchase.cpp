/*
 * Charges a weapon's price to the player's dollars or diamonds and then marks the weapon owned,
 * with a stock check in front for the sales in dollars.
 */
#include "game/weapons/weapon_purchase.h"

#include "game/data/profile/player.h"
#include "game/data/tables/records/progression_records.h"
#include "game/lobby/purchase_tip.h"

bool PayForWeapon(const pellam::WeaponDefine& row, Global::CurrencyType currency, int price,
                  std::string_view cause) {
  const bool inDiamonds = currency == Global::CurrencyType::Diamond;
  const int balance = inDiamonds ? Profile().diamonds() : Profile().dollars();
  // A balance equal to the price is enough: 500 buys a weapon for 500 and leaves 0.
  if (balance < price) {
    Global::TipOfNoEnoughCoin()->OnCoinInsufficient(row.currentcyType);
    return false;
  }
  if (inDiamonds) {
    Profile().SetDiamonds(balance - price);
  } else {
    Profile().SetDollars(balance - price, cause);
  }
  Profile().SetWeaponOwn(row.id);
  return true;
}

bool BuyInStockForDollars(const pellam::WeaponDefine& row, std::string_view cause) {
  using pellam::WeaponState;
  // A weapon without a saved state counts as Inactive and is refused.
  if (Profile().weapons().ValueOr(row.id, WeaponState::Inactive) != WeaponState::InStock) {
    return false;
  }
  return PayForWeapon(row, Global::CurrencyType::Dollar, row.price, cause);
}
