/*
 * Fills the shop's two tabs with weapon cells and turns a click on a cell into a selection on the
 * panel. WeaponShopInit maps a weapon type to a tab, and ShowTab builds that tab's cells once, or
 * selects again among those kept, and unfolds them one per frame. Each cell reads its state from
 * the profile and passes its row to the panel, which in turn asks the cells to redraw after a
 * purchase or an advertisement. The "new" marks live in the preferences under the weapon's name,
 * and the panel reads and writes the same keys.
 */
#include "game/weapons/weapon_shop_list.h"

#include <algorithm>

#include "engine/system/prefs.h"
#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/pictures.h"
#include "game/weapons/weapon_shop_panel.h"
#include "game/weapons/weapon_show_contrl.h"

using pellam::WeaponState;
using CurrencyType = Global::CurrencyType;
using WeaponType = Global::WeaponType;

namespace {

constexpr char kCellTemplate[] = "UnPack/Weapon_Item";
constexpr char kIconFolder[] = "WeaponIcon/";
// A weapon that unlocks this late is announced, not promised.
constexpr int kSoonLevel = 300;
// This weapon's cell names kPromisedLevel, whatever level its row holds. The panel repeats both
// numbers, so they must change together.
constexpr int kPromisedWeapon = 16;
constexpr int kPromisedLevel = 25;
constexpr int kSeenFlag = 1;
constexpr int kLevelPrefixText = 146001;
constexpr int kSoonText = 146002;
constexpr int kWatchVideoText = 146003;

bool IsSeen(const std::string& name) { return Prefs::GetInt(name) == kSeenFlag; }

}  // namespace

REGISTER_COMPONENT(WeaponItemUI);

void WeaponItemUI::Describe(Type<WeaponItemUI>& type) {
  using Self = WeaponItemUI;
  type.Field("btn", &Self::btn)
      .Field("weaponIcon", &Self::weaponIcon)
      .Field("weaponName", &Self::weaponName)
      .Field("weaponLevel", &Self::weaponLevel)
      .Field("price", &Self::price)
      .Field("weaponPriceTxt", &Self::weaponPriceTxt)
      .Field("currencyKind", &Self::currencyKind)
      .Field("img_Coin", &Self::img_Coin)
      .Field("img_Dollar", &Self::img_Dollar)
      .Field("img_Diamond", &Self::img_Diamond)
      .Field("img_Ad", &Self::img_Ad)
      .Field("Unlock", &Self::Unlock)
      .Field("unlockInfo", &Self::unlockInfo)
      .Field("newSign", &Self::newSign)
      .Field("equip", &Self::equip)
      .Field("choice", &Self::choice)
      .Field("mask", &Self::mask)
      .Method("OnClick", &Self::OnClick);
}

WeaponState WeaponItemUI::State() const {
  return Profile().weapons().ValueOr(weaponId, WeaponState::Inactive);
}

bool WeaponItemUI::IsAdRewardWeapon() const { return UIManager::IsAdRewardWeapon(weaponId); }

// A name that was never stored is not new. The mark needs an entry with a value other than the
// seen flag.
bool WeaponItemUI::IsNewInStock() const {
  return Prefs::Has(weaponItem->name) && !IsSeen(weaponItem->name);
}

// Needs weaponId, weaponType and weaponShop set beforehand. The faces are drawn before the click,
// because the panel copies the grade and currency pictures from this cell.
void WeaponItemUI::InitializeData() {
  btn->onClick.Add(Bind(&WeaponItemUI::OnClick));
  weaponItem = Tables().GetWeaponByid(weaponId);
  if (!weaponItem) return;
  ShowWeaponState();
  if (Profile().IsWeaponInUse(weaponId)) {
    weaponShop->currEquiped[weaponType] = this;
    OnClick();
  }
}

// Leaves the new sign and the cooling mask alone; callers deal with those themselves.
void WeaponItemUI::HideFaces() {
  for (const Ref<SceneObject>& face : {price, equip, Unlock}) face->SetActive(false);
  weaponName->object()->SetActive(false);
}

void WeaponItemUI::ShowWeaponState() {
  const pellam::WeaponDefine& row = *weaponItem;
  weaponName->SetText(row.name);
  HideFaces();
  newSign->SetActive(false);
  LoadWeaponIcon();
  // Must follow the SetText above, since it may replace the name with the video label, and must
  // come before the state is shown, since it sets the currencyType read below.
  SetCurrencyKind(row);
  SetUnlockCondition(row.unlockLevel, weaponId);
  SetWeaponLevel(row.grade);

  // The first match wins. A weapon in use shows as equipped whatever its state, and an
  // advertisement reward that is not owned shows neither a price nor a lock, even when it is in
  // stock.
  const WeaponState state = State();
  if (Profile().IsWeaponInUse(weaponId)) {
    ShowEquipped(true);
  } else if (IsAdRewardWeapon() && state != WeaponState::Own) {
    // The name slot reads "Watch video" for these.
    weaponName->object()->SetActive(true);
  } else if (state == WeaponState::Own) {
    weaponName->object()->SetActive(true);
  } else if (state == WeaponState::InStock) {
    // For a weapon paid in advertisements the sign means that enough have been watched to claim
    // it, not that it has just arrived.
    newSign->SetActive(currencyType == CurrencyType::RewardAdView
                           ? Profile().rewardAdViews() >= row.price
                           : IsNewInStock());
    price->SetActive(true);
    OnADCooling();
  } else {
    Unlock->SetActive(true);
  }
}

// Taking the mark away leaves the name visible, as the weapon that was equipped is still shown by
// name.
void WeaponItemUI::ShowEquipped(bool shown) {
  equip->SetActive(shown);
  if (shown) weaponName->object()->SetActive(true);
}

void WeaponItemUI::ShowChoice(bool shown) { choice->SetActive(shown); }

void WeaponItemUI::LoadWeaponIcon() {
  FitPicture(weaponIcon, TemplatePicture(kIconFolder + std::to_string(weaponId)));
}

void WeaponItemUI::SetCurrencyKind(const pellam::WeaponDefine& row) {
  // Stored before the early return, because SetRewardWeapon and the panel's refresh rely on it for
  // these weapons too.
  currencyType = static_cast<CurrencyType>(row.currentcyType);
  if (IsAdRewardWeapon() && State() != WeaponState::Own) {
    weaponName->SetText(Global::GetLanguage(kWatchVideoText, "Watch video"));
    return;
  }
  switch (currencyType) {
    case CurrencyType::Coin:
      currencyKind->SetSprite(img_Coin);
      weaponPriceTxt->SetNumber(row.price);
      break;
    case CurrencyType::Dollar:
      currencyKind->SetSprite(img_Dollar);
      weaponPriceTxt->SetText(Global::CurrencyScaleConversion(row.price));
      break;
    case CurrencyType::Diamond:
      currencyKind->SetSprite(img_Diamond);
      weaponPriceTxt->SetNumber(row.price);
      break;
    case CurrencyType::RewardAdView:
      currencyKind->SetSprite(img_Ad);
      ShowAdViews(row);
      break;
  }
}

// The count is capped at the price: 7 views towards a price of 5 read "5/5".
void WeaponItemUI::ShowAdViews(const pellam::WeaponDefine& row) {
  weaponPriceTxt->SetText(
      Format("{0}/{1}", std::min(Profile().rewardAdViews(), row.price), row.price));
}

void WeaponItemUI::SetUnlockCondition(int level, int id) {
  const std::string prefix = Global::GetLanguage(kLevelPrefixText, "LV");
  if (id == kPromisedWeapon) {
    unlockInfo->SetText(Format("{0} {1}", prefix, kPromisedLevel));
  } else if (level > kSoonLevel) {
    unlockInfo->SetText(Global::GetLanguage(kSoonText, "SOON"));
  } else {
    unlockInfo->SetText(Format("{0} {1}", prefix, level));
  }
}

void WeaponItemUI::SetWeaponLevel(int grade) {
  const Asset<Sprite> badge = GradePicture(grade);
  weaponLevel->SetSprite(badge);
  if (badge) weaponLevel->SetNativeSize();
}

// Selects this cell on the panel. OnModelDisplay comes first because it resets all the faces
// there; SetRewardWeapon comes last, since the advertisement button it may show would otherwise be
// hidden again, and the purchase view it may open has to hide the model already made.
void WeaponItemUI::OnClick() {
  if (!weaponItem) return;
  PlaySound("SE_CHANGEWEAPON");
  const std::string& name = weaponItem->name;
  // Tested before OnModelDisplay, which can store the seen flag for this weapon and so end its
  // time as new.
  if (Prefs::Has(name) && !IsAdRewardWeapon() && !IsSeen(name) && State() == WeaponState::InStock) {
    newSign->SetActive(false);
    price->SetActive(true);
    Unlock->SetActive(false);
  }
  weaponShop->OnModelDisplay(std::to_string(weaponId));
  weaponShop->WeaponPropertiesSet(this, *weaponItem);
  SetRewardWeapon();
}

// Moves a weapon paid in advertisements forward when its count is complete. One click can take it
// through both steps: with a price of 5, 5 views and the level reward gained, an Inactive weapon
// goes in stock and is then owned at once. An advertisement reward stops short of that and only
// gets its button.
void WeaponItemUI::SetRewardWeapon() {
  if (currencyType != CurrencyType::RewardAdView) return;
  const int views = Profile().rewardAdViews();
  const pellam::WeaponDefine& row = *weaponItem;
  if (views >= row.price && Profile().GetLevelRewardGainCount(row.unlockLevel) > 0 &&
      State() == WeaponState::Inactive) {
    Profile().SetWeaponInStock(weaponId);
    // Stored as seen, so the panel does not play the unlock clip for a weapon that got into stock
    // this way.
    Prefs::SetInt(row.name, kSeenFlag);
  }
  if (State() != WeaponState::InStock || views < row.price) return;
  if (IsAdRewardWeapon()) return weaponShop->SetAdBtnActive(true);
  Profile().SetWeaponOwn(weaponId);
  newSign->SetActive(false);
  price->SetActive(false);
  weaponName->object()->SetActive(true);
  weaponShop->OnPurchaseSuccess(row);
}

void WeaponItemUI::OnADCooling() {
  // An earlier drain would go on changing the fill, so it ends before a new value is set.
  Tween::KillAllOf(mask);
  const bool cooling = State() == WeaponState::InStock &&
                       currencyType == CurrencyType::RewardAdView &&
                       UIManager::Offers().shop.running;
  if (!cooling) return mask->SetFill(0);
  const float left = UIManager::CoolingTime();
  // The mask starts at the share of the wait that is left and empties in that time: with half of
  // mFT to go it starts at 0.5.
  mask->SetFill(left / UIManager::mFT);
  Tween::Fill(mask, 0, left);
}

// Redraws only what a purchase, an equip or a view can change. The icon, the grade and the new
// sign stay as they are.
void WeaponItemUI::ResetCurretInfo() {
  if (!weaponItem) return;
  HideFaces();
  if (currencyType == CurrencyType::RewardAdView) ShowAdViews(*weaponItem);
  const WeaponState state = State();
  if (Profile().IsWeaponInUse(weaponId)) {
    ShowEquipped(true);
  } else if (IsAdRewardWeapon() && state != WeaponState::Own) {
    return;
  } else if (state == WeaponState::Own) {
    weaponName->object()->SetActive(true);
  } else if (state == WeaponState::InStock) {
    price->SetActive(true);
  } else {
    Unlock->SetActive(true);
  }
}

REGISTER_COMPONENT(WeaponTypeManager);

void WeaponTypeManager::Describe(Type<WeaponTypeManager>& type) {
  using Self = WeaponTypeManager;
  type.Field("shopPanel", &Self::shopPanel)
      .Field("btn_Riflt", &Self::btn_Riflt)
      .Field("btn_Shotgun", &Self::btn_Shotgun)
      .Field("go_Riflt", &Self::go_Riflt)
      .Field("select_Riflt", &Self::select_Riflt)
      .Field("go_ShotGun", &Self::go_ShotGun)
      .Field("select_ShotGun", &Self::select_ShotGun)
      .Field("content", &Self::content)
      .Field("rifleProperties", &Self::rifleProperties)
      .Field("riflePropertiesTxt", &Self::riflePropertiesTxt)
      .Field("shotGunProperties", &Self::shotGunProperties)
      .Field("shotGunPropertiesTxt", &Self::shotGunPropertiesTxt)
      .Method("OnChooseRiflt", &Self::OnChooseRiflt)
      .Method("OnChooseShotGun", &Self::OnChooseShotGun)
      .Method("WeaponShopInit", &Self::WeaponShopInit);
}

void WeaponTypeManager::Start() {
  btn_Riflt->onClick.Add(Bind(&WeaponTypeManager::OnChooseRiflt));
  btn_Shotgun->onClick.Add(Bind(&WeaponTypeManager::OnChooseShotGun));
}

void WeaponTypeManager::OnDestroy() { OnClear(); }

void WeaponTypeManager::OnChooseRiflt() { WeaponShopInit(static_cast<int>(WeaponType::Riflt)); }

void WeaponTypeManager::OnChooseShotGun() { WeaponShopInit(static_cast<int>(WeaponType::Shotgun)); }

// Snipers share the rifle tab. The types without a tab are logged and leave the current tab in
// place, as does a number outside the list.
void WeaponTypeManager::WeaponShopInit(int type) {
  WeaponType tab{};
  switch (static_cast<WeaponType>(type)) {
    case WeaponType::Riflt:
    case WeaponType::Sniper:
      tab = WeaponType::Riflt;
      break;
    case WeaponType::Shotgun:
      tab = WeaponType::Shotgun;
      break;
    case WeaponType::Machinegun:
      return Log::Error("can not found this type weapon Machinegun");
    case WeaponType::Bow:
      return Log::Error("can not found this type weapon Bow");
    case WeaponType::Crossbow:
      return Log::Error("can not found this type weapon Crossbow");
    default:
      return;
  }
  PropertiesShow(tab == WeaponType::Riflt);
  // Set before a cell is selected, because the panel files the equipped cell under this type.
  shopPanel->weaponType = tab;
  StartTask(ShowTab(tab));
}

Task WeaponTypeManager::ShowTab(WeaponType type) {
  // Pressing the tab already shown does nothing. preType starts as Bow, which has no tab, so the
  // first call gets through.
  if (type == preType) co_return;
  SetClickBg(type);
  // Hides the cells of preType, so it has to run before preType takes the new value.
  SetDisable();
  // Taken at once, so that a tab pressed while this one still unfolds takes over from it.
  preType = type;
  std::vector<Ref<SceneObject>>& cells = typeList[type];
  if (cells.empty()) {
    BuildTab(type);
  } else {
    InitWeaponModel(type);
  }
  // A copy, because OnClear may empty the stored list while this task waits for a frame.
  const std::vector<Ref<SceneObject>> unfolding = cells;
  for (const Ref<SceneObject>& cell : unfolding) {
    // Another tab has taken over and has already hidden the cells shown so far, so going on would
    // mix the two lists.
    if (preType != type) co_return;
    cell->SetActive(true);
    co_await NextFrame();
  }
}

// Makes a cell for each weapon in the display order, hidden until ShowTab unfolds it. The cell of
// the weapon in use selects itself from InitializeData.
void WeaponTypeManager::BuildTab(WeaponType type) {
  const bool noneInUse = Profile().GetWeaponInUse(type) == -1;
  std::vector<Ref<SceneObject>>& cells = typeList[type];
  const Ref<SceneObject> stored = Resources::Template(kCellTemplate);
  for (const int id : WeaponShowContrl::ShowOrder(type)) {
    const Ref<SceneObject> made = Instantiate(stored, content);
    made->SetActive(false);
    made->SetName(std::to_string(id));
    const auto cell = made->GetComponent<WeaponItemUI>();
    // InitializeData reads these three fields and may click the cell at once, so they are filled
    // in first.
    cell->weaponId = id;
    cell->weaponShop = shopPanel;
    cell->weaponType = type;
    cell->InitializeData();
    cells.push_back(made);
    itemDic[id] = cell;
  }
  // With nothing in use no cell has selected itself, so the first one is clicked, to keep the
  // panel from staying empty, and is recorded for its tab.
  if (noneInUse && !cells.empty()) {
    const auto first = cells.front()->GetComponent<WeaponItemUI>();
    first->OnClick();
    shopPanel->currEquiped[type] = first;
  }
}

// Selects again on a tab built earlier: the weapon in use, or the first in order. An id without a
// cell leaves the panel as it was.
void WeaponTypeManager::InitWeaponModel(WeaponType type) {
  const std::span<const int> order = WeaponShowContrl::ShowOrder(type);
  int id = Profile().GetWeaponInUse(type);
  if (id == -1 && !order.empty()) id = order.front();
  if (const auto found = itemDic.find(id); found != itemDic.end()) found->second->OnClick();
}

void WeaponTypeManager::SetDisable() {
  const auto shown = typeList.find(preType);
  // On the first visit preType has no list, so there is nothing to hide.
  if (shown == typeList.end()) return;
  for (const Ref<SceneObject>& cell : shown->second) cell->SetActive(false);
}

void WeaponTypeManager::SetClickBg(WeaponType type) {
  for (const Ref<SceneObject>& face : {go_Riflt, select_Riflt, go_ShotGun, select_ShotGun})
    face->SetActive(false);
  // The chosen tab shows its selected face and the other one its plain face.
  const bool rifles = type == WeaponType::Riflt;
  (rifles ? go_ShotGun : go_Riflt)->SetActive(true);
  (rifles ? select_Riflt : select_ShotGun)->SetActive(true);
}

void WeaponTypeManager::PropertiesShow(bool isRifle) {
  for (const Ref<SceneObject>& rifle : {rifleProperties, riflePropertiesTxt})
    rifle->SetActive(isRifle);
  for (const Ref<SceneObject>& shotgun : {shotGunProperties, shotGunPropertiesTxt})
    shotgun->SetActive(!isRifle);
}

void WeaponTypeManager::OnClear() {
  itemDic.clear();
  for (auto& [type, cells] : typeList) {
    for (const Ref<SceneObject>& cell : cells) Destroy(cell);
    cells.clear();
  }
  typeList.clear();
}

// Rows with isCommon at 0 are left out. The type must match exactly, so snipers are not counted as
// rifles here, although they open the rifle tab.
std::vector<int> WeaponTypeManager::GetTypeWeapons(WeaponType type) {
  std::vector<int> ids;
  for (const pellam::WeaponDefine& weapon : Tables().Weapon) {
    if (weapon.isCommon > 0 && weapon.weaponType == static_cast<int>(type))
      ids.push_back(weapon.id);
  }
  std::ranges::sort(ids);
  return ids;
}
