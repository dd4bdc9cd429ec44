/*
 * Runs a backpack screen whose selected cell grows and whose weapon model stands outside the
 * panel's own objects. The panel builds the cells of a type when its tab is first opened, keeps
 * them, and finds them again by weapon id. A selection starts in a cell, which releases the
 * previous one, shows the button its state allows and then has the panel swap the model and the
 * figures. Cell and panel share the selected and the equipped cell through the panel's fields,
 * while ownership and money are read from the profile. The panel has to destroy the model itself
 * whenever the screen goes away.
 */
#include "game/weapons/backpack_panel_view.h"

#include "engine/core/screen.h"
#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/lobby/hub/game_view.h"
#include "game/lobby/hub/stab_close.h"
#include "game/lobby/hub/ui_book_mark_panel.h"
#include "game/lobby/purchase_tip.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/offers/ad_reward_panel.h"
#include "game/rewards/pictures.h"
#include "game/services/contrast_test.h"
#include "game/weapons/purchase_success.h"
#include "game/weapons/weapon_part_show.h"
#include "game/weapons/weapon_purchase.h"
#include "game/weapons/weapon_show_contrl.h"

using pellam::ContrastTest;
using pellam::WeaponState;
using WeaponType = Global::WeaponType;

namespace {

constexpr char kCellTemplate[] = "UnPack/BackpackItemNew";
constexpr char kModelFolder[] = "Weapon/WeaponPrefabBackpack/";
constexpr char kBadStateLog[] = "Exit erro WeaponState=：ShowWeaponState";
// A phone with a cut-out shows the model this much lower.
constexpr float kCutOutDrop = 0.03f;
// Extra width added once to the scrolled content, on top of what the cells, spacing and padding
// take.
constexpr float kContentSlack = 50;

}  // namespace

REGISTER_COMPONENT(BackPackItemView);

void BackPackItemView::Describe(Type<BackPackItemView>& type) {
  using Self = BackPackItemView;
  type.Extends<BackpackCellBase>()
      .Field("mButton", &Self::mButton)
      .Field("btnBuy", &Self::btnBuy)
      .Field("btnEquip", &Self::btnEquip)
      .Field("btnAd", &Self::btnAd)
      .Field("priceText", &Self::priceText)
      .Field("mBg", &Self::mBg)
      .Field("mBgSelect", &Self::mBgSelect)
      .Field("mBgNonSelect", &Self::mBgNonSelect)
      .Field("textBlueColor", &Self::textBlueColor)
      .Field("textGreenColor", &Self::textGreenColor)
      .Field("goAd", &Self::goAd)
      .Field("goFragment", &Self::goFragment)
      .Field("mSlider", &Self::mSlider)
      .Field("textProgress", &Self::textProgress)
      .Field("goEquipSelect", &Self::goEquipSelect)
      .Field("goBuySelect", &Self::goBuySelect)
      .Field("goAdSelect", &Self::goAdSelect)
      .Field("goLockedAd", &Self::goLockedAd)
      .Field("goEquipedSelect", &Self::goEquipedSelect)
      .Field("goLightSelect", &Self::goLightSelect)
      .Field("mPoint", &Self::mPoint)
      .Field("multiple", &Self::multiple)
      .Method("OnSelectWeapon", &Self::OnSelectWeapon)
      .Method("OnPurchase", &Self::OnPurchase)
      .Method("OnEquip", &Self::OnEquip);
}

void BackPackItemView::OnCreate() {
  mButton->onClick.Add(Bind(&BackPackItemView::OnSelectWeapon));
  btnBuy->onClick.Add(Bind(&BackPackItemView::OnPurchase));
  btnEquip->onClick.Add(Bind(&BackPackItemView::OnEquip));
  btnAd->onClick.Add(Bind(&BackPackItemView::OnClickByAd));
  // The size is recorded before any selection enlarges the cell. Selecting multiplies these values
  // and releasing restores them, so repeated selections do not add up.
  width = object()->size().x;
  height = object()->size().y;
  goLightSelect->SetActive(false);
}

bool BackPackItemView::IsInUse() const { return Profile().IsWeaponInUse(weaponId); }

// Expects weaponId, weaponType and backPackPanel to be set already, since InitState files an
// equipped cell with the panel under its type. An id without a row leaves weaponItem empty and the
// cell undrawn.
void BackPackItemView::InitializeData() {
  weaponItem = Tables().GetWeaponByid(weaponId);
  if (!weaponItem) return;
  SetWeaponLevel(weaponItem->grade);
  SetWeaponIcon();
  weaponName->SetText(weaponItem->name);
  priceText->SetText(Global::CurrencyScaleConversion(weaponItem->price));
  InitState();
}

void BackPackItemView::SetWeaponLevel(int grade) {
  const Asset<Sprite> badge = GradePicture(grade);
  weaponLevel->SetSprite(badge);
  // The image takes its size from the badge, so this runs only when there is one.
  if (badge) weaponLevel->SetNativeSize();
}

void BackPackItemView::SetWeaponIcon() { ShowPicture(weaponIcon, WeaponPicture(weaponId)); }

void BackPackItemView::SetFalse() {
  for (const Ref<SceneObject>& part :
       {goAd, goFragment, goEquipSelect, goBuySelect, goAdSelect, goEquipedSelect})
    SetActiveFalse(part);
}

void BackPackItemView::ShowOwned(bool owned) {
  weaponName->SetColor(owned ? textGreenColor : textBlueColor);
  mBg->SetSprite(owned ? mBgSelect : mBgNonSelect);
}

// Shows progress as text and as a bar: 3 of 12 reads "3/12" and fills 0.25. A weapon that needs no
// fragments gets a full bar, which also avoids dividing by zero.
void BackPackItemView::ShowFragments(int collected) {
  const int needed = weaponItem->maxFragmentCount;
  goFragment->SetActive(true);
  textProgress->SetText(Format("{0}/{1}", collected, needed));
  mSlider->SetValue(needed > 0 ? static_cast<float>(collected) / static_cast<float>(needed) : 1);
}

void BackPackItemView::ShowEquipped(bool shown) { goEquipedSelect->SetActive(shown); }

// Draws the unselected look from the profile, starting from a cell with its state parts cleared.
// Ownership is tested first, so an advertisement weapon that has been earned shows as owned.
void BackPackItemView::InitState() {
  SetFalse();
  const WeaponState state = State();
  if (state == WeaponState::Own) {
    ShowOwned(true);
    if (IsInUse()) {
      ShowEquipped(true);
      // Records the cell as the equipped one of its type, so that MarkEquipped can take the mark
      // off it when another weapon is equipped.
      backPackPanel->curItemUiDic[weaponType] = this;
    }
    return;
  }
  if (IsAdWeapon()) {
    ShowOwned(false);
    goAd->SetActive(true);
    return;
  }
  switch (state) {
    case WeaponState::InStock:
      ShowOwned(false);
      // In stock means fully collected, so the maximum is passed as the count and the bar is full.
      ShowFragments(weaponItem->maxFragmentCount);
      return;
    case WeaponState::Inactive:
      if (const int collected = Profile().GetFragmentCounts(weaponId);
          collected < weaponItem->maxFragmentCount) {
        ShowOwned(false);
        ShowFragments(collected);
        return;
      }
      // The fragments are complete, so the new state is saved before the look is worked out again;
      // the second pass then draws the weapon as in stock. With 10 needed, 9 stays above and 10
      // arrives here.
      Profile().SetWeaponInStock(weaponId);
      return InitState();
    default:
      Log::Error(kBadStateLog);
  }
}

// A press on the selected cell is ignored, which avoids rebuilding the model and growing the cell
// again.
void BackPackItemView::OnSelectWeapon() {
  if (!backPackPanel || backPackPanel->preItem == this) return;
  // No cell is selected yet when the screen opens, so the automatic first selection makes no
  // sound.
  if (backPackPanel->preItem) PlaySound("SE_CHANGEWEAPON");
  ResetClickState();
  OnSelectState();
}

// The previous cell is never this one, because OnSelectWeapon has returned in that case. It is
// released before preItem changes, and it may belong to the other tab, so a hidden cell also goes
// back to its normal size.
void BackPackItemView::ResetClickState() {
  if (const Ref<BackPackItemView> previous = backPackPanel->preItem) previous->OnReleaseState();
  backPackPanel->preItem = this;
}

// Undoes OnSelectState: buttons and light go off and the recorded size returns. The equipped mark
// stays on the weapon in use, and the fragment bar is left alone because it belongs to the
// unselected look as well.
void BackPackItemView::OnReleaseState() {
  for (const Ref<SceneObject>& part : {goEquipSelect, goBuySelect, goAdSelect, goLightSelect})
    part->SetActive(false);
  if (!IsInUse()) ShowEquipped(false);
  mBg->SetSprite(State() == WeaponState::Own ? mBgSelect : mBgNonSelect);
  object()->SetSize({width, height});
  mPoint->SetLocalScale(1);
  mPoint->SetAnchoredPosition({});
}

// Enlarges the cell from its recorded size and then shows one action for its state.
void BackPackItemView::OnSelectState() {
  goLightSelect->SetActive(true);
  object()->SetSize({width * multiple, height * multiple});
  mPoint->SetLocalScale(multiple);
  // Shifts the scaled part by half of the added height. With a height of 100 and a multiple of 1.2
  // the cell gains 20 and the offset is 10.
  mPoint->SetAnchoredPosition({0, (multiple - 1) * height * 0.5f});
  goLockedAd->SetActive(false);

  const WeaponState state = State();
  if (state == WeaponState::Own) {
    mBg->SetSprite(mBgSelect);
    if (IsInUse()) {
      ShowEquipped(true);
    } else {
      goEquipSelect->SetActive(true);
    }
  } else if (IsAdWeapon()) {
    goAdSelect->SetActive(true);
    // The lock shows while advertisement rewards are closed, and OnClickByAd ignores presses for
    // as long as that holds.
    goLockedAd->SetActive(!UIManager::IsOpenAdRewardFun());
  } else if (state == WeaponState::InStock) {
    goBuySelect->SetActive(true);
  } else if (state == WeaponState::Inactive) {
    ShowFragments(Profile().GetFragmentCounts(weaponId));
  } else {
    Log::Error(kBadStateLog);
  }
  // Set before the panel calls, and used later by the purchase and advertisement steps, which have
  // no cell passed to them.
  backPackPanel->curItemUI = this;
  backPackPanel->OnModelDisplay(std::to_string(weaponId));
  backPackPanel->SetCurWeaponProperty(*this);
}

// Writes the profile first, swaps this cell's button for the equipped mark, and lets SetEquipped
// unmark the cell that had it before.
void BackPackItemView::OnEquip() {
  PlaySound("SE_CHANGEWEAPON");
  Profile().SetWeaponInUse(weaponId);
  goEquipSelect->SetActive(false);
  ShowEquipped(true);
  backPackPanel->SetEquipped(this);
}

void BackPackItemView::OnPurchase() {
  if (weaponItem) backPackPanel->OnPurchase(*weaponItem);
}

// Replaces the buy button and the fragment bar with the equip button, which is left out when the
// weapon is already in use.
void BackPackItemView::OnReceiveWeapon() {
  goBuySelect->SetActive(false);
  goFragment->SetActive(false);
  if (!IsInUse()) goEquipSelect->SetActive(true);
}

void BackPackItemView::OnClickByAd() {
  if (UIManager::IsOpenAdRewardFun()) backPackPanel->OnAdRewardClick();
}

REGISTER_COMPONENT(BackPackPanelView);

void BackPackPanelView::Describe(Type<BackPackPanelView>& type) {
  using Self = BackPackPanelView;
  type.Extends<BackpackPanelBase>()
      .Field("textGolds", &Self::textGolds)
      .Field("textTalentPoint", &Self::textTalentPoint)
      .Field("m_returnButton", &Self::m_returnButton)
      .Field("m_TopBGImage", &Self::m_TopBGImage)
      .Field("m_TophpImage", &Self::m_TophpImage)
      .Field("m_TopGBSprite", &Self::m_TopGBSprite)
      .Field("mCanvas", &Self::mCanvas);
}

void BackPackPanelView::OnCreate() {
  btn_Riflt->onClick.Add(Bind(&BackPackPanelView::OnChooseRiflt));
  btn_Shotgun->onClick.Add(Bind(&BackPackPanelView::OnChooseShotGun));
  btnBack->onClick.Add(Bind(&BackPackPanelView::OnClickBack));
  btn_Tip->onClick.Add(Bind(&BackPackPanelView::OnClickTip));
  // May be empty; SetContent then counts spacing and padding as 0.
  contentLayout = content->GetComponent<Layout>();
}

void BackPackPanelView::Start() {
  ShowBalances();
  textTalentPoint->SetText(Global::CurrencyScaleConversion(Profile().GetTalentPoint()));
  // The canvas is pointed at this camera only when the scene has the object; otherwise it keeps
  // the camera it was set up with.
  if (const Ref<SceneObject> shop = Scenes::Find("CameraShop")) {
    mCamera = shop->GetComponent<Camera>();
    mCanvas->camera = mCamera;
  }
  // preType starts as Bow, so this call is not taken for a repeat and the rifles are built.
  // Opening them first also gives perWidth its value, which the shotgun tab relies on.
  OnChooseRiflt();
  ApplyNoStabLook();
}

// The model is instantiated without a parent, so it does not go away with the panel's objects and
// has to be destroyed by hand.
void BackPackPanelView::OnDestroy() { Destroy(currDispaly); }

void BackPackPanelView::ShowBalances() {
  const std::string dollars = Global::CurrencyScaleConversion(Profile().dollars());
  textGolds->SetText(dollars);
  text_Coins->SetText(dollars);
}

// Without the no-stab setting only the parent of the return button is hidden and the rest stays as
// laid out. With it the button gets its handler, the talent points are hidden and the top images
// are changed where the sprites and images exist.
void BackPackPanelView::ApplyNoStabLook() {
  if (!ContrastTest::IsNoStab()) {
    m_returnButton->object()->parent()->SetActive(false);
    return;
  }
  // The handler captures nothing and looks up StabClose::single at the press, so it depends
  // neither on this panel nor on that object existing when the handler is added.
  m_returnButton->onClick.Add(Detached([] {
    if (StabClose::single) StabClose::single->OnClickMain();
  }));
  textTalentPoint->object()->parent()->SetActive(false);
  if (m_TopGBSprite) {
    if (const auto behind = textGolds->object()->parent()->GetComponent<Image>())
      behind->SetSprite(m_TopGBSprite);
    if (m_TophpImage) m_TophpImage->SetSprite(m_TopGBSprite);
  }
  if (m_TopBGImage) m_TopBGImage->SetEnabled(false);
}

void BackPackPanelView::OnChooseRiflt() {
  btn_Riflt->object()->Child(1)->SetActive(true);
  btn_Shotgun->object()->Child(1)->SetActive(false);
  SetWeaponType(WeaponType::Riflt);
}

void BackPackPanelView::OnChooseShotGun() {
  btn_Riflt->object()->Child(1)->SetActive(false);
  btn_Shotgun->object()->Child(1)->SetActive(true);
  SetWeaponType(WeaponType::Shotgun);
}

// Both branches hide the old list, size the content and select an opening cell; only the first
// visit creates cells. preType changes last because SetDisable uses it to find the list being
// left.
void BackPackPanelView::SetWeaponType(WeaponType type) {
  if (type == preType) return;
  SetDisable();
  std::vector<Ref<SceneObject>>& cells = typeList[type];
  if (!cells.empty()) {
    InitWeaponModel(type);
    SetContent(type);
    for (const Ref<SceneObject>& cell : cells) cell->SetActive(true);
  } else {
    // Only the width is reset; SetContent works out the real one once the cells exist and can be
    // counted.
    content->SetSize({0, content->size().y});
    const Ref<SceneObject> stored = Resources::Template(kCellTemplate);
    for (const int id : WeaponShowContrl::ShowOrder(type)) {
      const Ref<SceneObject> made = Instantiate(stored, content);
      made->SetName(std::to_string(id));
      const auto cell = made->GetComponent<BackPackItemView>();
      cell->weaponId = id;
      cell->backPackPanel = this;
      cell->weaponType = type;
      cell->InitializeData();
      cells.push_back(made);
      // Measured on the first rifle cell while no new cell has been selected. After SelectOpening
      // the measured cell could be the enlarged one, and the content would come out too wide.
      if (type == WeaponType::Riflt && perWidth == 0) perWidth = made->size().x;
      itemDic[id] = cell;
    }
    SetContent(type);
    SelectOpening(type);
  }
  preType = type;
}

void BackPackPanelView::SetDisable() {
  for (const Ref<SceneObject>& cell : typeList[preType]) cell->SetActive(false);
}

// Used when returning to a tab already built. The old model goes first, and the selection then
// makes the new one through OnModelDisplay.
void BackPackPanelView::InitWeaponModel(WeaponType type) {
  Destroy(std::exchange(currDispaly, {}));
  SelectOpening(type);
}

void BackPackPanelView::SelectOpening(WeaponType type) {
  const std::span<const int> order = WeaponShowContrl::ShowOrder(type);
  int id = Profile().GetWeaponInUse(type);
  // An id of -1 stands for no weapon of this type in use, and the first of the show order takes
  // its place. An id that has no cell selects nothing.
  if (id == -1 && !order.empty()) id = order.front();
  if (const auto found = itemDic.find(id); found != itemDic.end()) found->second->OnSelectWeapon();
}

// Must run after the list is filled, since it counts the cells. Five cells of width 200 with
// spacing 10 and left padding 20 give 210 * 5 + 20 + 50 = 1120.
void BackPackPanelView::SetContent(WeaponType type) {
  const float spacing = contentLayout ? contentLayout->spacing.x : 0;
  const float left = contentLayout ? contentLayout->padding.x : 0;
  const auto count = static_cast<float>(typeList[type].size());
  content->SetSize({(spacing + perWidth) * count + left + kContentSlack, content->size().y});
}

void BackPackPanelView::OnModelDisplay(const std::string& idText) { CreatModle(idText); }

// The old model is removed before the new one is looked up, so a weapon without a stored model
// leaves the display empty and the reference null.
void BackPackPanelView::CreatModle(const std::string& idText) {
  Destroy(std::exchange(currDispaly, {}));
  const Ref<SceneObject> stored = Resources::Template(kModelFolder + idText);
  if (!stored) return;
  currDispaly = Instantiate(stored);
  // Listeners are handed the new model here, before its position is adjusted.
  EventBus::Broadcast(WeaponPoint::MSG_WEAPON_POINT, currDispaly);
  // A safe area lower than the full height signals the cut-out. The drop is a fixed amount,
  // whatever the difference is.
  if (Screen::safeArea().height < Screen::kHeight)
    currDispaly->SetPosition(currDispaly->position() - Vec3{0, kCutOutDrop, 0});
}

void BackPackPanelView::SetCurWeaponProperty(const BackPackItemView& cell) {
  if (!cell.weaponItem) return;
  ShowWeaponInfo(*cell.weaponItem);
  // Reuses the badge the cell already holds, so the cell has to have passed InitializeData.
  curWeaponGrade->SetSprite(cell.weaponLevel->sprite());
  PropertiesShow(cell.weaponType == WeaponType::Riflt);
}

void BackPackPanelView::SetEquipped(const Ref<BackPackItemView>& cell) {
  MarkEquipped(curItemUiDic, cell, &BackPackItemView::ShowEquipped);
}

void BackPackPanelView::OnPurchase(const pellam::WeaponDefine& row) {
  // The buy group is on screen only for a weapon in stock; a second press must not pay again.
  if (!BuyInStockForDollars(row, "buy weapon")) return;
  // The balance is shown in two texts, and both are renewed now that the purchase has gone
  // through. A refused purchase returns above and changes nothing on screen.
  ShowBalances();
  OnPurchaseSuccess(row);
}

void BackPackPanelView::OnPurchaseSuccess(const pellam::WeaponDefine& row) {
  purchaseSuss = PurchaseSuccess::ShowBought(Tables().GetWeaponByid(row.id), WeaponUnlockType::Shop,
                                             Bind(&BackPackPanelView::OnPurchaseClose));
  // Gives the gained panel a way back to this screen besides the close callback. The callback only
  // restores the model, while OnGainedEquip and OnGainedKept update the bought cell.
  if (purchaseSuss) purchaseSuss->backpackPanelMgr = this;
  // Hidden rather than destroyed, so OnPurchaseClose can show the same model again.
  if (currDispaly) currDispaly->SetActive(false);
}

void BackPackPanelView::OnGainedEquip() {
  if (!curItemUI) return;
  curItemUI->OnReceiveWeapon();
  curItemUI->OnPurchaseAndEquip();
}

void BackPackPanelView::OnGainedKept() {
  if (curItemUI) curItemUI->OnReceiveWeapon();
}

void BackPackPanelView::OnPurchaseClose() {
  if (currDispaly) currDispaly->SetActive(true);
}

void BackPackPanelView::OnAdRewardClick() {
  // The id is taken before anything is destroyed, as the new panel needs it; 0 means that no cell
  // was selected.
  const int weaponId = curItemUI ? curItemUI->weaponId : 0;
  Destroy(object());
  // The bookmark bar is an object of its own and would stay on screen if only this panel were
  // destroyed.
  if (const auto bar = Scenes::FindComponent<UIBookMarkPanel>()) Destroy(bar->object());
  Destroy(currDispaly);
  if (const auto panel = CreateObject<AdRewardPanel>("UnPack/AdRewardPanel"))
    panel->OnShow(weaponId);
}

void BackPackPanelView::OnClickTip() {
  // The new state is worked out once and given to both the tip and the button's second child, so
  // the two always match.
  const bool shown = !tip->activeSelf();
  tip->SetActive(shown);
  btn_Tip->object()->Child(1)->SetActive(shown);
}

void BackPackPanelView::OnClickBack() {
  ReloadMap();
  Destroy(object());
  // The model stands outside the panel, so it gets its own call here.
  Destroy(currDispaly);
}

void BackPackPanelView::ReloadMap() { GameView::ReopenMap(); }
