/*
 * Runs the shop screen: it shows the selected weapon's model, gauges and price, and equips it,
 * sells it or plays an advertisement for it. A click on a cell comes in through OnModelDisplay,
 * which swaps the model and picks one face for the weapon's state, and then WeaponPropertiesSet,
 * which stores the cell, row and price that the buttons work on. Purchases and paid advertisements
 * end in OnPurchaseSuccess, which hides the model until the purchase view closes. The profile
 * holds ownership and balances, so the faces are drawn again after each change to it.
 */
#include "game/weapons/weapon_shop_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/messaging/event_bus.h"
#include "engine/system/prefs.h"
#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/lobby/hub/game_bg_view.h"
#include "game/lobby/hub/game_view.h"
#include "game/lobby/purchase_tip.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/offers/ad_reward_panel.h"
#include "game/services/ads/ad_perception.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/weapons/purchase_success.h"
#include "game/weapons/weapon_purchase.h"
#include "game/weapons/weapon_shop_list.h"

using pellam::WeaponState;
using CurrencyType = Global::CurrencyType;
using WeaponType = Global::WeaponType;

namespace {

constexpr char kModelFolder[] = "Weapon/WeaponPrefabShop/";
constexpr char kUnlockClip[] = "Unlock_New";
// The buy face waits for most of the unlock clip.
constexpr float kUnlockRevealShare = 1.2f;
// From this level on a locked weapon shows the stay-tuned face in place of the lock: 399 still has
// the lock, 400 does not.
constexpr int kComingLaterLevel = 400;
constexpr int kPromisedWeapon = 16;
constexpr int kPromisedLevel = 25;
// Marks a weapon in stock whose unlock clip has not played yet. ShowSituationFace changes it to
// the seen flag.
constexpr int kNewFlag = -1;
constexpr int kSeenFlag = 1;
constexpr float kAdSeconds = 3;
constexpr int kLevelPrefixText = 146001;

// The tints behind the model, one of which SetBgColor draws.
constexpr std::array kBgColors = {Color::Bytes(255, 210, 251), Color::Bytes(165, 167, 255),
                                  Color::Bytes(250, 207, 162), Color::Bytes(161, 209, 209)};

// The leading room is the lock's.
std::string UnlockLevelText(int level) {
  return Format("    {0} {1}", Global::GetLanguage(kLevelPrefixText, "LV"), level);
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Nearest(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

// Shorter times fill more bars: 2.5 s gives 1, 2 s gives 0.25 / 0.12 + 1 = 3.08, so 3, and 1.25 s
// gives 9. Zero or less would break the division and gives 0. Times well above 2.5 s come out
// negative, which lights no bar.
int ShopGauges::PrepareSpeed(float seconds) {
  if (seconds <= 0) return 0;
  return static_cast<int>(std::floor((2.5f / seconds - 1) / 0.12f + 1));
}

// One bar for each full 64 m/s above 432, with the rest cut off: 800 gives 368 / 64 = 5.75, so 5.
int ShopGauges::BulletSpeed(float metresPerSecond) {
  return static_cast<int>((metresPerSecond - 432) / 64);
}

// One bar for each 14 percent, rounded: 55 gives 0.70 / 0.14 = 5, and 60 gives 5.36, which is 5 as
// well.
int ShopGauges::Magnification(float scopePercent) {
  return Nearest((scopePercent / 100 + 0.15f) / 0.14f);
}

// A bar is worth 1.35 percent here: 5 gives 6.3 / 1.35 - 1 = 3.67, so 4 bars, and 0 gives none.
int ShopGauges::AttackRange(float scopePercent) {
  return Nearest((scopePercent + 1.3f) / 1.35f - 1);
}

// The same scale applied to rounds: a magazine of 8 gives 5.89, so 6 bars, and one of 2 gives
// 1.44, so 1.
int ShopGauges::CartridgeCapacity(float magazine) { return Nearest((magazine + 1.3f) / 1.35f - 1); }

REGISTER_COMPONENT(WeaponShopPanel);

void WeaponShopPanel::Describe(Type<WeaponShopPanel>& type) {
  using Self = WeaponShopPanel;
  type.Field("typeManager", &Self::typeManager)
      .Field("modelPoint", &Self::modelPoint)
      .Field("mCanvas", &Self::mCanvas)
      .Field("equip_purchase", &Self::equip_purchase)
      .Field("purchaseTxt", &Self::purchaseTxt)
      .Field("imgCurrency", &Self::imgCurrency)
      .Field("goPurchase", &Self::goPurchase)
      .Field("equipImage", &Self::equipImage)
      .Field("equipedImage", &Self::equipedImage)
      .Field("unlocking", &Self::unlocking)
      .Field("StayTunedFor", &Self::StayTunedFor)
      .Field("adCountDown", &Self::adCountDown)
      .Field("coolingTimeTxt", &Self::coolingTimeTxt)
      .Field("btnAdRewardGet", &Self::btnAdRewardGet)
      .Field("rewardLoading", &Self::rewardLoading)
      .Field("unlockPoint", &Self::unlockPoint)
      .Field("animation", &Self::animation)
      .Field("bg", &Self::bg)
      .Field("level", &Self::level)
      .Field("currChioseWeapon", &Self::currChioseWeapon)
      .Field("unlockCondition", &Self::unlockCondition)
      .Field("dollarTxt", &Self::dollarTxt)
      .Field("diamondTxt", &Self::diamondTxt)
      .Field("btn_Back", &Self::btn_Back)
      .Field("btn_Tip", &Self::btn_Tip)
      .Field("tip", &Self::tip)
      .Field("prepareSpeedRatioText", &Self::prepareSpeedRatioText)
      .Field("bulletSpeedRatioText", &Self::bulletSpeedRatioText)
      .Field("magnificationRatioText", &Self::magnificationRatioText)
      .Field("cartridgeCapacityTxt", &Self::cartridgeCapacityTxt)
      .Field("attackRangeTxt", &Self::attackRangeTxt)
      .Field("prepareSpeedTrans", &Self::prepareSpeedTrans)
      .Field("bulletSpeedTrans", &Self::bulletSpeedTrans)
      .Field("magnificationTrans", &Self::magnificationTrans)
      .Field("cartridgeCapacityTrans", &Self::cartridgeCapacityTrans)
      .Field("attackRangeTrans", &Self::attackRangeTrans)
      .Field("unlockWeaponID", &Self::unlockWeaponID)
      .Method("OnClikEquipOrPurchase", &Self::OnClikEquipOrPurchase)
      .Method("OnEquipOrPurchase", &Self::OnEquipOrPurchase)
      .Method("OnClickBack", &Self::OnClickBack)
      .Method("OnClickTip", &Self::OnClickTip)
      .Method("OnAdRewardClick", &Self::OnAdRewardClick)
      .Method("SetBgColor", &Self::SetBgColor);
}

void WeaponShopPanel::Start() {
  if (const Ref<SceneObject> shop = Scenes::Find("CameraShop")) {
    mCamera = shop->GetComponent<Camera>();
    mCanvas->camera = mCamera;
  }
  // The shop opens on the type fitted to the highest level reached. Without a reached level or a
  // row for it, type 0 is used.
  const int reached = Orv::Data::PlayerProxy::instance().maxlevel();
  const auto levelRow = reached > 0 ? Tables().GetLevelByID(reached) : Row<pellam::LevelDefine>{};
  weaponType = static_cast<WeaponType>(levelRow ? levelRow->fittedWeapon : 0);
  btn_Back->onClick.Add(Bind(&WeaponShopPanel::OnClickBack));
  btn_Tip->onClick.Add(Bind(&WeaponShopPanel::OnClickTip));
  equip_purchase->onClick.Add(Bind(&WeaponShopPanel::OnClikEquipOrPurchase));
  btnAdRewardGet->onClick.Add(Bind(&WeaponShopPanel::OnAdRewardClick));
  ShowBalances();
  UIManager::Offers().shop.report = BindWeak(&WeaponShopPanel::OnAdCooling);
  // Cleared before the tab is opened, because opening it clicks a cell. That click makes a model
  // which reads the flag, and it may itself complete a purchase and set the flag.
  IsOpenUnlockView = false;
  typeManager->WeaponShopInit(static_cast<int>(weaponType));
}

void WeaponShopPanel::OnEnable() {
  UIManager::Navigation().isEnterShop = true;
  EventBus::Broadcast(pellam::kUIOpen, pellam::UIEnum::Store);
}

void WeaponShopPanel::OnDisable() {
  UIManager::Navigation().isEnterShop = false;
  EventBus::Broadcast(pellam::kUIClose, pellam::UIEnum::Store);
}

void WeaponShopPanel::OnDestroy() {
  // The countdown is shared and outlives this screen, so it must stop reporting here.
  UIManager::Offers().shop.report = nullptr;
  Destroy(currDispaly);
}

void WeaponShopPanel::ShowBalances() {
  diamondTxt->SetNumber(Profile().diamonds());
  dollarTxt->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
}

// Takes the weapon id as decimal text, which also names the model's template. It leaves the cell,
// row and price alone; WeaponPropertiesSet follows with those.
void WeaponShopPanel::OnModelDisplay(const std::string& weaponId) {
  if (currDispaly) {
    // The reference is emptied along with the model, so that a weapon without a template does not
    // leave it pointing at a destroyed one.
    Destroy(std::exchange(currDispaly, {}));
  } else {
    bg->SetColor(Color::White());
  }
  CreatModle(weaponId);
  SetCurrSkinState(weaponId);
}

void WeaponShopPanel::CreatModle(const std::string& weaponId) {
  const Ref<SceneObject> stored = Resources::Template(kModelFolder + weaponId);
  if (!stored) return;
  currDispaly = Instantiate(stored, modelPoint);
  // A model made while the purchase view is open stays hidden until OnPurchaseClose shows it.
  currDispaly->SetActive(!IsOpenUnlockView);
}

void WeaponShopPanel::WeaponPropertiesSet(const Ref<WeaponItemUI>& cell,
                                          const pellam::WeaponDefine& row) {
  cell->ShowChoice(true);
  // Clicking the selected cell again must not take away the mark just set.
  if (mWeapon && mWeapon != cell) mWeapon->ShowChoice(false);
  level->SetSprite(cell->weaponLevel->sprite());
  if (level->sprite()) level->SetNativeSize();
  mWeapon = cell;
  currWeapon = Tables().GetWeaponByid(row.id);
  currChioseWeapon->SetText(row.name);
  // Kept for PurchaseComplete and ShowAdViews, so both work with the price of the weapon on
  // display.
  price = row.price;
  if (static_cast<CurrencyType>(row.currentcyType) == CurrencyType::RewardAdView) {
    ShowAdViews();
  } else {
    purchaseTxt->SetNumber(price);
  }
  // Copied from the cell, which must have chosen its currency picture before it is clicked.
  imgCurrency->SetSprite(cell->currencyKind->sprite());
}

void WeaponShopPanel::ShowAdViews() {
  purchaseTxt->SetText(Format("{0}/{1}", std::min(Profile().rewardAdViews(), price), price));
}

void WeaponShopPanel::SetCurrSkinState(const std::string& weaponId) {
  // Also after it has played: the clip leaves the lock face faded out.
  ResetAni(animation, kUnlockClip);
  // A reveal that was due for the weapon shown before must not show this one's buy face.
  CancelCalls();
  SetAdSpinner(rewardLoading, false);
  // Text that is not a number becomes id 0. If no row has the id, all the faces below stay hidden.
  const int id = ParseInt(weaponId).value_or(0);
  SetWeaponProperty(id);
  for (const Ref<SceneObject>& face :
       {equipImage, equipedImage, goPurchase, StayTunedFor, unlocking, adCountDown})
    face->SetActive(false);
  btnAdRewardGet->object()->SetActive(false);
  unlockPoint->SetActive(true);
  if (const auto row = Tables().GetWeaponByid(id)) ShowSituationFace(*row);
}

// Picks the face by the first rule that fits: in use, advertisement reward, owned, newly in stock,
// in stock, locked. The order matters, as an owned weapon in use would otherwise offer to be
// equipped again. SetCurrSkinState has hidden all the faces before this.
void WeaponShopPanel::ShowSituationFace(const pellam::WeaponDefine& row) {
  const WeaponState state = Profile().weapons().ValueOr(row.id, WeaponState::Inactive);
  const bool countDown = UIManager::Offers().shop.running &&
                         static_cast<CurrencyType>(row.currentcyType) == CurrencyType::RewardAdView;
  if (Profile().IsWeaponInUse(row.id)) {
    equipedImage->SetActive(true);
  } else if (UIManager::IsAdRewardWeapon(row.id)) {
    if (state == WeaponState::Own) {
      equipImage->SetActive(true);
    } else {
      btnAdRewardGet->object()->SetActive(true);
    }
  } else if (state == WeaponState::Own) {
    equipImage->SetActive(true);
  } else if (state == WeaponState::InStock && Prefs::Has(row.name) &&
             Prefs::GetInt(row.name) == kNewFlag) {
    // A new weapon first shows its lock, which the clip opens. The flag is stored as the clip
    // starts, so it plays once even if the player picks another weapon meanwhile.
    unlocking->SetActive(true);
    animation->Restart(kUnlockClip);
    Prefs::SetInt(row.name, kSeenFlag);
    // The buy face appears at the clip's length divided by 1.2, so a clip of 3 s is followed by it
    // after 2.5 s, just before the end.
    CallAfter(animation->Length(kUnlockClip) / kUnlockRevealShare,
              Bind(&WeaponShopPanel::RevealPurchase, countDown));
  } else if (state == WeaponState::InStock) {
    RevealPurchase(countDown);
  } else if (row.unlockLevel < kComingLaterLevel) {
    unlocking->SetActive(true);
  } else {
    StayTunedFor->SetActive(true);
  }
}

void WeaponShopPanel::RevealPurchase(bool withCountDown) {
  unlocking->SetActive(false);
  goPurchase->SetActive(true);
  if (withCountDown) adCountDown->SetActive(true);
}

// Sampling at time 0 puts the clip's first pose back on the objects, and the stop keeps it from
// playing on from there.
void WeaponShopPanel::ResetAni(const Ref<Animation>& animation, std::string_view clip) {
  animation->Play(clip);
  animation->State(clip).time = 0;
  animation->Sample();
  animation->Stop(clip);
}

void WeaponShopPanel::SetWeaponProperty(int weaponId) {
  const auto row = Tables().GetWeaponByid(weaponId);
  if (!row) return;
  SetUnlockCondition(row->unlockLevel, weaponId);
  ShowWeaponInfo(*row);
}

void WeaponShopPanel::SetUnlockCondition(int level, int weaponId) {
  // The promised weapon names its fixed level here too, so the panel agrees with its cell in the
  // list.
  unlockCondition->SetText(UnlockLevelText(weaponId == kPromisedWeapon ? kPromisedLevel : level));
}

void WeaponShopPanel::ShowWeaponInfo(const pellam::WeaponDefine& row) {
  const std::string scope = Format("{0}{1}{2}", "+", row.displayScopeFOV, "%");
  switch (static_cast<WeaponType>(row.weaponType)) {
    case WeaponType::Riflt:
      prepareSpeedRatioText->SetText(Format("{0}{1}", row.displayPrepareSpeed, "s"));
      bulletSpeedRatioText->SetText(Format("{0}{1}", row.displayBulletSpeed, "m/s"));
      magnificationRatioText->SetText(scope);
      SetPropertyVaule(prepareSpeedTrans, ShopGauges::PrepareSpeed(row.displayPrepareSpeed));
      SetPropertyVaule(bulletSpeedTrans, ShopGauges::BulletSpeed(row.displayBulletSpeed));
      SetPropertyVaule(magnificationTrans, ShopGauges::Magnification(row.displayScopeFOV));
      break;
    // Shotguns reuse the rifle columns: displayBulletSpeed holds the magazine and displayScopeFOV
    // the range.
    case WeaponType::Shotgun:
      cartridgeCapacityTxt->SetNumber(static_cast<long long>(row.displayBulletSpeed));
      attackRangeTxt->SetText(scope);
      SetPropertyVaule(attackRangeTrans, ShopGauges::AttackRange(row.displayScopeFOV));
      SetPropertyVaule(cartridgeCapacityTrans,
                       ShopGauges::CartridgeCapacity(row.displayBulletSpeed));
      break;
    default:
      break;
  }
}

// Lights the first bars by child order: a value of 3 enables children 0, 1 and 2. Zero or a
// negative value lights none, and one above the child count lights them all.
void WeaponShopPanel::SetPropertyVaule(const Ref<SceneObject>& gauge, int value) {
  for (int index = 0; index < gauge->childCount(); ++index) {
    if (const auto bar = gauge->Child(index)->GetComponent<Image>()) bar->SetEnabled(index < value);
  }
}

// One button for three jobs: it equips an owned weapon, offers the advertisement for an unowned
// reward, or starts the purchase of a weapon in stock. A weapon already in use or still locked is
// left unchanged.
void WeaponShopPanel::OnClikEquipOrPurchase() {
  if (!currWeapon) return;
  const pellam::WeaponDefine& row = *currWeapon;
  const WeaponState state = Profile().weapons().ValueOr(row.id, WeaponState::Inactive);
  const bool adReward = UIManager::IsAdRewardWeapon(row.id);
  if (state == WeaponState::Own || adReward) {
    if (state == WeaponState::Own && !Profile().IsWeaponInUse(row.id)) {
      PlaySound("SE_CHANGEWEAPON");
      Profile().SetWeaponInUse(row.id);
      EquipedStateContrl();
    } else if (state != WeaponState::Own) {
      btnAdRewardGet->object()->SetActive(true);
    }
  } else if (state == WeaponState::InStock && row.isCommon > 0) {
    const auto kind = static_cast<CurrencyType>(row.currentcyType);
    if (kind == CurrencyType::RewardAdView) {
      PlayRewardAd();
    } else {
      OnClickPurchase(kind);
    }
  }
  // Redraws the cell from the profile. An advertisement ends later, so OnRewardAdPaid does this
  // again.
  if (mWeapon) mWeapon->ResetCurretInfo();
}

// Equips only. A weapon in stock is not bought here, and a locked one is logged.
void WeaponShopPanel::OnEquipOrPurchase() {
  if (!currWeapon) return;
  const int id = currWeapon->id;
  const WeaponState state = Profile().weapons().ValueOr(id, WeaponState::Inactive);
  if (state == WeaponState::Own && !Profile().IsWeaponInUse(id)) {
    PlaySound("SE_CHANGEWEAPON");
    Profile().SetWeaponInUse(id);
    EquipedStateContrl();
  } else if (state == WeaponState::Inactive) {
    Log::Error("the weapon {0} is not available yet", id);
  }
  if (mWeapon) mWeapon->ResetCurretInfo();
}

// Moves the equipped mark within the current tab, so a rifle and a shotgun can each keep one. The
// new cell's own mark is not drawn here; the callers do that through ResetCurretInfo, after the
// profile has changed.
void WeaponShopPanel::EquipedStateContrl() {
  equipImage->SetActive(false);
  equipedImage->SetActive(true);
  goPurchase->SetActive(false);
  Ref<WeaponItemUI>& marked = currEquiped[weaponType];
  if (marked && marked != mWeapon) marked->ShowEquipped(false);
  marked = mWeapon;
}

// Coins and advertisement views are not charged here; other kinds than the two below do nothing.
void WeaponShopPanel::OnClickPurchase(CurrencyType kind) {
  if (kind == CurrencyType::Dollar) {
    PurchaseComplete(Profile().dollars(), dollarTxt, true);
  } else if (kind == CurrencyType::Diamond) {
    PurchaseComplete(Profile().diamonds(), diamondTxt, false);
  }
}

// The balance was read before the payment, so the text shows balance - price: 12000 with a price
// of 5000 leaves 7000.
void WeaponShopPanel::PurchaseComplete(int balance, const Ref<Text>& text, bool isDollar) {
  const pellam::WeaponDefine& row = *currWeapon;
  const CurrencyType kind = isDollar ? CurrencyType::Dollar : CurrencyType::Diamond;
  // On too little money the tip is already up, and the faces stay as they were.
  if (!PayForWeapon(row, kind, price, "weapon shop")) return;
  OnPurchaseSuccess(row);
  text->SetText(Global::CurrencyScaleConversion(balance - price));
  ShowOwnedFace();
}

// A bought weapon is owned but not yet in use, so the equip face replaces the price.
void WeaponShopPanel::ShowOwnedFace() {
  goPurchase->SetActive(false);
  adCountDown->SetActive(false);
  equipImage->SetActive(true);
}

// The weapon's id is bound when the advertisement starts, because the player may select another
// cell before it ends. The failure tip captures nothing from the panel, so it does not depend on
// it.
void WeaponShopPanel::PlayRewardAd() {
  const auto explain = [] {
    Global::TipOfNoEnoughCoin()->OnCoinInsufficient(static_cast<int>(CurrencyType::RewardAdView));
  };
  RewardedAdRequest::Begin(object(),
                           {.type = pellam::RewardedAdType::STORE,
                            .watchdogSeconds = kAdSeconds,
                            .spinner = rewardLoading,
                            .label = imgCurrency->object(),
                            .buttons = {equip_purchase},
                            .showsNoAdTip = false,
                            .onReward = Bind(&WeaponShopPanel::OnRewardAdPaid, currWeapon->id),
                            .onFailure = Detached(explain)});
}

// Adds one view to a count that all the weapons paid this way share, and restarts the wait. With a
// price of 5, the view that brings the count from 4 to 5 makes the weapon owned. The views are not
// spent by this.
void WeaponShopPanel::OnRewardAdPaid(int weaponId) {
  Profile().SetRewardAdViews(pellam::data::Sum(Profile().rewardAdViews(), 1));
  UIManager::Offers().shop.timeLeft = UIManager::mFT;
  UIManager::Offers().shop.running = true;
  // The advertisement pays for the weapon it was asked for, whichever cell is selected by now.
  const bool shown = currWeapon && currWeapon->id == weaponId;
  if (shown) ShowAdViews();
  const auto row = Tables().GetWeaponByid(weaponId);
  if (Profile().rewardAdViews() >= row->price) {
    Profile().SetWeaponOwn(weaponId);
    OnPurchaseSuccess(*row);
    if (shown) ShowOwnedFace();
  } else if (shown) {
    adCountDown->SetActive(true);
  }
  // Comes after the wait has been started, because each cell's mask checks whether it is running.
  RefreshRewardInfo();
  if (mWeapon) mWeapon->ResetCurretInfo();
}

// Covers the cells of both tabs built so far, since the shared count changes the price text of
// each. Advertisement rewards show no such count and are skipped.
void WeaponShopPanel::RefreshRewardInfo() {
  for (const auto& [id, cell] : typeManager->Items()) {
    if (cell->currencyType != CurrencyType::RewardAdView || UIManager::IsAdRewardWeapon(id))
      continue;
    cell->ResetCurretInfo();
    cell->OnADCooling();
  }
}

void WeaponShopPanel::OnAdCooling(float secondsLeft) {
  if (secondsLeft <= 0) return adCountDown->SetActive(false);
  // Whole seconds and hundredths, both cut off and padded to two digits: 5.5 reads "05:50".
  const int whole = static_cast<int>(secondsLeft);
  const int hundredths = static_cast<int>((secondsLeft - static_cast<float>(whole)) * 100);
  coolingTimeTxt->SetText(Format("{0:D2}:{1:D2}", whole, hundredths));
}

void WeaponShopPanel::SetAdBtnActive(bool active) { btnAdRewardGet->object()->SetActive(active); }

// Opens the purchase view and hides the model behind it. The flag also covers models made while
// the view is open.
void WeaponShopPanel::OnPurchaseSuccess(const pellam::WeaponDefine& row) {
  IsOpenUnlockView = true;
  purchaseSuss =
      PurchaseSuccess::ShowBought(Tables().GetWeaponByid(row.id), WeaponUnlockType::Normal,
                                  Bind(&WeaponShopPanel::OnPurchaseClose));
  if (purchaseSuss) purchaseSuss->shopPanel = this;
  if (currDispaly) currDispaly->SetActive(false);
}

void WeaponShopPanel::OnPurchaseClose() {
  IsOpenUnlockView = false;
  if (currDispaly) currDispaly->SetActive(true);
}

void WeaponShopPanel::OnClickTip() {
  const bool shown = !tip->activeSelf();
  tip->SetActive(shown);
  btn_Tip->object()->Child(1)->SetActive(shown);
}

void WeaponShopPanel::OnClickBack() {
  ReloadMap();
  Destroy(object());
  Destroy(currDispaly);
}

// Notifies "ready" even when no view could be made, so whoever waits for it is told either way.
void WeaponShopPanel::ReloadMap() {
  if (const auto view = GameView::Create()) {
    if (const auto background = view->object()->ComponentInChildren<GameBGView>())
      background->PlayAni();
  }
  Notify("ready");
}

void WeaponShopPanel::OnAdRewardClick() {
  // Read before the panel is destroyed, and handed to the reward panel afterwards. Without a
  // selection it is 0.
  const int weaponId = currWeapon ? currWeapon->id : 0;
  Global::SetCurrLevel(0);
  Destroy(object());
  Destroy(currDispaly);
  UIManager::CancelCurrCoroutine();
  if (const auto panel = CreateObject<AdRewardPanel>("UnPack/AdRewardPanel"))
    panel->OnShow(weaponId);
  UIManager::HandleTempCurrency();
}

// Draws a number from 1 to 4 until it differs from the current one, so the tint changes on each
// call. The list needs at least two tints, or the loop could not end.
void WeaponShopPanel::SetBgColor() {
  int drawn = currBgColor;
  while (drawn == currBgColor) drawn = Random::Range(1, static_cast<int>(kBgColors.size()) + 1);
  currBgColor = drawn;
  bg->SetColor(kBgColors.at(static_cast<size_t>(drawn - 1)));
}

// Answers -1 when the weapon has no skin.
int WeaponShopPanel::GetSkinID(int originalId) {
  const auto skin = GetSkinWeaponByOriginalId(originalId);
  return skin ? skin->id : -1;
}

// A skin is a row with isCommon at 0 that names the weapon as its original. If several do, the
// first in table order is taken.
Row<pellam::WeaponDefine> WeaponShopPanel::GetSkinWeaponByOriginalId(int originalId) {
  for (const pellam::WeaponDefine& weapon : Tables().Weapon) {
    if (weapon.originalId == originalId && weapon.isCommon == 0)
      return Tables().GetWeaponByid(weapon.id);
  }
  return {};
}
