#pragma once

#include <string_view>

namespace pellam {
struct WeaponDefine;
}

// Buys a weapon that is in the shop for its price in dollars, as both backpacks do. A weapon not in
// stock (owned, or not yet offered) is never charged again, and too few dollars show the tip.
// Answers whether it was bought; `cause` goes into the ledger.
bool BuyInStockForDollars(const pellam::WeaponDefine& row, std::string_view cause);
