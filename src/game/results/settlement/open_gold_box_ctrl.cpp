/*
 * Counts a box of gold up on the screen and tells its owner through OnReceivedGolds when the
 * player is done with it. The owner sets golds and the callback beforehand, and the template's
 * clips start the count by calling PlayAniDollar. The plain button reports at once and pays
 * nothing, while the advertisement pays into the profile first and reports after a delay.
 */
#include "game/results/settlement/open_gold_box_ctrl.h"

#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/rewarded_ad_request.h"

namespace {

constexpr char kCountClip[] = "CountMoneyNewAni";
constexpr float kCountSeconds = 1.27f;
constexpr float kHandOverSeconds = 2;
constexpr float kGiveUpSeconds = 3;

}  // namespace

REGISTER_COMPONENT(OpenGoldBoxCtrl);

void OpenGoldBoxCtrl::Describe(Type<OpenGoldBoxCtrl>& type) {
  using Self = OpenGoldBoxCtrl;
  type.Field("btnGet", &Self::btnGet)
      .Field("btnDouble", &Self::btnDouble)
      .Field("goldText", &Self::goldText)
      .Field("golds", &Self::golds)
      .Field("mAnimation", &Self::mAnimation)
      .Field("rewardLoading", &Self::rewardLoading)
      .Method("OnEnter", &Self::OnEnter)
      .Method("PlayAniDollar", &Self::PlayAniDollar)
      .Method("PlaySound", &Self::PlaySound);
}

void OpenGoldBoxCtrl::Start() {
  btnGet->onClick.Add(Bind(&OpenGoldBoxCtrl::OnClickGet));
  btnDouble->onClick.Add(Bind(&OpenGoldBoxCtrl::OnClickDouble));
  goldText->SetText("0");
}

void OpenGoldBoxCtrl::OnDestroy() {
  LtdChange.Kill();
  ltdDelay.Kill();
}

void OpenGoldBoxCtrl::OnEnter() {
  if (mAnimation) mAnimation->Restart(kCountClip);
}

void OpenGoldBoxCtrl::PlayAniDollar() { LtdChange = CountUp(0, golds); }

void OpenGoldBoxCtrl::PlaySound(const std::string& sound) { ::PlaySound(sound); }

Tween OpenGoldBoxCtrl::CountUp(int from, int to) {
  // Stops the running count first, so that two tweens never write goldText in turn. The caller has
  // to keep the answer in LtdChange, or the next Kill cannot reach it.
  LtdChange.Kill();
  return Tween::Value(
      static_cast<float>(from), static_cast<float>(to), kCountSeconds,
      BindWeak([this](float value) { goldText->SetNumber(math::RoundToInt(value)); }));
}

void OpenGoldBoxCtrl::SetButtons(bool clickable) {
  btnGet->SetInteractable(clickable);
  btnDouble->SetInteractable(clickable);
}

void OpenGoldBoxCtrl::OnClickGet() {
  SetButtons(false);
  if (OnReceivedGolds) OnReceivedGolds();
}

// Without an advertisement service only the give-up answers, after its three seconds.
void OpenGoldBoxCtrl::OnClickDouble() {
  if (RewardedAdRequest::IsRunning(object())) return;
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::UnlimitFirePower,
                                      .watchdogSeconds = kGiveUpSeconds,
                                      .spinner = rewardLoading,
                                      .buttons = {btnGet, btnDouble},
                                      .onReward = Bind(&OpenGoldBoxCtrl::OnDoubled)});
}

void OpenGoldBoxCtrl::OnDoubled() {
  // Locked until the hand-over, so that the box can't be taken or doubled again once it is paid.
  SetButtons(false);
  // Pays the whole four times and not just the difference, because nothing was paid before: 50
  // golds pay 200, and the text counts on from 50 to 200.
  const int paid = pellam::data::Sum(0, golds * kAdMultiple);
  Profile().ChangeDollars(paid, "open gold box");
  LtdChange = CountUp(golds, paid);
  // Two seconds leave room for the count of 1.27 seconds to finish before the owner moves on.
  ltdDelay = Tween::DelayedCall(this, kHandOverSeconds, BindWeak([this] {
                                  if (OnReceivedGolds) OnReceivedGolds();
                                }));
}
