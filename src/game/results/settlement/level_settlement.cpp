/*
 * Carries the payment and bonus steps shared by the level endings. Begin stores the result and
 * works out the coins, BankCoins pays them, OnDouble adds what a bonus brings on top, and Continue
 * does whichever of these is still open before it runs the leave callback. The flags banked and
 * multiplied let a timed sequence and an early press of the button both reach these steps without
 * paying twice. A watched ad takes its own path through OverrideDouble and ends in endCallBack.
 */
#include "game/results/settlement/level_settlement.h"

#include "engine/anim/animation.h"
#include "game/app/app.h"
#include "game/lobby/ui_manager.h"
#include "game/results/level_rewards.h"
#include "game/results/settlement/level_pay.h"
#include "game/results/widgets/count_up.h"
#include "game/services/ads/rewarded_ad_request.h"

namespace {

constexpr int kObtainedText = 60010;
constexpr char kBadgeClip[] = "DoubleTips";
constexpr float kBadgeSpeed = 0.8f;
constexpr float kRecountSeconds = 0.5f;

}  // namespace

void LevelSettlement::Describe(Type<LevelSettlement>& type) {
  type.Field("obtain", &LevelSettlement::obtain)
      .Field("fx", &LevelSettlement::fx)
      .Field("doubleTips", &LevelSettlement::doubleTips)
      .Field("buff_multiple", &LevelSettlement::buff_multiple)
      .Field("sprite_x2", &LevelSettlement::sprite_x2)
      .Field("sprite_x3", &LevelSettlement::sprite_x3)
      .Field("sprite_x4", &LevelSettlement::sprite_x4)
      .Field("sprite_x6", &LevelSettlement::sprite_x6)
      .Field("mButton", &LevelSettlement::mButton)
      .Field("m_aDButton", &LevelSettlement::m_aDButton)
      .Field("m_sureButton", &LevelSettlement::m_sureButton)
      .Field("m_btnAdLoad", &LevelSettlement::m_btnAdLoad)
      .Method("PlaySound", &LevelSettlement::PlaySound);
}

int LevelSettlement::SettleCoin(const Orv::Data::PlayerShootParam& param) {
  return LevelCoins(LevelInPlay(), param.phase);
}

void LevelSettlement::Start() {
  obtain->SetText(Global::GetLanguage(kObtainedText));
  m_aDButton->onClick.Add(Bind(&LevelSettlement::OnClickAd));
  m_sureButton->onClick.Add(Bind([this] { endCallBack(); }));
}

void LevelSettlement::Begin(Orv::Data::PlayerShootParam result, Action<> callBack) {
  param_ = std::move(result);
  leave = std::move(callBack);
  dollar = SettleCoin(param_);
  // Each call adds another listener, so Begin should run once for a panel.
  mButton->onClick.Add(Bind(&LevelSettlement::Continue));
  m_aDButton->object()->SetActive(false);
  m_sureButton->object()->SetActive(false);
}

void LevelSettlement::BankCoins() {
  // exchange sets the flag and answers its old value, so later calls return here.
  if (std::exchange(banked, true)) return;
  UIManager::AddTempCoins(dollar);
  PayLevelRewardsOfWin(LevelInPlay());
}

void LevelSettlement::Continue() {
  BankCoins();
  // Continue drops the seconds that OnDouble answers, so an early press gets the bonus but does
  // not wait for its badge.
  OnDouble(param_.goldItemRate);
  // leave is emptied before it runs, so the same callback is not run twice.
  std::exchange(leave, {})();
}

float LevelSettlement::OnDouble(int goldItemRate) {
  if (std::exchange(multiplied, true)) return 0;
  if (goldItemRate < 1 && !HasGoldBuff(LevelInPlay())) return 0;
  // The two bonuses multiply: a gold buff of 2 with a rate of 3 gives 6. max keeps a rate of 0
  // from wiping out the buff.
  const int factor = SpendGoldBuff(LevelInPlay()) * std::max(goldItemRate, 1);
  buff_multiple->SetSprite(BadgeFor(factor));
  buff_multiple->SetNativeSize();
  return Multiply(factor);
}

float LevelSettlement::OverrideDouble() {
  doubleTips->SetNativeSize();
  return Multiply(2);
}

Asset<Sprite> LevelSettlement::BadgeFor(int factor) const {
  switch (factor) {
    case 3:
      return sprite_x3;
    case 4:
      return sprite_x4;
    case 6:
      return sprite_x6;
    default:
      return sprite_x2;
  }
}

float LevelSettlement::Multiply(int factor) {
  // Leaves out the base amount, which BankCoins pays: 200 coins at factor 3 add 400 here, while
  // the text counts from 200 to 600.
  UIManager::AddTempCoins(dollar * (factor - 1));
  doubleTips->object()->SetActive(true);
  const auto badge = doubleTips->GetComponent<Animation>();
  badge->Restart(kBadgeClip);
  badge->SetSpeed(kBadgeClip, kBadgeSpeed);
  const float length = badge->Length(kBadgeClip);
  CountUp(coinCounter(), dollar, dollar * factor, kRecountSeconds).Delay(length / 3);
  return length;
}

void LevelSettlement::OnClickAd() {
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::DoubleReward,
                                      .spinner = m_btnAdLoad,
                                      .skipsNextInterstitial = true,
                                      .onReward = Bind(&LevelSettlement::OnAdWatched)});
}

void LevelSettlement::OnAdWatched() {
  // OverrideDouble runs first, as an argument, so the coins are added at once and endCallBack
  // waits for the length of the badge clip.
  Tween::DelayedCall(object(), OverrideDouble(), Bind([this] { endCallBack(); }));
}

void LevelSettlement::PlaySound(const std::string& name) { ::PlaySound(name); }
