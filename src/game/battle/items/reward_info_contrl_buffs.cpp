/*
 * Puts drawn and used rewards into force: a trial weapon, a gold rate or a larger shotgun range.
 * Gold badges animate first and reach AddGoldRate from a tween callback, so totalGoldRate changes
 * only once a badge is in place. The range has two sources, an item and the advertisement, which
 * are kept in separate members; ApplyAttackRange combines them and redraws the crosshair when
 * either changes.
 */
#include "game/app/app.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/items/crosshair_skin.h"
#include "game/battle/items/reward_info_contrl.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/widgets/hud_motion.h"
#include "game/data/profile/player.h"
#include "game/lobby/ui_manager.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/rewards/pictures.h"
#include "game/shooting/shooter/shooter.h"

namespace {

constexpr float kStepSeconds = 0.3f;
constexpr float kPulseScale = 1.2f;
constexpr int kAdRangeRatio = 3;

}  // namespace

void RewardInfoContrl::OnObtainsTheReward() {
  const int rewardID = RewardRandomInfo::GetRewardItemID(view->proChallengData->ID);
  // Tested first because the gold rewards sit above the weapon ids. kDoubleCoins itself gives rate
  // 2, a higher id gives 3, and an id of 0 or less applies nothing.
  if (rewardID >= RewardRandomInfo::kDoubleCoins) {
    OnRewardBuff(rewardID == RewardRandomInfo::kDoubleCoins ? 2 : 3);
  } else if (rewardID > 0) {
    OnRewardWeapon(rewardID);
  }
}

void RewardInfoContrl::OnRewardWeapon(int weaponId) { StartTask(ShowRewardWeapon(weaponId)); }

Task RewardInfoContrl::ShowRewardWeapon(int weaponId) {
  ShowPicture(weapon, WeaponPicture(weaponId));
  weapon->object()->SetAnchoredPosition({});
  rewardAni->Play("rewardWeaponAni");
  co_await Seconds(rewardAni->Length("rewardWeaponAni"));
  co_await FlyOnto(weapon->object(), posWeapon, kStepSeconds);
  rewardAni->Play("rewardWeaponCloseAni");
  OnRewardWeaponNoMoveIcon(weaponId);
}

void RewardInfoContrl::OnRewardWeaponNoMoveIcon(int weaponId) {
  const int inUse = Profile().GetWeaponInUse(view->weaponType);
  // A weapon that an item has lent must not be the one that the player gets back.
  const int afterwards = UIManager::CurrUseWeapon() > 0 ? UIManager::CurrUseWeapon() : inUse;
  // Noted before the swap, so that a quit in the middle of it does not leave the weapon lent.
  const int noted = UIManager::CurrUseWeapon();
  // With weapon 5 in use and nothing noted, 5 is stored. If 3 was noted already, 3 stays, although
  // 5 is in use.
  UIManager::SetCurrUseWeapon(afterwards);
  Profile().SetWeaponInUse(weaponId);
  PlaySound("SE_READY");
  StartTask(StaticObjectManager::SwapWeapon(
      weaponId, true, true, Bind([this, inUse, noted](bool swapped) {
        // Only a completed swap resets the draw. A failed one puts back both values as they were
        // captured before the change.
        if (swapped) return RewardRandomInfo::Reset(view->proChallengData->ID);
        Profile().SetWeaponInUse(inUse);
        UIManager::SetCurrUseWeapon(noted);
      })));
}

void RewardInfoContrl::OnRewardBuff(int goldRate) {
  if (!buff1) return;
  ChangeBuffx(buff1, goldRate);
  Tween::Scale(buff1->object(), 1, kStepSeconds).OnComplete(Bind([this, goldRate] {
    FlyOnto(buff1->object(), posBuff, kStepSeconds)
        .OnComplete(Bind(&RewardInfoContrl::AddGoldRate, buff1, buff2, goldRate));
  }));
}

void RewardInfoContrl::LevelItemGoldDouble(int rate, Vec3 position) {
  if (!buff1 || !buff2) return;
  buff2->object()->SetPosition(position);
  ChangeBuffx(buff2, rate);
  Tween::Scale(buff2->object(), 1, kStepSeconds)
      .OnComplete(Bind(&RewardInfoContrl::AddGoldRate, buff2, buff1, rate));
}

// A second rate merges into the badge of the first.
void RewardInfoContrl::AddGoldRate(const Ref<Image>& badge, const Ref<Image>& other, int rate) {
  // Read before the multiplication below, which would make it true for a first rate as well. A
  // first rate of 2 keeps its own badge; a second of 3 scales its badge to 0, and the other one
  // pulses and then shows x6.
  const bool merges = totalGoldRate > 1;
  const Ref<Image> kept = merges ? other : badge;
  if (merges) badge->object()->SetLocalScale(0);
  totalGoldRate *= rate;
  Tween::Scale(kept->object(), kPulseScale, kStepSeconds)
      .From(Vec3::One())
      .PingPong(1)
      .OnComplete(Bind(&RewardInfoContrl::ChangeBuffx, kept, totalGoldRate));
}

void RewardInfoContrl::ChangeBuffx(const Ref<Image>& badge, int rate) {
  (badge == buff1 ? buff1_multiple : buff2_multiple)
      ->SetSprite(rate == 3   ? sprite_x3
                  : rate == 4 ? sprite_x4
                  : rate == 6 ? sprite_x6
                              : sprite_x2);
}

void RewardInfoContrl::AimCancelHideBuff(bool show) {
  for (const Ref<Image>& badge : {buff1, buff2}) {
    // Hiding skips a badge that is not at full size, such as one still growing or one merged away.
    // Showing activates both, but a merged badge remains invisible at scale 0.
    if (badge && (show || badge->object()->localScale().x >= 1)) badge->object()->SetActive(show);
  }
}

void RewardInfoContrl::UseItemAddAttackRange(int range) {
  mUseItemAttackRange = range;
  ApplyAttackRange();
}

void RewardInfoContrl::UseItemReduceAttackRange() {
  // The exchange clears the item's range and tells whether there was one, so further shots without
  // an item leave the profile and crosshair alone.
  if (std::exchange(mUseItemAttackRange, 0) > 0) ApplyAttackRange();
}

// Worked out afresh each time, because the profile adds the talent's bonus to what it is given.
void RewardInfoContrl::ApplyAttackRange() {
  // Each source counts as at least 1. An item range of 2 together with the advertisement gives 2 *
  // 3 = 6, the advertisement alone gives 3, and neither gives 1.
  Profile().SetShotgunRangeRatio(std::max(mUseItemAttackRange, 1) *
                                 (mReceiveADAttackRange ? kAdRangeRatio : 1));
  ReplaceCrossHair();
}

void RewardInfoContrl::ReplaceCrossHair() {
  SkinCrosshair(*view->shooter, mUseItemAttackRange >= 1 ? crosshairItemCircle : crosshairCircle,
                mReceiveADAttackRange ? crosshairPoint : Asset<Sprite>());
}
