/*
 * Fills one cell of the strip with a picture and at most one kind of label. Both setters lead to
 * DisplayWeaponAttribute, which chooses by the reward id and by whether weapon levelling is on. It
 * sets each label and the icon's position on every call, so nothing from an earlier id stays
 * behind.
 */
#include "game/rewards/draw/reward_item_roll_ctrl.h"

#include "game/data/tables/data_manager.h"
#include "game/rewards/draw/level_draw.h"
#include "game/rewards/pictures.h"
#include "game/services/contrast_test.h"

namespace {

constexpr Vec2 kSmallIconSize{80, 80};
// The picture makes room for a label on its right.
constexpr Vec2 kBesideLabel{-44, 0};

}  // namespace

REGISTER_COMPONENT(RewardItemRollCtrl);

void RewardItemRollCtrl::Describe(Type<RewardItemRollCtrl>& type) {
  type.Field("rewardIcon", &RewardItemRollCtrl::rewardIcon)
      .Field("goldNum", &RewardItemRollCtrl::goldNum)
      .Field("goldNumIcon", &RewardItemRollCtrl::goldNumIcon)
      .Field("weaponPower", &RewardItemRollCtrl::weaponPower)
      .Field("weaponPowerIcon", &RewardItemRollCtrl::weaponPowerIcon)
      .Field("grade", &RewardItemRollCtrl::grade);
}

void RewardItemRollCtrl::SetRewardNativeSize(int weaponID, const Asset<Sprite>& icon) {
  ShowPicture(rewardIcon, icon);
  DisplayWeaponAttribute(weaponID);
}

void RewardItemRollCtrl::SetReward80size(int weaponID, const Asset<Sprite>& icon) {
  SetRewardNativeSize(weaponID, icon);
  // Set last, so that this size holds whatever the shared setter did to the icon.
  rewardIcon->object()->SetSize(kSmallIconSize);
}

void RewardItemRollCtrl::DisplayWeaponAttribute(int weaponId) {
  // Id 200 gives 3 and shows "x3"; weapon 26 gives 1, which hides the label although its text is
  // still written.
  const int multiplier = RewardRandomInfo::CoinMultiplier(weaponId);
  goldNumIcon->SetActive(multiplier > 1);
  goldNum->SetText(Format("x{0}", multiplier));

  const bool isWeapon = RewardRandomInfo::GetRewardType(weaponId) == LotteryResults::RewardWeapon;
  const bool showsPower = pellam::ContrastTest::IsWeaponLevelUp();
  // Power and grade exclude each other: with levelling on a weapon shows its power, otherwise its
  // grade. A weapon without a known power hides the label.
  const std::optional<int> power =
      isWeapon && showsPower ? BaseWeaponPower(weaponId) : std::nullopt;
  weaponPowerIcon->SetActive(power.has_value());
  weaponPower->SetNumber(power.value_or(0));

  const auto graded =
      isWeapon && !showsPower ? Tables().GetWeaponByid(weaponId) : Row<pellam::WeaponDefine>();
  ShowPicture(grade, graded ? GradePicture(graded->grade) : Asset<Sprite>());
  rewardIcon->object()->SetAnchoredPosition(multiplier > 1 || isWeapon ? kBesideLabel : Vec2());
}
