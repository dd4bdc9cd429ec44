/*
 * Shows one gun with its remaining bullets and turns a rewarded advertisement into a refill.
 * InitData fills the views from the weapon table and the bullets left; at 0 it shows adSprite,
 * which is also what lets OnPressBtn start a request. The reward goes to OnAdPlayComplete, which
 * writes the profile first, then starts the count-up, tells the owner through OnComplete and may
 * send off a tip.
 */
#include "game/modes/dungeon/dungon_own_weapon_item_ctrl.h"

#include "game/app/app.h"
#include "game/app/global.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/rewards/pictures.h"
#include "game/rewards/widgets/ui_get_tips.h"
#include "game/services/ads/rewarded_ad_request.h"

REGISTER_COMPONENT(DungonOwnWeaponItemCtrl);

namespace {

constexpr float kCountStep = 0.005f;

}  // namespace

// The wait grows with the triangular numbers: 0.005 seconds before step 1, 0.015 before step 2,
// 0.03 before step 3 and 0.275 before step 10.
float BulletCountStepSeconds(int step) {
  return kCountStep * static_cast<float>(step * (step + 1)) / 2;
}

void DungonOwnWeaponItemCtrl::Describe(Type<DungonOwnWeaponItemCtrl>& type) {
  using Self = DungonOwnWeaponItemCtrl;
  type.Field("BtnLoading", &Self::BtnLoading)
      .Field("bgBtn", &Self::bgBtn)
      .Field("adSprite", &Self::adSprite)
      .Field("bulletSniper", &Self::bulletSniper)
      .Field("bulletShootgun", &Self::bulletShootgun)
      .Field("weaponIcon", &Self::weaponIcon)
      .Field("weaponLevel", &Self::weaponLevel)
      .Field("weaponName", &Self::weaponName)
      .Field("bulletCount", &Self::bulletCount)
      .Method("OnPressBtn", &Self::OnPressBtn);
}

void DungonOwnWeaponItemCtrl::OnCreate() {
  bgBtn->onClick.Add(Bind(&DungonOwnWeaponItemCtrl::OnPressBtn));
  BtnLoading->SetActive(false);
  // An item made in a hidden strip is created when it first shows, after it was filled.
  if (mWeaponID == 0) adSprite->SetActive(false);
}

void DungonOwnWeaponItemCtrl::InitData(int weaponID) {
  // Set before the lookup, because SetWeaponIcon and the refill read it. An id without a table row
  // leaves the views as they were.
  mWeaponID = weaponID;
  const auto weapon = Tables().GetWeaponByid(weaponID);
  if (!weapon) return;
  SetWeaponLevel(weapon->grade);
  SetWeaponIcon();
  const bool rifle = weapon->weaponType == static_cast<int>(Global::WeaponType::Riflt);
  bulletSniper->SetActive(rifle);
  bulletShootgun->SetActive(!rifle);
  weaponName->SetText(weapon->name);
  bullets = DungonManager::BulletsLeft(weaponID);
  ShowCount();
}

void DungonOwnWeaponItemCtrl::ShowCount() {
  // A count below 0 is drawn as a red 0 too, and offers the refill.
  const bool empty = bullets <= 0;
  bulletCount->SetText(empty ? Format("<color=#FF0000>{0}</color>", 0) : std::to_string(bullets));
  adSprite->SetActive(empty);
}

void DungonOwnWeaponItemCtrl::SetWeaponLevel(int grade) {
  // The card's frame sets the size of both pictures.
  if (const Asset<Sprite> picture = GradePicture(grade)) weaponLevel->SetSprite(picture);
}

void DungonOwnWeaponItemCtrl::SetWeaponIcon() {
  if (const Asset<Sprite> picture = WeaponPicture(mWeaponID)) weaponIcon->SetSprite(picture);
}

void DungonOwnWeaponItemCtrl::ResetBullets() {
  BtnLoading->SetActive(false);
  adSprite->SetActive(false);
  // A count still running is stopped first; two of them would both raise bullets and the label.
  countUp.Stop();
  countUp = StartTask(CountUp());
}

Task DungonOwnWeaponItemCtrl::CountUp() {
  // Steps count from 1 whatever bullets starts at, so the pace depends on how many are added. A
  // full gun ends the loop at once.
  for (int step = 1; bullets < DungonManager::DungonBulletPerGun; ++step) {
    co_await Seconds(BulletCountStepSeconds(step));
    ++bullets;
    bulletCount->SetNumber(bullets);
  }
}

void DungonOwnWeaponItemCtrl::OnPressBtn() {
  // A visible adSprite means an empty gun, a visible BtnLoading a request under way. ResetBullets
  // hides adSprite, so presses during the count-up are ignored as well.
  if (!adSprite->activeSelf() || BtnLoading->activeSelf()) return;
  RewardedAdRequest::Begin(object(),
                           {.type = pellam::RewardedAdType::DungeonBullet,
                            .spinner = BtnLoading,
                            .label = adSprite,
                            .buttons = {bgBtn},
                            .onReward = Bind(&DungonOwnWeaponItemCtrl::OnAdPlayComplete)});
}

void DungonOwnWeaponItemCtrl::OnAdPlayComplete() {
  // Stored before any animation, so the refill does not hang on the count-up reaching its end.
  Profile().SetDungonBullet(mWeaponID, 0);
  ResetBullets();
  OnComplete();
  if (endPos == Vec3()) return;
  if (const auto tips = CreateObject<UIGetTips>("UnPack/UIGetTips")) {
    tips->maxCount = 1;
    tips->OnInIt({.count = DungonManager::DungonBulletPerGun, .type = UIGetTips::AddBullet},
                 endPos);
  }
}
