/*
 * Runs a backpack screen in which the panel builds one cell per weapon and the cells report back
 * to it. Choosing a tab makes or re-shows that type's cells, then selects one, and the selection
 * drives the model, the figures and the buttons on offer. Cells read ownership, fragments and
 * money from the profile each time they work out their look, so a change has to reach the profile
 * before a cell is redrawn. The panel holds what the cells share: the selected cell, the equipped
 * cell of each type and today's advertisement weapon. Purchases and advertisement rewards end by
 * refreshing the red points, since both can change what is affordable.
 */
#include "game/weapons/backpack_panel_mgr.h"

#include "engine/assets/resources.h"
#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/lobby/hub/game_view.h"
#include "game/lobby/purchase_tip.h"
#include "game/lobby/ui_manager.h"
#include "game/lobby/widgets/touch_help.h"
#include "game/rewards/offers/ad_reward_panel.h"
#include "game/rewards/pictures.h"
#include "game/rewards/widgets/showcase.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/services/contrast_test.h"
#include "game/weapons/daily_ad_weapon.h"
#include "game/weapons/purchase_success.h"
#include "game/weapons/weapon_purchase.h"
#include "game/weapons/weapon_shop_panel.h"
#include "game/weapons/weapon_show_contrl.h"

using pellam::ContrastTest;
using pellam::WeaponState;
using WeaponType = Global::WeaponType;

REGISTER_COMPONENT(BackpackItemUI);
REGISTER_COMPONENT(BackpackPanelMgr);

namespace {

constexpr char kCellTemplate[] = "UnPack/BackpackItem";
// The display models of the unlock carousel, which turn side-on in a panel.
constexpr char kModelFolder[] = "Weapon/WeaponPrefabUnlock/{0}";
constexpr char kBadStateLog[] = "Exit erro WeaponState=：ShowWeaponState";
constexpr char kBadSelectLog[] = "Exit erro WeaponState=:ShowWeaponState";
constexpr float kAdSeconds = 5;
// A gauge step count is divided by this to fill a slider, so 7 steps give 0.7 and 10 steps give 1.
constexpr float kBarSteps = 10;

}  // namespace

void BackpackItemUI::Describe(Type<BackpackItemUI>& type) {
  using Self = BackpackItemUI;
  // The base adds the fields both backpacks share. Two keys here differ only in the case of one
  // letter, go_randomAd and go_RandomAd, and they are separate objects: the first marks an
  // unselected cell, the second appears on selection.
  type.Extends<BackpackCellBase>()
      .Field("btn_Select", &Self::btn_Select)
      .Field("btn_Equip", &Self::btn_Equip)
      .Field("btn_Purchase", &Self::btn_Purchase)
      .Field("btn_ByAd", &Self::btn_ByAd)
      .Field("btn_RnadomAd", &Self::btn_RnadomAd)
      .Field("text_weaponName", &Self::text_weaponName)
      .Field("common_notGain", &Self::common_notGain)
      .Field("common_gain", &Self::common_gain)
      .Field("select_notGain", &Self::select_notGain)
      .Field("select_gain", &Self::select_gain)
      .Field("collecting", &Self::collecting)
      .Field("collectingSlider", &Self::collectingSlider)
      .Field("text_collecting", &Self::text_collecting)
      .Field("collected", &Self::collected)
      .Field("text_collected", &Self::text_collected)
      .Field("acquired", &Self::acquired)
      .Field("equipLogo", &Self::equipLogo)
      .Field("AdColleting", &Self::AdColleting)
      .Field("go_Equip", &Self::go_Equip)
      .Field("go_Puechase", &Self::go_Puechase)
      .Field("price", &Self::price)
      .Field("go_ByAd", &Self::go_ByAd)
      .Field("btn_lock", &Self::btn_lock)
      .Field("btn_unlock", &Self::btn_unlock)
      .Field("go_randomAd", &Self::go_randomAd)
      .Field("go_RandomAd", &Self::go_RandomAd)
      .Field("watchVideo", &Self::watchVideo)
      .Field("loading", &Self::loading)
      .Field("fragmentCount", &Self::fragmentCount)
      .Field("redPoint", &Self::redPoint)
      .Field("equip_EN", &Self::equip_EN)
      .Field("equip_CN", &Self::equip_CN);
}

void BackpackItemUI::OnCreate() {
  btn_Equip->onClick.Add(Bind(&BackpackItemUI::OnEquip));
  btn_Purchase->onClick.Add(Bind(&BackpackItemUI::OnPurchase));
  btn_Select->onClick.Add(Bind(&BackpackItemUI::OnSelectWeapon));
  btn_ByAd->onClick.Add(Bind(&BackpackItemUI::OnClickByAd));
  btn_RnadomAd->onClick.Add(Bind(&BackpackItemUI::OnClickRandomAd));
  equip_EN->SetActive(!Global::isCnVersion);
  equip_CN->SetActive(Global::isCnVersion);
}

// Compares against the panel's adWeapon on every call, so the answer turns false for all cells as
// soon as OnPlayAdComplete empties that row. A cell without a panel is not a daily weapon.
bool BackpackItemUI::IsDailyWeapon() const {
  return backpackPanel && backpackPanel->adWeapon && backpackPanel->adWeapon->id == weaponId;
}

// Needs weaponId, weaponType and backpackPanel set beforehand: the id finds the row, and InitState
// files an equipped cell in the panel under its type. With no row for the id the cell stops here
// and keeps an empty weaponItem, which later methods test before using it.
void BackpackItemUI::InitializeData() {
  weaponItem = Tables().GetWeaponByid(weaponId);
  if (!weaponItem) return;
  SetWeaponLevel(weaponItem->grade);
  SetWeaponIcon();
  weaponName->SetText(weaponItem->name);
  text_weaponName->SetText(weaponItem->name);
  price->SetText(Global::CurrencyScaleConversion(weaponItem->price));
  InitState();
}

void BackpackItemUI::SetWeaponLevel(int grade) { ShowPicture(weaponLevel, GradePicture(grade)); }

void BackpackItemUI::SetWeaponIcon() { FitPicture(weaponIcon, WeaponPicture(weaponId)); }

// Clears every state-dependent part, selection frames and action buttons included, so that
// InitState can switch on just what applies. A cell that was selected therefore loses its selected
// look and has to be given it again, as OnPlayAdComplete does. The red point is not in the list
// because CheckCompoundState sets it both ways.
void BackpackItemUI::SetFalse() {
  for (const Ref<SceneObject>& part :
       {go_Equip, go_Puechase, collecting, collected, acquired, equipLogo, select_notGain,
        select_gain, AdColleting, go_ByAd, go_RandomAd, go_randomAd, common_gain, common_notGain})
    SetActiveFalse(part);
  text_weaponName->object()->SetActive(false);
  weaponName->object()->SetActive(true);
}

// An owned cell shows its name in the second text, so the two name texts trade places here;
// SetFalse trades them back.
void BackpackItemUI::ShowOwnedLook() {
  acquired->SetActive(true);
  common_gain->SetActive(true);
  weaponName->object()->SetActive(false);
  text_weaponName->object()->SetActive(true);
}

// Works out the unselected look from the profile. It can also move the weapon on: a state that is
// due to change is written first and the method runs again, so the second pass draws the new state
// from a cleared cell.
void BackpackItemUI::InitState() {
  SetFalse();
  const WeaponState state = State();
  const int most = weaponItem->maxFragmentCount;
  // Ownership is tested together with the advertisement rule, so an advertisement weapon that has
  // been earned falls through to the owned branch.
  if (IsAdWeapon() && state != WeaponState::Own) {
    common_notGain->SetActive(true);
    AdColleting->SetActive(true);
  } else if (state == WeaponState::Own) {
    if (Profile().IsWeaponInUse(weaponId)) {
      select_gain->SetActive(true);
      curSelectBg = select_gain;
      equipLogo->SetActive(true);
      // Filing the cell here lets the first MarkEquipped of this type find the old cell and take
      // its logo off. Without it two cells would show the logo after equipping another weapon.
      backpackPanel->curItemUiDic[weaponType] = this;
    }
    ShowOwnedLook();
  } else if (state == WeaponState::InStock) {
    // With currency removed there is nothing to pay with, so a weapon in stock becomes owned at
    // once.
    if (ContrastTest::IsRemoveCurrency) {
      Profile().SetWeaponOwn(weaponId);
      return InitState();
    }
    common_notGain->SetActive(true);
    collected->SetActive(true);
    text_collected->SetText(Format("{0}/{1}", most, most));
  } else if (state == WeaponState::Inactive) {
    const int fragments = Profile().GetFragmentCounts(weaponId);
    // Enough fragments end the collecting state, and a count above the maximum is accepted too.
    // With 10 needed, 9 stays in this branch and 10 or 12 moves on, to owned when currency is
    // removed and to in stock otherwise.
    if (fragments >= most) {
      if (ContrastTest::IsRemoveCurrency) {
        Profile().SetWeaponOwn(weaponId);
      } else {
        Profile().SetWeaponInStock(weaponId);
      }
      return InitState();
    }
    common_notGain->SetActive(true);
    collecting->SetActive(true);
    text_collecting->SetText(Format("{0}/{1}", fragments, most));
    // The casts keep the fraction: 3 of 12 fills the slider to 0.25, where integer division would
    // give 0.
    collectingSlider->SetValue(most > 0 ? static_cast<float>(fragments) / static_cast<float>(most)
                                        : 1);
    go_randomAd->SetActive(IsDailyWeapon());
  } else {
    Log::Error(kBadStateLog);
  }
  CheckCompoundState();
}

// The red point means that the weapon can be bought now: in stock and with a price no higher than
// the balance. At a price of 500 it shows with 500 dollars and not with 499. It depends on the
// balance, so it must be worked out again after any spending.
void BackpackItemUI::CheckCompoundState() {
  redPoint->SetActive(weaponItem && State() == WeaponState::InStock &&
                      Profile().dollars() >= weaponItem->price);
}

// Selecting the cell that is already selected does nothing, which spares the sound and a rebuild
// of the model. Otherwise the previous cell is reset first, then this one shows its frame and the
// one button group its state allows, and last the panel takes over the model and the figures.
void BackpackItemUI::OnSelectWeapon() {
  if (!backpackPanel || backpackPanel->preItem == this) return;
  PlaySound("SE_CHANGEWEAPON");
  ResetClickState();
  const WeaponState state = State();
  // Ownership comes before the advertisement test, as in InitState, so that an earned
  // advertisement weapon offers equipping and no longer the advertisement.
  if (state == WeaponState::Own) {
    // OnSelect hides the action groups, so each branch calls it before switching its own group on.
    // The other way round the button would vanish again.
    OnSelect(select_gain);
    go_Equip->SetActive(!Profile().IsWeaponInUse(weaponId));
  } else if (IsAdWeapon()) {
    OnSelect(select_notGain);
    go_ByAd->SetActive(true);
    // The two objects are opposites: exactly one shows, depending on whether advertisement rewards
    // are open. OnClickByAd asks the same question again at the press.
    btn_unlock->SetActive(UIManager::IsOpenAdRewardFun());
    btn_lock->SetActive(!UIManager::IsOpenAdRewardFun());
  } else if (state == WeaponState::InStock) {
    OnSelect(select_notGain);
    go_Puechase->SetActive(true);
  } else if (state == WeaponState::Inactive) {
    OnSelect(select_notGain);
    if (IsDailyWeapon()) {
      CheckCurFragment(*weaponItem);
      // The small mark gives way to the full offer with its fragment count while the cell is
      // selected; ResetPreItem swaps them back.
      go_randomAd->SetActive(false);
      go_RandomAd->SetActive(true);
    }
  } else {
    Log::Error(kBadSelectLog);
  }
  // Later steps that have no cell at hand, such as closing the purchase panel or opening the
  // advertisement panel, act on this one. Unlike preItem it is not emptied when the tab changes.
  backpackPanel->curItemUI = this;
  backpackPanel->OnModelDisplay(weaponId);
  backpackPanel->SetCurWeaponProperty(*this);
}

// Hands the selection over: the earlier cell drops its frame and buttons before this one is
// recorded. The panel must exist, which OnSelectWeapon has checked.
void BackpackItemUI::ResetClickState() {
  if (const Ref<BackpackItemUI> previous = backpackPanel->preItem; previous && previous != this)
    previous->ResetPreItem();
  backpackPanel->preItem = this;
}

void BackpackItemUI::ResetPreItem() {
  for (const Ref<SceneObject>& part :
       {go_Equip, go_ByAd, go_Puechase, go_RandomAd, select_notGain, select_gain})
    part->SetActive(false);
  // The daily mark returns only while fragments are still being collected, so a weapon that has
  // since reached stock does not get it back.
  go_randomAd->SetActive(IsDailyWeapon() && State() == WeaponState::Inactive);
  // The frame of the weapon in use stays.
  if (State() == WeaponState::Own && Profile().IsWeaponInUse(weaponId))
    select_gain->SetActive(true);
}

// Keeps a single frame lit per cell. The old frame goes off before the new one comes on, so
// passing the frame that is already current leaves it lit.
void BackpackItemUI::OnSelect(const Ref<SceneObject>& frame) {
  for (const Ref<SceneObject>& part : {go_Equip, go_Puechase, go_RandomAd}) part->SetActive(false);
  if (curSelectBg) curSelectBg->SetActive(false);
  frame->SetActive(true);
  curSelectBg = frame;
}

// Only shows what the advertisement will give: the fragments come once it has been watched.
void BackpackItemUI::CheckCurFragment(const pellam::WeaponDefine& row) {
  fragmentCount->SetText(Format("x{0}", DailyAdWeapon::FragmentsDue(row)));
}

// The profile is written first, then this cell's logo comes on, and SetEquipped takes the logo off
// the cell that had it. MarkEquipped compares the two, so equipping the same cell again does not
// remove its own logo.
void BackpackItemUI::OnEquip() {
  PlaySound("SE_CHANGEWEAPON");
  Profile().SetWeaponInUse(weaponId);
  go_Equip->SetActive(false);
  ShowEquipLogo(true);
  backpackPanel->SetEquipped(this);
}

void BackpackItemUI::ShowEquipLogo(bool shown) { equipLogo->SetActive(shown); }

void BackpackItemUI::OnPurchase() {
  if (weaponItem) backpackPanel->OnPurchase(*weaponItem);
}

void BackpackItemUI::OnPurchaseAndEquip() {
  OnReceiveWeapon();
  OnEquip();
}

// Turns a bought cell into an owned and selected one by switching parts directly. Going through
// InitState would clear the selection frame and the equip button that have to show at this point.
void BackpackItemUI::OnReceiveWeapon() {
  common_notGain->SetActive(false);
  go_Puechase->SetActive(false);
  collected->SetActive(false);
  redPoint->SetActive(false);
  select_notGain->SetActive(false);
  select_gain->SetActive(true);
  curSelectBg = select_gain;
  ShowOwnedLook();
  go_Equip->SetActive(!Profile().IsWeaponInUse(weaponId));
}

void BackpackItemUI::OnClickByAd() {
  if (UIManager::IsOpenAdRewardFun()) backpackPanel->OnAdRewardClick();
}

// Nothing is credited at the press; the fragments wait for onReward. The button and the two
// objects are handed to the request, which runs on this cell's object.
void BackpackItemUI::OnClickRandomAd() {
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::BAG,
                                      .watchdogSeconds = kAdSeconds,
                                      .spinner = loading,
                                      .label = watchVideo,
                                      .buttons = {btn_RnadomAd},
                                      .onReward = Bind(&BackpackItemUI::OnPlayAdComplete)});
}

void BackpackItemUI::OnPlayAdComplete() {
  // Guards the credit: once the offer has been used adWeapon is empty, so a second reward call
  // leaves without adding fragments.
  if (!IsDailyWeapon() || !weaponItem) return;
  // Emptied before InitState runs, because that method would otherwise find a daily weapon and
  // show the mark for an offer already used.
  backpackPanel->adWeapon = {};
  DailyAdWeapon::Credit(*weaponItem);
  go_RandomAd->SetActive(false);
  // The new count can complete the weapon: if the credit lifts 8 of 10 to 10, InitState moves it
  // out of collecting. It also clears the selection, so the frame is put back after it and the
  // state is read afresh for the buy button.
  InitState();
  OnSelect(select_notGain);
  if (State() == WeaponState::InStock) go_Puechase->SetActive(true);
  backpackPanel->Refresh();
}

void BackpackPanelMgr::Describe(Type<BackpackPanelMgr>& type) {
  using Self = BackpackPanelMgr;
  type.Extends<BackpackPanelBase>()
      .Field("select_Riflt", &Self::select_Riflt)
      .Field("select_ShotGun", &Self::select_ShotGun)
      .Field("point_rifle", &Self::point_rifle)
      .Field("point_shotGun", &Self::point_shotGun)
      .Field("prepareSlider", &Self::prepareSlider)
      .Field("bulletSlider", &Self::bulletSlider)
      .Field("magnificationSlider", &Self::magnificationSlider)
      .Field("cartridgeSlider", &Self::cartridgeSlider)
      .Field("attackRangeSlider", &Self::attackRangeSlider)
      .Field("rifleProperties", &Self::rifleProperties)
      .Field("shotGunProperties", &Self::shotGunProperties)
      .Field("stage", &Self::stage)
      .Field("modelWidth", &Self::modelWidth)
      .Method("OnChooseRiflt", &Self::OnChooseRiflt)
      .Method("OnChooseShotGun", &Self::OnChooseShotGun);
}

void BackpackPanelMgr::Start() {
  btn_Riflt->onClick.Add(Bind(&BackpackPanelMgr::OnChooseRiflt));
  btn_Shotgun->onClick.Add(Bind(&BackpackPanelMgr::OnChooseShotGun));
  btnBack->onClick.Add(Bind(&BackpackPanelMgr::OnClickBack));
  btn_Tip->onClick.Add(Bind(&BackpackPanelMgr::OnClickTip));
  // Today's weapon is known before the cells work out their look.
  adWeapon = Tables().GetWeaponByid(DailyAdWeapon::CheckRandomAd());
  ShowBalances();
  // preType starts as Bow, a type neither tab uses, so this first choice passes the same-type
  // check in SetWeaponType and builds the rifle cells.
  OnChooseRiflt();
}

void BackpackPanelMgr::ShowBalances() {
  text_Coins->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
}

void BackpackPanelMgr::OnChooseRiflt() {
  select_Riflt->SetActive(true);
  select_ShotGun->SetActive(false);
  SetWeaponType(WeaponType::Riflt);
}

void BackpackPanelMgr::OnChooseShotGun() {
  select_Riflt->SetActive(false);
  select_ShotGun->SetActive(true);
  SetWeaponType(WeaponType::Shotgun);
}

// Cells are made the first time a tab opens and only hidden and shown after that, so their look
// lasts across tab changes. preType names the list being left and is updated after that list has
// been hidden.
void BackpackPanelMgr::SetWeaponType(WeaponType type) {
  if (type == preType) return;
  for (const Ref<BackpackItemUI>& cell : typeList[preType]) cell->object()->SetActive(false);
  // The reference stays valid while other types are added, because std::map does not move its
  // elements.
  std::vector<Ref<BackpackItemUI>>& cells = typeList[type];
  if (cells.empty()) {
    for (const int id : WeaponShowContrl::ShowOrder(type)) {
      const auto cell = CreateObject<BackpackItemUI>(kCellTemplate, content);
      cell->object()->SetName(std::to_string(id));
      // These three are set before InitializeData, which reads them.
      cell->weaponId = id;
      cell->backpackPanel = this;
      cell->weaponType = type;
      cell->InitializeData();
      cells.push_back(cell);
    }
  } else {
    for (const Ref<BackpackItemUI>& cell : cells) cell->object()->SetActive(true);
  }
  // Each list starts at its first weapon.
  content->SetAnchoredPosition({0, content->anchoredPosition().y});
  preType = type;
  preItem = {};
  SelectOpening(type);
  Refresh();
}

// Selects the weapon in use for this type, or the first cell when none of the cells matches it. An
// empty list selects nothing.
void BackpackPanelMgr::SelectOpening(WeaponType type) {
  const int inUse = Profile().GetWeaponInUse(type);
  for (const Ref<BackpackItemUI>& cell : typeList[type]) {
    if (cell->weaponId == inUse) return cell->OnSelectWeapon();
  }
  if (!typeList[type].empty()) typeList[type].front()->OnSelectWeapon();
}

// Renews the tab points and the red point of each built cell, hidden lists included. Call it after
// anything that changes the balance or a weapon's state.
void BackpackPanelMgr::Refresh() {
  if (typeList.empty()) return;
  point_rifle->SetActive(Check(WeaponType::Riflt));
  point_shotGun->SetActive(Check(WeaponType::Shotgun));
  for (const auto& [kind, cells] : typeList) {
    for (const Ref<BackpackItemUI>& cell : cells) cell->CheckCompoundState();
  }
}

// Goes by the show order and the profile instead of the cells, so a tab that has not been opened
// yet can still get its point. A weapon the profile has no entry for counts as inactive.
bool BackpackPanelMgr::Check(WeaponType type) const {
  const int dollars = Profile().dollars();
  for (const int id : WeaponShowContrl::ShowOrder(type)) {
    const auto weapon = Tables().GetWeaponByid(id);
    if (weapon && Profile().weapons().ValueOr(id, WeaponState::Inactive) == WeaponState::InStock &&
        weapon->price <= dollars)
      return true;
  }
  return false;
}

// The reference is emptied as the old model is destroyed, so if no new model is made the later
// checks of currDispaly see none.
void BackpackPanelMgr::OnModelDisplay(int weaponId) {
  Destroy(std::exchange(currDispaly, {}));
  currDispaly = CreateShowcaseModel(Format(kModelFolder, weaponId), stage, modelWidth);
  if (currDispaly) currDispaly->AddComponent<TouchHelp>();
}

void BackpackPanelMgr::SetCurWeaponProperty(const BackpackItemUI& cell) {
  if (!cell.weaponItem) return;
  ShowWeaponInfo(*cell.weaponItem);
  ShowPicture(curWeaponGrade, GradePicture(cell.weaponItem->grade));
  PropertiesShow(cell.weaponType == WeaponType::Riflt);
}

// Hides the base method without overriding it, since neither is virtual: a call through the base
// type would set the texts and leave the sliders alone. The same holds for PropertiesShow.
void BackpackPanelMgr::ShowWeaponInfo(const pellam::WeaponDefine& row) {
  BackpackPanelBase::ShowWeaponInfo(row);
  const auto bar = [](const Ref<Slider>& slider, int steps) {
    slider->SetValue(static_cast<float>(steps) / kBarSteps);
  };
  switch (static_cast<WeaponType>(row.weaponType)) {
    case WeaponType::Riflt:
      bar(prepareSlider, ShopGauges::PrepareSpeed(row.displayPrepareSpeed));
      bar(bulletSlider, ShopGauges::BulletSpeed(row.displayBulletSpeed));
      bar(magnificationSlider, ShopGauges::Magnification(row.displayScopeFOV));
      break;
    case WeaponType::Shotgun:
      // A shotgun row uses the rifle's columns for other figures: displayBulletSpeed feeds the
      // cartridge gauge and displayScopeFOV the attack range gauge.
      bar(cartridgeSlider, ShopGauges::CartridgeCapacity(row.displayBulletSpeed));
      bar(attackRangeSlider, ShopGauges::AttackRange(row.displayScopeFOV));
      break;
    default:
      break;
  }
}

void BackpackPanelMgr::PropertiesShow(bool isRifle) {
  BackpackPanelBase::PropertiesShow(isRifle);
  rifleProperties->SetActive(isRifle);
  shotGunProperties->SetActive(!isRifle);
}

void BackpackPanelMgr::SetEquipped(const Ref<BackpackItemUI>& cell) {
  MarkEquipped(curItemUiDic, cell, &BackpackItemUI::ShowEquipLogo);
}

void BackpackPanelMgr::OnPurchase(const pellam::WeaponDefine& row) {
  // The buy group is on screen only for a weapon in stock; a second press must not pay again.
  if (!BuyInStockForDollars(row, "backpack gold")) return;
  ShowBalances();
  OnPurchaseSuccess(row);
  // The lower balance affects other cells too. With 900 dollars and weapons at 500 and 600 both
  // have a point; after paying 500 the remaining 400 no longer reach 600.
  Refresh();
}

// The weapon-gained panel does not know this screen: when it closes, the cell shows the weapon as
// owned, ready to equip.
void BackpackPanelMgr::OnPurchaseSuccess(const pellam::WeaponDefine& row) {
  PurchaseSuccess::ShowBought(Tables().GetWeaponByid(row.id), WeaponUnlockType::Shop,
                              Bind(&BackpackPanelMgr::OnPurchaseClose));
  // The model stays hidden while the gained panel is open, and OnPurchaseClose brings it back.
  if (currDispaly) currDispaly->SetActive(false);
}

void BackpackPanelMgr::OnPurchaseClose() {
  if (currDispaly) currDispaly->SetActive(true);
  if (curItemUI) curItemUI->OnReceiveWeapon();
}

void BackpackPanelMgr::OnAdRewardClick() {
  // Read before the panel is destroyed, because the advertisement panel needs the id afterwards; 0
  // stands for no selection.
  const int weaponId = curItemUI ? curItemUI->weaponId : 0;
  Destroy(object());
  if (const auto panel = CreateObject<AdRewardPanel>("UnPack/AdRewardPanel"))
    panel->OnShow(weaponId);
}

void BackpackPanelMgr::OnClickTip() { tip->SetActive(!tip->activeSelf()); }

void BackpackPanelMgr::OnClickBack() {
  Destroy(object());
  GameView::ReopenMap();
}
