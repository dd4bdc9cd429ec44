#pragma once

#include <string_view>

#include "game/app/global.h"

namespace pellam {
struct WeaponDefine;
}

// Pays `price` for a weapon from the balance of `currency` (dollars, or diamonds) and makes the
// weapon the player's. With too little, the not-enough tip names the weapon's own currency and
// nothing changes. Answers whether it was bought; `cause` goes into the dollar ledger.
bool PayForWeapon(const pellam::WeaponDefine& row, Global::CurrencyType currency, int price,
                  std::string_view cause);

// Buys a weapon that is in the shop for its price in dollars, as both backpacks do. A weapon not in
// stock (owned, or not yet offered) is never charged again.
bool BuyInStockForDollars(const pellam::WeaponDefine& row, std::string_view cause);
