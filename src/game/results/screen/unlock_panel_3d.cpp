/*
 * Shows newly unlocked weapons as models in a carousel, with a page of name, price and buttons
 * beside it, or counts up a currency reward. For weapons, BatchActive has to come first: it hands
 * the ids to the page and builds the carousel with hidden models. PopupAni then wires the page
 * through Init and plays its entry. From there the carousel's page change drives the texts,
 * arrows, dots and the model that may turn, all tied together by the page number.
 */
#include "game/results/screen/unlock_panel_3d.h"

#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/lobby/purchase_tip.h"
#include "game/lobby/widgets/scroll_view_3d_util.h"
#include "game/lobby/widgets/touch_help.h"
#include "game/results/level_rewards.h"
#include "game/results/screen/win_or_lose_panel.h"
#include "game/results/settlement/countdown_settlement.h"
#include "game/rewards/widgets/showcase.h"
#include "game/weapons/purchase_success.h"
#include "game/weapons/weapon_purchase.h"

REGISTER_COMPONENT(WeaponUnlockInfo3D);
REGISTER_COMPONENT(UnlockPanel3D);

namespace {

constexpr float kDisabledArrowAlpha = 0.3f;
constexpr float kModelGrowSeconds = 0.3f;
constexpr char kEnterClip[] = "UnlockWeaponBgEnter";

void SetArrow(const Ref<Button>& button, const Ref<Image>& image, bool enabled) {
  button->SetInteractable(enabled);
  image->SetColor(image->color().WithAlpha(enabled ? 1 : kDisabledArrowAlpha));
}

}  // namespace

void WeaponUnlockInfo3D::Describe(Type<WeaponUnlockInfo3D>& type) {
  type.Field("weaponName", &WeaponUnlockInfo3D::weaponName)
      .Field("price", &WeaponUnlockInfo3D::price)
      .Field("ad_text", &WeaponUnlockInfo3D::ad_text)
      .Field("btn_left", &WeaponUnlockInfo3D::btn_left)
      .Field("btn_right", &WeaponUnlockInfo3D::btn_right)
      .Field("btn_img_left", &WeaponUnlockInfo3D::btn_img_left)
      .Field("btn_img_right", &WeaponUnlockInfo3D::btn_img_right)
      .Field("currencyImg", &WeaponUnlockInfo3D::currencyImg)
      .Field("coins", &WeaponUnlockInfo3D::coins)
      .Field("diamonds", &WeaponUnlockInfo3D::diamonds)
      .Field("pointParent", &WeaponUnlockInfo3D::pointParent)
      .Field("point", &WeaponUnlockInfo3D::point)
      .Field("btnPurchase", &WeaponUnlockInfo3D::btnPurchase)
      .Field("go_Arrow", &WeaponUnlockInfo3D::go_Arrow)
      .Field("go_Price", &WeaponUnlockInfo3D::go_Price)
      .Field("go_Ad", &WeaponUnlockInfo3D::go_Ad)
      .Field("ani", &WeaponUnlockInfo3D::ani)
      .Field("weaponBg", &WeaponUnlockInfo3D::weaponBg)
      .Field("winorlose", &WeaponUnlockInfo3D::winorlose)
      .Method("OnUnlockWeapon", &WeaponUnlockInfo3D::OnUnlockWeapon);
}

// Meant to run once for a page: a second call would add the listeners and dots again. weaponID
// must be filled before it, because the number of pages is taken from it here.
void WeaponUnlockInfo3D::Init(Ref<ScrollView3DUtil> carousel) {
  if (!carousel) return;
  currCoins = Profile().dollars();
  currdiamons = Profile().diamonds();
  btnPurchase->onClick.Add(Bind(&WeaponUnlockInfo3D::OnClickButton));

  scrollView3D = std::move(carousel);
  scrollView3D->SetMaxIndex(std::ssize(weaponID));
  scrollView3D->OnPageChange.Add(Bind(&WeaponUnlockInfo3D::OnPageChanged));
  btn_left->onClick.Add(Bind([this] { scrollView3D->MoveLeft(); }));
  btn_right->onClick.Add(Bind([this] { scrollView3D->MoveRight(); }));

  for (std::size_t page = 0; page < weaponID.size(); ++page) {
    const Ref<SceneObject> dot = Instantiate(point, pointParent);
    dot->SetActive(true);
    dot->SetLocalScale({1, 1, 1});
    dot->Child(0)->SetActive(page == 0);
    points.push_back(dot);
  }
  const bool pages = weaponID.size() > 1;
  pointParent->SetActive(pages);
  btn_left->object()->SetActive(pages);
  btn_right->object()->SetActive(pages);
  ShowArrows(0);
  SetWeaponInfo(0);
}

void WeaponUnlockInfo3D::PlayEnterAni() {
  ani->Restart(kEnterClip);
  // Models stay hidden until the clip has ended, then grow from nothing. preWeaponIndex is 0 at
  // first, or the page turned to in the meantime, so the model in front is the one freed to turn.
  Tween::DelayedCall(object(), ani->Length(kEnterClip), Bind([this] {
                       for (const auto& [page, model] : dicWeaponModel) {
                         if (!model) continue;
                         model->SetLocalScale({});
                         model->SetActive(true);
                         Tween::Scale(model, 1, kModelGrowSeconds);
                       }
                       SetWeaponRotate(preWeaponIndex);
                     }));
}

// Uses the balances read in Init and refreshed by a purchase, so it decides only what the page
// shows. With 500 dollars a price of 499 is offered and one of 500 is not.
bool WeaponUnlockInfo3D::CanPay(const pellam::WeaponDefine& weapon) const {
  // The price shows only where the balance is above it.
  return (weapon.currentcyType == static_cast<int>(Global::CurrencyType::Diamond)
              ? currdiamons
              : currCoins) > weapon.price;
}

void WeaponUnlockInfo3D::SetWeaponInfo(int index) {
  if (index < 0 || index >= std::ssize(weaponID)) return Log::Error("Unlock information error");
  // All three states are switched off first, so nothing from the page before remains. An id
  // without a table row leaves them off with currWeapon empty, and the buy button then does
  // nothing.
  go_Arrow->SetActive(false);
  go_Price->SetActive(false);
  go_Ad->SetActive(false);
  currWeapon = Tables().GetWeaponByid(weaponID[index]);
  if (!currWeapon) return Log::Error("Unlock information error");
  weaponName->SetText(currWeapon->name);
  const auto kind = static_cast<Global::CurrencyType>(currWeapon->currentcyType);
  if (Profile().IsWeaponOwn(currWeapon->id)) {
    go_Arrow->SetActive(true);
  } else if (kind == Global::CurrencyType::RewardAdView) {
    go_Arrow->SetActive(true);
    // For these weapons the price is a number of views, and the count stops at it: 7 views towards
    // 5 read 5/5.
    ad_text->SetText(Format("{0}/{1}", std::min(Profile().rewardAdViews(), currWeapon->price),
                            currWeapon->price));
    go_Ad->SetActive(true);
  } else if (CanPay(*currWeapon)) {
    currencyImg->SetSprite(kind == Global::CurrencyType::Diamond ? diamonds : coins);
    price->SetText(Global::CurrencyScaleConversion(currWeapon->price));
    go_Price->SetActive(true);
  } else {
    go_Arrow->SetActive(true);
  }
}

void WeaponUnlockInfo3D::OnPageChanged(int index) {
  SetWeaponInfo(index);
  SetWeaponRotate(index);
  ShowArrows(index);
  for (int page = 0; page < std::ssize(points); ++page)
    points[page]->Child(0)->SetActive(page == index);
}

// On the middle one of three pages both arrows work; on the last, index 2, the right one fails the
// test 3 < 3 and is dimmed.
void WeaponUnlockInfo3D::ShowArrows(int index) {
  SetArrow(btn_left, btn_img_left, index > 0);
  SetArrow(btn_right, btn_img_right, index + 1 < std::ssize(weaponID));
}

// The model being left is locked and set straight before the new one is freed. That order matters
// when both are the same page, as after the entry clip: the model must end up free to turn.
void WeaponUnlockInfo3D::SetWeaponRotate(int index) {
  if (const auto before = dicWeaponModel.find(preWeaponIndex);
      before != dicWeaponModel.end() && before->second) {
    before->second->GetComponent<TouchHelp>()->canRotate = false;
    before->second->SetLocalRotation({});
  }
  if (const auto now = dicWeaponModel.find(index); now != dicWeaponModel.end() && now->second)
    now->second->GetComponent<TouchHelp>()->canRotate = true;
  preWeaponIndex = index;
}

void WeaponUnlockInfo3D::OnClickButton() {
  // go_Arrow shows for an owned weapon, one paid in views or one that is too dear. The parent is
  // destroyed, so the whole pop-up goes and not just this page.
  if (go_Arrow->activeSelf()) return Destroy(object()->parent());
  OnclickPurchase();
}

// The balances may have changed since the page opened, as the parachute pays on the same screen:
// the price is checked and charged against what the player holds now.
void WeaponUnlockInfo3D::OnclickPurchase() {
  // bought is set by the first purchase and not cleared again, so one page sells at most one
  // weapon and a second click charges nothing.
  if (!currWeapon || bought || Profile().IsWeaponOwn(currWeapon->id)) return;
  const pellam::WeaponDefine& weapon = *currWeapon;
  const bool inDiamonds = weapon.currentcyType == static_cast<int>(Global::CurrencyType::Diamond);
  const auto kind = inDiamonds ? Global::CurrencyType::Diamond : Global::CurrencyType::Dollar;
  if (!PayForWeapon(weapon, kind, weapon.price, "weapon unlock")) return;
  (inDiamonds ? currdiamons : currCoins) = inDiamonds ? Profile().diamonds() : Profile().dollars();
  bought = true;
  OnPurchaseSuccess(currWeapon);
  if (winorlose) winorlose->SetCurrency();
}

void WeaponUnlockInfo3D::OnPurchaseSuccess(Row<pellam::WeaponDefine> weapon) {
  const auto gained = PurchaseSuccess::ShowBought(std::move(weapon), WeaponUnlockType::Normal,
                                                  Bind(&WeaponUnlockInfo3D::OnPurchaseClose));
  // Without a success view nothing may be hidden, since it is the closing of that view, through
  // OnPurchaseClose, that brings the scroll view back.
  if (!gained) return;
  gained->isWinPanel = true;
  gained->weaponUnlock = object()->parent();
  if (winorlose) winorlose->SetScrollViewActive(false);
}

void WeaponUnlockInfo3D::OnPurchaseClose() {
  if (winorlose) winorlose->SetScrollViewActive(true);
}

void WeaponUnlockInfo3D::OnUnlockWeapon() {
  if (winorlose) winorlose->isUnlockWeapon = true;
}

// The flag raised by BatchActive or OnUnlockWeapon is lowered here, so it does not outlast the
// page. The other objects may already be gone, so each is tested first.
void WeaponUnlockInfo3D::OnDestroy() {
  if (weaponBg) weaponBg->SetActive(false);
  if (winorlose) winorlose->isUnlockWeapon = false;
  if (scrollView3D) scrollView3D->OnPageChange.Remove(Bind(&WeaponUnlockInfo3D::OnPageChanged));
}

void UnlockPanel3D::Describe(Type<UnlockPanel3D>& type) {
  type.Field("go_Currency", &UnlockPanel3D::go_Currency)
      .Field("countDownSettle", &UnlockPanel3D::countDownSettle)
      .Field("box", &UnlockPanel3D::box)
      .Field("winOrLose", &UnlockPanel3D::winOrLose)
      .Field("carouselPlace", &UnlockPanel3D::carouselPlace)
      .Field("clearanceDistance", &UnlockPanel3D::clearanceDistance)
      .Field("modelWidth", &UnlockPanel3D::modelWidth)
      .Field("weaponUnlockInfo", &UnlockPanel3D::weaponUnlockInfo);
}

void UnlockPanel3D::BatchActive(const std::vector<int>& ids) {
  weaponUnlockInfo->weaponID = ids;
  weaponUnlockInfo->winorlose = winOrLose;
  scrollView3D = CreateObject<ScrollView3DUtil>("UnPack/ItemDisplayedContent", carouselPlace);
  scrollView3D->SingleItemWidth = clearanceDistance;
  if (winOrLose) winOrLose->isUnlockWeapon = true;
  // The weapons are unlocked before any model is built, so one without a model still comes into
  // the shop.
  SetWeaponState(ids);
  for (int page = 0; page < std::ssize(ids); ++page) {
    const Ref<SceneObject> model = CreatWeapons(ids[page]);
    if (!model) {
      Log::Error("can not found weapon model");
      continue;
    }
    weaponUnlockInfo->dicWeaponModel[page] = model;
    model->SetActive(false);
    model->GetComponent<TouchHelp>()->canRotate = false;
    // Models stand in a row by page number: at the default distance of 50 the third one is at x =
    // 100. A page without a model keeps its gap.
    model->SetLocalPosition({clearanceDistance * static_cast<float>(page), 0, 0});
    model->SetLocalRotation({});
  }
}

void UnlockPanel3D::SetWeaponState(const std::vector<int>& ids) {
  for (const int id : ids) UnlockRewardWeapon(id);
}

Ref<SceneObject> UnlockPanel3D::CreatWeapons(int id) {
  const Ref<SceneObject> model = CreateShowcaseModel(Format("Weapon/WeaponPrefabUnlock/{0}", id),
                                                     scrollView3D->transContent, modelWidth);
  // BatchActive and SetWeaponRotate use this component without a test, so a model must have it
  // before it goes into dicWeaponModel.
  if (model) model->AddComponent<TouchHelp>();
  return model;
}

void UnlockPanel3D::PopupAni() {
  // Tells OnDestroy that weapons were shown; a pop-up that paid only currency brings up no
  // purchase tips.
  opened = true;
  weaponUnlockInfo->Init(scrollView3D);
  PlaySound("UI_TURN_OUT");
  weaponUnlockInfo->object()->SetActive(true);
  weaponUnlockInfo->PlayEnterAni();
}

void UnlockPanel3D::RewardCurrency(int dollars, int diamonds, Action<> onPaid) {
  go_Currency->SetActive(true);
  PlaySound("UI_TURN_OUT");
  countDownSettle->isWinPanel = true;
  // Set before the settlement is started, so that the callback is in place whenever the payment
  // comes.
  countDownSettle->onRewardPaid = std::move(onPaid);
  countDownSettle->OnSettleReward_Currency(dollars, diamonds, Ref<Component>(Ref(this)));
  box->SetActive(false);
  countDownSettle->PalyEnterAni();
}

void UnlockPanel3D::SetscrollView3DActive(bool shown) {
  if (scrollView3D) scrollView3D->object()->SetActive(shown);
}

// The models stand in the carousel, and go with it.
void UnlockPanel3D::OnDestroy() {
  if (scrollView3D) Destroy(scrollView3D->object());
  if (opened && winOrLose) winOrLose->ShowPurchaseTips();
}
