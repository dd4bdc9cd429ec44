/*
 * Picks one affordable weapon to offer and sells it on a click. ExhibitionPurchasable filters the
 * weapon table, sorts the candidates by price for each currency, remembers the winner in weaponID
 * and shows it. OnClickPurchaseWeapon later works from weaponID and type alone, and checks stock
 * and payment anew.
 */
#include "game/rewards/offers/suggest_to_buy_info.h"

#include <algorithm>

#include "game/app/app.h"
#include "game/app/sound/sound_manager.h"
#include "game/data/profile/player.h"
#include "game/lobby/ui_manager.h"
#include "game/results/screen/win_or_lose_panel.h"
#include "game/rewards/pictures.h"
#include "game/weapons/purchase_success.h"
#include "game/weapons/weapon_purchase.h"

REGISTER_COMPONENT(SuggestToBuyInfo);

using pellam::WeaponState;

void SuggestToBuyInfo::Describe(Type<SuggestToBuyInfo>& type) {
  type.Field("winOrLose", &SuggestToBuyInfo::winOrLose)
      .Field("weaponImg", &SuggestToBuyInfo::weaponImg)
      .Field("currency", &SuggestToBuyInfo::currency)
      .Field("dollar", &SuggestToBuyInfo::dollar)
      .Field("diamond", &SuggestToBuyInfo::diamond)
      .Field("btn", &SuggestToBuyInfo::btn)
      .Field("price", &SuggestToBuyInfo::price)
      .Method("ExhibitionPurchasable", &SuggestToBuyInfo::ExhibitionPurchasable)
      .Method("OnClickPurchaseWeapon", &SuggestToBuyInfo::OnClickPurchaseWeapon);
}

void SuggestToBuyInfo::Start() { btn->onClick.Add(Bind(&SuggestToBuyInfo::OnClickPurchaseWeapon)); }

void SuggestToBuyInfo::OnDestroy() {
  weaponIdDollar.clear();
  weaponIdDiamond.clear();
}

// Ids 1, 2 and 3 at 300, 500 and 300 come out as 2, 1, 3; the stable sort keeps 1 ahead of 3.
std::vector<int> SuggestToBuyInfo::OrderByValue(const std::vector<std::pair<int, int>>& prices) {
  auto ordered = prices;
  std::ranges::stable_sort(ordered, std::ranges::greater{}, &std::pair<int, int>::second);
  std::vector<int> ids;
  for (const auto& [id, cost] : ordered) ids.push_back(id);
  return ids;
}

void SuggestToBuyInfo::ExhibitionPurchasable() {
  const int dollars = Profile().dollars();
  const int diamonds = Profile().diamonds();
  const auto states = Profile().weapons();
  std::vector<std::pair<int, int>> dollarPrices;
  std::vector<std::pair<int, int>> diamondPrices;
  for (const pellam::WeaponDefine& weapon : Tables().Weapon) {
    // The list of shown weapons belongs to UIManager, so it also covers offers made by earlier
    // instances of this component.
    if (std::ranges::find(UIManager::Draws().shownWeapons, weapon.id) !=
        UIManager::Draws().shownWeapons.end())
      continue;
    if (UIManager::IsAdRewardWeapon(weapon.id)) continue;
    // A weapon without a saved state counts as inactive and is not offered.
    if (states.ValueOr(weapon.id, WeaponState::Inactive) != WeaponState::InStock) continue;
    const auto kind = static_cast<Global::CurrencyType>(weapon.currentcyType);
    // A price equal to the balance is still affordable.
    if (kind == Global::CurrencyType::Dollar && weapon.price <= dollars) {
      dollarPrices.emplace_back(weapon.id, weapon.price);
    } else if (kind == Global::CurrencyType::Diamond && weapon.price <= diamonds) {
      diamondPrices.emplace_back(weapon.id, weapon.price);
    }
  }
  weaponIdDollar = OrderByValue(dollarPrices);
  weaponIdDiamond = OrderByValue(diamondPrices);
  // Nothing to offer: the object is not switched on, and weaponID keeps its old value.
  if (weaponIdDollar.empty() && weaponIdDiamond.empty()) return;
  // Diamonds go first whatever the numbers: a weapon for 5 diamonds is offered before one for 9000
  // dollars.
  weaponID = weaponIdDiamond.empty() ? weaponIdDollar.front() : weaponIdDiamond.front();
  // Only the weapon shown is recorded, so the other candidates can still be offered by a later
  // call.
  UIManager::Draws().shownWeapons.push_back(weaponID);
  SetWeaponInfo(weaponID);
  object()->SetActive(true);
  PlaySound("SE_PITH_ON");
}

void SuggestToBuyInfo::SetWeaponInfo(int id) {
  const auto weapon = Tables().GetWeaponByid(id);
  // Kept for the click, which takes the currency from here. Whatever is not Dollar is shown, and
  // later paid, as diamonds.
  type = weapon->currentcyType;
  currency->SetSprite(type == static_cast<int>(Global::CurrencyType::Dollar) ? dollar : diamond);
  price->SetNumber(weapon->price);
  FitPicture(weaponImg, WeaponPicture(id));
}

void SuggestToBuyInfo::OnClickPurchaseWeapon() {
  const auto weapon = Tables().GetWeaponByid(weaponID);
  if (!weapon) return;
  // The offer was made against the balance of that moment, and another screen may have spent it or
  // bought the weapon since.
  const auto kind = type == static_cast<int>(Global::CurrencyType::Dollar)
                        ? Global::CurrencyType::Dollar
                        : Global::CurrencyType::Diamond;
  const bool inStock =
      Profile().weapons().ValueOr(weaponID, WeaponState::Inactive) == WeaponState::InStock;
  // Hidden before the payment, so the offer is gone whether or not the purchase succeeds and
  // cannot be clicked a second time.
  object()->SetActive(false);
  if (!inStock || !PayForWeapon(*weapon, kind, weapon->price, "suggest buy weapon")) return;
  OnPurchaseSuccess(weapon);
  // Comes after the payment so that the result screen can show the reduced balance; without such a
  // screen the step is skipped.
  if (winOrLose) winOrLose->SetCurrency();
}

void SuggestToBuyInfo::OnPurchaseSuccess(const Row<pellam::WeaponDefine>& weapon) {
  if (const auto gained = PurchaseSuccess::ShowBought(weapon, WeaponUnlockType::Normal))
    gained->isWinPanel = true;
}
