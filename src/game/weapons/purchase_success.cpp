/*
 * Shows a weapon with its grade and figures, either as a gain or as an offer to buy, and plays the
 * effects around it. OnShow fills the panel and chooses the buttons by unlock type; a paid offer
 * then goes through the same reveal as a shop purchase. The main button either puts the weapon in
 * use here or hands that to the screen that opened the panel. The button handlers that end the
 * panel do so through CloseEvent, and the opener's callback runs from OnDestroy.
 */
#include "game/weapons/purchase_success.h"
#include "game/rewards/offers/ad_reward_panel.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/results/widgets/frame_anim.h"
#include "game/rewards/pictures.h"
#include "game/services/pyx_ext.h"
#include "game/weapons/backpack_panel_view.h"
#include "game/weapons/weapon_purchase.h"
#include "game/weapons/weapon_shop_panel.h"

REGISTER_COMPONENT(PurchaseSuccess);

namespace {

struct SoundCue {
  float seconds;
  const char* sound;
};

// Shared by a sound cue and the FrameImage animation in ShowUnlockAnim, so that both start
// together.
constexpr float kFlashSeconds = 1.75f;
constexpr std::array kUnlockCues = {
    SoundCue{0.15f, "SE_OPEN_BOX"}, SoundCue{0.55f, "UI_TIMERACE_ENTRYFEE"},
    SoundCue{kFlashSeconds, "enemy_slide_07s_05"}, SoundCue{2.3f, "UI_TURN_OUT"}};

}  // namespace

void PurchaseSuccess::Describe(Type<PurchaseSuccess>& type) {
  type.Field("currWeapon", &PurchaseSuccess::currWeapon)
      .Field("RewardIcon", &PurchaseSuccess::RewardIcon)
      .Field("mLevel", &PurchaseSuccess::mLevel)
      .Field("RewardLevel", &PurchaseSuccess::RewardLevel)
      .Field("RewardBg", &PurchaseSuccess::RewardBg)
      .Field("weaponName", &PurchaseSuccess::weaponName)
      .Field("RewardTxt", &PurchaseSuccess::RewardTxt)
      .Field("goPropertyRiflt", &PurchaseSuccess::goPropertyRiflt)
      .Field("goPropertyShotGun", &PurchaseSuccess::goPropertyShotGun)
      .Field("prepareSpeedRatioText", &PurchaseSuccess::prepareSpeedRatioText)
      .Field("bulletSpeedRatioText", &PurchaseSuccess::bulletSpeedRatioText)
      .Field("magnificationRatioText", &PurchaseSuccess::magnificationRatioText)
      .Field("chamberCapacityText", &PurchaseSuccess::chamberCapacityText)
      .Field("attackRangeText", &PurchaseSuccess::attackRangeText)
      .Field("mainAni", &PurchaseSuccess::mainAni)
      .Field("ani", &PurchaseSuccess::ani)
      .Field("RewardRoot", &PurchaseSuccess::RewardRoot)
      .Field("RewardAnim", &PurchaseSuccess::RewardAnim)
      .Field("OpenAnim", &PurchaseSuccess::OpenAnim)
      .Field("FrameImage", &PurchaseSuccess::FrameImage)
      .Field("goFx", &PurchaseSuccess::goFx)
      .Field("purchase", &PurchaseSuccess::purchase)
      .Field("btnClose", &PurchaseSuccess::btnClose)
      .Field("BtnPurchase", &PurchaseSuccess::BtnPurchase)
      .Field("TxtPurchase", &PurchaseSuccess::TxtPurchase);
}

// The purchase is logged before the panel is made, so it counts even if creation fails. In that
// case onClose is never called, and the caller has to act on the empty result.
Ref<PurchaseSuccess> PurchaseSuccess::ShowBought(Row<pellam::WeaponDefine> weapon,
                                                 WeaponUnlockType type, Action<> onClose) {
  pellam::PyxExt::LogWeaponPurchase(weapon->id);
  const auto gained = CreateObject<PurchaseSuccess>("UnPack/Gain_weaponNew");
  if (!gained) return {};
  gained->OnPurchaseClose = std::move(onClose);
  gained->OnShow(std::move(weapon), type, false);
  return gained;
}

// isWinPanel is read once, here. Setting it later no longer changes what the main button does.
void PurchaseSuccess::Start() {
  purchase->onClick.Add(
      Bind(isWinPanel ? &PurchaseSuccess::OnGetWeapon : &PurchaseSuccess::OnPurchase));
  btnClose->onClick.Add(Bind(&PurchaseSuccess::OnClose));
  BtnPurchase->onClick.Add(Bind(&PurchaseSuccess::OnPurchaseClick));
}

// The member is emptied before the callback runs, so a callback that leads back to this panel
// cannot run it a second time.
void PurchaseSuccess::OnDestroy() { std::exchange(OnPurchaseClose, {})(); }

void PurchaseSuccess::OnShow(Row<pellam::WeaponDefine> weapon, WeaponUnlockType type,
                             bool isLevel10) {
  mWeapon = std::move(weapon);
  // An offer shows the buy button in place of the main one. With isLevel10 it also hides the close
  // button, which comes back when ShowUnlockAnim ends after the payment.
  const bool forSale = type == WeaponUnlockType::RewardBox;
  BtnPurchase->object()->SetActive(forSale);
  purchase->object()->SetActive(!forSale);
  btnClose->object()->SetActive(!forSale || !isLevel10);
  TxtPurchase->SetText(Global::CurrencyScaleConversion(mWeapon->price));
  if (type == WeaponUnlockType::Shop) StartTask(ShowUnlockAnim());
  if (type == WeaponUnlockType::Normal) PlaySettleFx();

  for (const Ref<Image>& image : {currWeapon, RewardIcon})
    ShowPicture(image, WeaponPicture(mWeapon->id));
  weaponName->SetText(mWeapon->name);
  // Both halves are the same number, so the set reads as complete: a maximum of 50 shows "50 /
  // 50".
  RewardTxt->SetText(Format("{0} / {0}", mWeapon->maxFragmentCount));
  ShowGrade();
  ShowStatistics();
  mainAni->Play();
  ani->Play();
  PlaySound("SE_CLASSIC_RESULT_WIN");
}

// Exactly one of the three backgrounds is on, because the grade is equal to, below or above A.
void PurchaseSuccess::ShowGrade() {
  constexpr int kMiddle = static_cast<int>(Global::WeaponGrade::A);
  const Asset<Sprite> badge = GradePicture(mWeapon->grade);
  for (const Ref<Image>& image : {mLevel, RewardLevel}) ShowPicture(image, badge);
  RewardBg->Child(0)->SetActive(mWeapon->grade == kMiddle);
  RewardBg->Child(1)->SetActive(mWeapon->grade < kMiddle);
  RewardBg->Child(2)->SetActive(mWeapon->grade > kMiddle);
}

// The display columns change meaning with the type: displayBulletSpeed is the chamber capacity of
// a shotgun but metres per second for a rifle, and displayScopeFOV is shown as range or as
// magnification. Neither branch switches the other block off.
void PurchaseSuccess::ShowStatistics() {
  const auto kind = static_cast<Global::WeaponType>(mWeapon->weaponType);
  const std::string gain = Format("+{0}%", mWeapon->displayScopeFOV);
  if (kind == Global::WeaponType::Shotgun) {
    goPropertyShotGun->SetActive(true);
    chamberCapacityText->SetNumber(mWeapon->displayBulletSpeed);
    attackRangeText->SetText(gain);
  } else if (kind == Global::WeaponType::Riflt) {
    goPropertyRiflt->SetActive(true);
    prepareSpeedRatioText->SetText(Format("{0}s", mWeapon->displayPrepareSpeed));
    bulletSpeedRatioText->SetText(Format("{0}m/s", mWeapon->displayBulletSpeed));
    magnificationRatioText->SetText(gain);
  } else {
    Log::Info("can not found this type of weapon");
  }
}

Task PurchaseSuccess::ShowUnlockAnim() {
  constexpr char kClip[] = "GainWeaponClipAni";
  RewardRoot->SetActive(true);
  RewardAnim->Restart(kClip);
  PlaySound("SE_CLASSIC_RESULT_WIN");
  // Each cue is handed over by value and needs nothing of the panel, while the flash below works
  // on FrameImage.
  for (const SoundCue& cue : kUnlockCues)
    CallAfter(cue.seconds, Detached([](auto cue) { PlaySound(cue.sound); }, cue));
  CallAfter(kFlashSeconds, Bind([this] { FrameImage->PlayAnimation(); }));
  // The reveal stays up for exactly the length of its clip; the opening animation and the settle
  // effects wait for it.
  co_await Seconds(RewardAnim->Length(kClip));
  RewardRoot->SetActive(false);
  btnClose->object()->SetActive(true);
  OpenAnim->Restart("GainWeaponAni");
  PlaySound("UI_LEVELUP");
  PlaySettleFx();
}

// Plays goFx at its own place and, a second later, a mirrored copy. An effect at x = -200 turned
// by 30 about y is answered by one at x = 200 turned by -30.
void PurchaseSuccess::PlaySettleFx() {
  const Ref<SceneObject> left = Instantiate(goFx, object());
  // Taken now, so that the delayed half does not depend on the first effect still being there.
  const Vec3 at = left->localPosition();
  const Vec3 angles = left->localEuler();
  CallAfter(1, Bind([this, at, angles] {
              const Ref<SceneObject> right = Instantiate(goFx, object());
              right->SetLocalPosition({-at.x, at.y, at.z});
              right->SetLocalEuler({angles.x, -angles.y, angles.z});
            }));
}

// Ownership is tested before PayForWeapon, so a weapon already owned is not paid for again. Once
// paid, the main button takes the place of the buy button, with the handler that Start gave it.
void PurchaseSuccess::OnPurchaseClick() {
  if (Profile().IsOwnWeapon(mWeapon->id) ||
      !PayForWeapon(*mWeapon, Global::CurrencyType::Dollar, mWeapon->price, "purchase"))
    return;
  BtnPurchase->object()->SetActive(false);
  purchase->object()->SetActive(true);
  StartTask(ShowUnlockAnim());
}

// For a weapon that is not owned the press does nothing and the panel stays open.
void PurchaseSuccess::OnGetWeapon() {
  if (!Profile().IsOwnWeapon(mWeapon->id)) return;
  Profile().SetWeaponInUse(mWeapon->id);
  PlaySound("SE_CHANGEWEAPON");
  Destroy(weaponUnlock);
  CloseEvent();
}

// Equipping is left to whichever opener is set. With neither set the press just closes the panel.
void PurchaseSuccess::OnPurchase() {
  if (shopPanel) shopPanel->OnClikEquipOrPurchase();
  if (backpackPanelMgr) backpackPanelMgr->OnGainedEquip();
  CloseEvent();
}

void PurchaseSuccess::OnClose() {
  if (backpackPanelMgr) backpackPanelMgr->OnGainedKept();
  Destroy(weaponUnlock);
  CloseEvent();
}

// Destroying the object is what leads to OnPurchaseClose, by way of OnDestroy, so it is not called
// here.
void PurchaseSuccess::CloseEvent() {
  Destroy(object());
  EventBus::Broadcast(kCloseAdRewardPanel);
}
