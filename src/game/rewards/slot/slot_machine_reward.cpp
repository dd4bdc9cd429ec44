/*
 * Pays out a round and then presents it. OnShow credits the prizes while the cards are still being
 * dealt, so closing the window cannot lose them. Each card runs its own Deal task, and after a
 * fixed delay OnRevealed brings the button to life and may offer a completed weapon.
 */
#include "game/rewards/slot/slot_machine_reward.h"

#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/box/reward_weapon_panel.h"
#include "game/rewards/widgets/showcase.h"

namespace {

constexpr float kCardSpacing = 180;
constexpr float kCardScale = 1.2f;
constexpr float kDropFrom = 50;
constexpr float kDropTo = -120;
constexpr float kStepSeconds = 0.1f;
constexpr float kCardInterval = 0.4f;
constexpr float kRevealSeconds = 1.6f;

}  // namespace

REGISTER_COMPONENT(SlotMachineReward);

void SlotMachineReward::Describe(Type<SlotMachineReward>& type) {
  type.Field("Container", &SlotMachineReward::Container)
      .Field("BtnGet", &SlotMachineReward::BtnGet)
      .Field("goFx", &SlotMachineReward::goFx);
}

void SlotMachineReward::OnShow(std::vector<RewardItemData> datas) {
  Datas = std::move(datas);
  // Centres the row on 0: three cards stand at -180, 0 and 180, two at -90 and 90.
  const float left = -kCardSpacing * (std::ssize(Datas) - 1) / 2;
  for (int i = 0; i < std::ssize(Datas); ++i) {
    const Ref<RewardBoxItem> card = RewardBoxItem::Create(Datas[i], Container);
    // It stands on its lower edge, so that it squashes when it lands.
    card->object()->SetPivot({0.5f, 0});
    card->object()->SetLocalPose({left + kCardSpacing * i, kDropFrom, 0}, {},
                                 {kCardScale, kCardScale, 1});
    // The third card starts at 0.8 seconds, well before OnRevealed at 1.6. A longer row needs a
    // longer kRevealSeconds.
    StartTask(Deal(card, i * kCardInterval));
  }
  for (const RewardItemData& reward : Datas)
    CreditReward(reward, "slot machine reward", MaxRewardWeapon);
  PlaySettleFx(goFx);
  CallAfter(kRevealSeconds, Bind(&SlotMachineReward::OnRevealed));
}

Task SlotMachineReward::Deal(Ref<RewardBoxItem> card, float delay) {
  co_await Seconds(delay);
  const Ref<SceneObject> body = card->object();
  body->SetActive(true);
  co_await Tween::LocalMoveY(body, kDropTo, kStepSeconds);
  co_await Tween::ScaleY(body, 1, kStepSeconds).PingPong(1);
  // Sums over the whole round, so two cards with 3 and 2 fragments of one weapon both receive 5.
  card->UpdateWeaponData(GetAppendCount(Datas, std::ssize(Datas), card->Data.Id));
}

void SlotMachineReward::OnRevealed() {
  BtnGet->onClick.Add(Bind(&SlotMachineReward::OnGetClick));
  if (MaxRewardWeapon.empty()) return;
  // One offer at most: further weapons completed in the same round are in stock but not shown
  // here.
  OnPurchaseSuccess(MaxRewardWeapon.front());
  Destroy(goFx->parent());
}

void SlotMachineReward::OnPurchaseSuccess(int weaponId) {
  // The round's own dollars count towards the price, as they have been credited by now.
  if (Profile().dollars() < Tables().GetWeaponByid(weaponId)->price) return;
  CreateObject<RewardWeaponPanel>("UnPack/ModelShowPanel")->OnInit(weaponId, {});
}
