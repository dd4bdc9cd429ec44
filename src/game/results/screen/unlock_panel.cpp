/*
 * Runs the flat pop-up for a single weapon, a list of weapons or a currency reward. OnShow or
 * BatchActive fills it and PopupAni then reveals the matching half, while RewardCurrency opens its
 * own part. OnShow keeps the weapon's row in curWeapon, which the buy and close buttons act on
 * later, leaving a preference flag that tells a bought weapon from a new one. Purchase, refusal
 * and the opened shop end in Close, and the destruction that follows brings up the purchase tips.
 */
#include "game/results/screen/unlock_panel.h"

#include "engine/assets/resources.h"
#include "engine/system/prefs.h"
#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/app/loader/res_loader_mgr.h"
#include "game/data/profile/player.h"
#include "game/lobby/purchase_tip.h"
#include "game/results/level_rewards.h"
#include "game/results/screen/win_or_lose_panel.h"
#include "game/results/settlement/countdown_settlement.h"
#include "game/rewards/pictures.h"
#include "game/weapons/weapon_purchase.h"

REGISTER_COMPONENT(UnlockItem);
REGISTER_COMPONENT(UnlockPanel);

namespace {

constexpr char kItemPath[] = "UnPack/UnLockItem";
constexpr char kShopPath[] = "Unpack/ShopPanel";
constexpr float kPopSeconds = 0.3f;
constexpr float kLightTurnSeconds = 5;
// The weapon's preference flag.
constexpr int kNewWeapon = -1;
constexpr int kBoughtWeapon = 1;

// The weapon's name is the key, so renaming a weapon in the table loses track of its flag.
void SetWeaponFlag(const pellam::WeaponDefine& weapon, int flag) {
  Prefs::SetInt(weapon.name, flag);
}

}  // namespace

void UnlockItem::Describe(Type<UnlockItem>& type) {
  type.Field("gun", &UnlockItem::gun)
      .Field("weaponLevel", &UnlockItem::weaponLevel)
      .Field("weaponName", &UnlockItem::weaponName);
}

// Filling the entry also unlocks the weapon, so building the list changes more than the screen. A
// missing picture is only logged, and name and grade are still shown.
void UnlockItem::SetWeaponInfo(const pellam::WeaponDefine& weapon, Ref<UnlockPanel> panel) {
  const Asset<Sprite> picture = WeaponPicture(weapon.id);
  if (!picture) Log::Info(">>>>>>>>>>>>当前武器解锁图缺失");
  FitPicture(gun, picture);
  weaponName->SetText(weapon.name);
  SetWeaponLevel(weapon.grade);
  UnlockRewardWeapon(weapon.id);
}

void UnlockItem::SetWeaponLevel(int grade) { ShowPicture(weaponLevel, GradePicture(grade)); }

void UnlockPanel::Describe(Type<UnlockPanel>& type) {
  type.Field("gun", &UnlockPanel::gun)
      .Field("weaponLv", &UnlockPanel::weaponLv)
      .Field("gunName", &UnlockPanel::gunName)
      .Field("price", &UnlockPanel::price)
      .Field("lightBG", &UnlockPanel::lightBG)
      .Field("mTrans", &UnlockPanel::mTrans)
      .Field("btnPurchase", &UnlockPanel::btnPurchase)
      .Field("btnClose", &UnlockPanel::btnClose)
      .Field("btnBatch", &UnlockPanel::btnBatch)
      .Field("btn_close", &UnlockPanel::btn_close)
      .Field("btnShop", &UnlockPanel::btnShop)
      .Field("content", &UnlockPanel::content)
      .Field("go_Single", &UnlockPanel::go_Single)
      .Field("go_Batch", &UnlockPanel::go_Batch)
      .Field("go_Currency", &UnlockPanel::go_Currency)
      .Field("scroll", &UnlockPanel::scroll)
      .Field("countDownSettle", &UnlockPanel::countDownSettle)
      .Field("box", &UnlockPanel::box)
      .Field("dollarsTxt", &UnlockPanel::dollarsTxt)
      .Field("diamondsTxt", &UnlockPanel::diamondsTxt)
      .Field("winOrLose", &UnlockPanel::winOrLose)
      .Method("GoShop", &UnlockPanel::GoShop);
}

void UnlockPanel::Start() {
  btnPurchase->onClick.Add(Bind(&UnlockPanel::GoPurchaseAndEquip));
  btnClose->onClick.Add(Bind(&UnlockPanel::OnClick));
  btnBatch->onClick.Add(Bind(&UnlockPanel::Close));
  btn_close->onClick.Add(Bind(&UnlockPanel::Close));
  // The shop comes with its own screen; without it the list leads nowhere else.
  btnShop->onClick.Add(Bind(&UnlockPanel::GoShop));
  btnShop->object()->SetActive(Resources::Template(kShopPath) != nullptr);
  ShowBalances();
}

void UnlockPanel::ShowBalances() {
  dollarsTxt->SetText(Global::CurrencyScaleConversion(Profile().dollars()));
  diamondsTxt->SetText(Global::CurrencyScaleConversion(Profile().diamonds()));
}

void UnlockPanel::OnShow(Row<pellam::WeaponDefine> weapon, const std::string& name) {
  if (!weapon) return;
  UnlockRewardWeapon(weapon->id);
  // The parameter is empty after the move, so the lines below read curWeapon.
  curWeapon = std::move(weapon);
  currUnlockWeaponID = curWeapon->id;
  price->SetText(Global::CurrencyScaleConversion(curWeapon->price));
  SetWeaponLevel(curWeapon->grade);
  // One of the two buttons shows, never both: a weapon priced 500 can be bought with exactly 500
  // dollars, while 499 leaves just the close button.
  const bool buys = CanPurChase(*curWeapon);
  btnPurchase->object()->SetActive(buys);
  btnClose->object()->SetActive(!buys);
  LoadWeaponShowImg(*curWeapon);
  gunName->SetText(name);
}

// An owned weapon is not sold again.
bool UnlockPanel::CanPurChase(const pellam::WeaponDefine& weapon) const {
  return !Profile().IsWeaponOwn(weapon.id) && Profile().dollars() >= weapon.price;
}

void UnlockPanel::SetWeaponLevel(int grade) { ShowPicture(weaponLv, GradePicture(grade)); }

void UnlockPanel::LoadWeaponShowImg(const pellam::WeaponDefine& weapon) {
  const Asset<Sprite> picture = WeaponPicture(weapon.id);
  if (!picture) Log::Info(">>>>>>>>>>>>当前武器解锁图缺失");
  FitPicture(gun, picture);
}

// The dollars may have been spent since the pop-up opened, so they are looked at again.
void UnlockPanel::GoPurchaseAndEquip() {
  if (!curWeapon) return;
  // Ownership is tested first, so an owned weapon is never charged for. A failed payment ends like
  // a refusal: OnClick flags the weapon as new and closes the pop-up.
  if (Profile().IsWeaponOwn(curWeapon->id) ||
      !PayForWeapon(*curWeapon, Global::CurrencyType::Dollar, curWeapon->price, "purchase equip"))
    return OnClick();
  SetWeaponFlag(*curWeapon, kBoughtWeapon);
  ShowBalances();
  if (winOrLose) winOrLose->SetCurrency();
  Profile().SetWeaponInUse(curWeapon->id);
  PlaySound("SE_CHANGEWEAPON");
  Close();
}

void UnlockPanel::OnClick() {
  if (curWeapon && !Profile().IsWeaponOwn(curWeapon->id)) SetWeaponFlag(*curWeapon, kNewWeapon);
  Close();
}

void UnlockPanel::BatchActive(const std::vector<int>& ids) {
  for (const int id : ids) {
    const auto weapon = Tables().GetWeaponByid(id);
    // An id without a table row is skipped and the rest of the list is still built.
    if (!weapon) continue;
    CreateObject<UnlockItem>(kItemPath, content)->SetWeaponInfo(*weapon, this);
  }
}

void UnlockPanel::PopupAni(bool isBatch) {
  mTrans = isBatch ? go_Batch : go_Single;
  mTrans->SetActive(true);
  PlaySound("UI_TURN_OUT");
  mTrans->SetLocalScale({});
  // The list's scroll view comes on only after the panel has grown to full size. In the single
  // view the light makes a whole turn at even speed, so each loop starts where the last one ended.
  Tween::Scale(mTrans, 1, kPopSeconds).OnComplete(Bind([this, isBatch] {
    if (isBatch) return scroll->SetActive(true);
    Tween::RotateZ(lightBG->object(), -360, kLightTurnSeconds).Ease(Easing::Linear).Loop();
  }));
}

void UnlockPanel::RewardCurrency(int dollars, int diamonds) {
  go_Currency->SetActive(true);
  PlaySound("UI_TURN_OUT");
  // isWinPanel goes in before the settlement is started, so it is already set when the amounts and
  // the entry animation are handled.
  countDownSettle->isWinPanel = true;
  countDownSettle->OnSettleReward_Currency(dollars, diamonds, Ref<Component>(Ref(this)));
  box->SetActive(false);
  countDownSettle->PalyEnterAni();
}

void UnlockPanel::GoShop() {
  Orv::Loader::ResLoaderMgr::Instance().LoadAsync(kShopPath, Bind(&UnlockPanel::OnShopLoaded));
}

void UnlockPanel::OnShopLoaded(Ref<SceneObject> shop) {
  // An empty result leaves the pop-up open, so the player can still use its other buttons.
  if (!shop) return;
  Instantiate(shop);
  Close();
}

void UnlockPanel::Close() { Destroy(object()); }

// Runs however the pop-up is destroyed, so the tips also follow when something other than Close
// removes it.
void UnlockPanel::OnDestroy() {
  if (winOrLose) winOrLose->ShowPurchaseTips();
}
