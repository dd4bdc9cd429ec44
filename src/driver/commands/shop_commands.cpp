// Prices for one run, so that a script can sell any weapon for any currency.

#include "driver/commands.h"
#include "game/app/global.h"
#include "game/data/tables/data_manager.h"

namespace driver {
namespace {

using CurrencyType = Global::CurrencyType;

constexpr std::pair<std::string_view, CurrencyType> kCurrencies[] = {
    {"coins", CurrencyType::Coin},
    {"dollars", CurrencyType::Dollar},
    {"diamonds", CurrencyType::Diamond},
    {"ads", CurrencyType::RewardAdView}};

// price ID coins|dollars|diamonds|ads N: after login, the weapon costs N of that currency until
// the game quits.
void SetPrice(const Arguments& arguments) {
  const int id = arguments.Integer(0);
  pellam::TableData& tables = *DataManager::Instance().csvData;
  const auto row = tables.Weapon.Find(id);
  if (!row) throw ScriptError("there is no weapon {0}", id);
  const auto currency = std::ranges::find(kCurrencies, arguments.Text(1),
                                          &std::pair<std::string_view, CurrencyType>::first);
  if (currency == std::end(kCurrencies)) {
    throw ScriptError("a price is in coins, dollars, diamonds or ads, not {0}", arguments.Text(1));
  }
  pellam::WeaponDefine weapon = *row;
  weapon.currentcyType = static_cast<int>(currency->second);
  weapon.price = arguments.Integer(2);
  tables.Weapon.Put(weapon);
}

}  // namespace

REGISTER_COMMAND("price", SetPrice);

}  // namespace driver
