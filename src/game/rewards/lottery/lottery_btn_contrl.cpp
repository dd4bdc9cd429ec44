/*
 * Runs the button that gives ten cards for an advertisement and then makes the player wait. The
 * wait is not a running timer: it is the difference between the clock and a time saved in the
 * profile, so it goes on while the panel is closed. IsCountDown keeps the result between updates
 * and blocks clicks. A watched advertisement saves the time, starts the wait and has the panel
 * draw without payment.
 */
#include "game/rewards/lottery/lottery_btn_contrl.h"

#include "game/app/app.h"
#include "game/app/kit/alert_tips.h"
#include "game/data/profile/player.h"
#include "game/data/save/entries.h"
#include "game/data/util/utils.h"
#include "game/rewards/lottery/lottery_panel_contrl.h"
#include "game/services/ads/rewarded_ad_request.h"

namespace {

constexpr float kWatchdogSeconds = 3;
constexpr int kNoAdText = 108052;

// Hours, minutes and seconds of what is left, each in two digits.
std::string Remaining(float seconds) {
  // Stops at zero rather than showing a negative time. 3725 seconds give 01:02:05: one hour, 62
  // minutes less 60, and 5 seconds.
  const float left = std::max(seconds, 0.0f);
  return Format("{0:D2}:{1:D2}:{2:D2}", math::ToInt(std::fmod(left / 3600, 60.0f)),
                math::ToInt(std::fmod(left / 60, 60.0f)), math::ToInt(std::fmod(left, 60.0f)));
}

}  // namespace

std::string NoAdTipText() {
  return Global::isCnVersion ? "无法获取广告" : Global::GetLanguage(kNoAdText);
}

REGISTER_COMPONENT(LotteryBtnContrl);

void LotteryBtnContrl::Describe(Type<LotteryBtnContrl>& type) {
  using Self = LotteryBtnContrl;
  type.Field("interval", &Self::interval)
      .Field("mButton", &Self::mButton)
      .Field("goAdIcon", &Self::goAdIcon)
      .Field("goCountDown", &Self::goCountDown)
      .Field("goLoadoing", &Self::goLoadoing)
      .Field("countDownText", &Self::countDownText)
      .Field("lotteryPanelContrl", &Self::lotteryPanelContrl);
}

void LotteryBtnContrl::Start() {
  mButton->onClick.Add(Bind(&LotteryBtnContrl::OnClickAd));
  CheckBtnState();
}

int LotteryBtnContrl::Elapsed() const {
  return pellam::data::Saturated(pellam::Utils::timestamp() - Profile().GetLastLottery10Time());
}

void LotteryBtnContrl::CheckBtnState() {
  // The wait is over once exactly `interval` seconds have passed. With 40000 of 43200 gone, 3200
  // are left, shown as 00:53:20.
  IsCountDown = interval > Elapsed();
  goAdIcon->SetActive(!IsCountDown);
  goCountDown->SetActive(IsCountDown);
}

void LotteryBtnContrl::OnCountDown() {
  if (!IsCountDown) return;
  const int elapsed = Elapsed();
  if (interval > elapsed) {
    // Set again on every update of the wait, because CanelAdRequset turns the advertisement icon
    // on even during one.
    goAdIcon->SetActive(false);
    goCountDown->SetActive(true);
    countDownText->SetText(Remaining(interval - elapsed));
    return;
  }
  // The next wait is counted from this moment, also for a panel opened later.
  IsCountDown = false;
  Profile().SetLottery10Time(pellam::Utils::timestamp());
  goCountDown->SetActive(false);
  goAdIcon->SetActive(true);
}

void LotteryBtnContrl::OnClickAd() {
  // The spinner also serves as the mark of a pending request, so a second click doesn't begin
  // another.
  if (IsCountDown || goLoadoing->activeSelf()) return;
  // The request's own tip is turned off because OnAdFailed shows one.
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::Lottry10AD,
                                      .watchdogSeconds = kWatchdogSeconds,
                                      .spinner = goLoadoing,
                                      .label = goAdIcon,
                                      .showsNoAdTip = false,
                                      .onReward = Bind(&LotteryBtnContrl::OnAdComplete),
                                      .onFailure = Bind(&LotteryBtnContrl::OnAdFailed)});
}

void LotteryBtnContrl::OnAdFailed() { AlertTips::ShowTips(NoAdTipText()); }

void LotteryBtnContrl::OnAdComplete() {
  Profile().SetLottery10Time(pellam::Utils::timestamp());
  IsCountDown = true;
  goAdIcon->SetActive(false);
  goCountDown->SetActive(true);
  // Has to be set before the call below, which reads it for the number of cards and refuses None.
  // Passing true skips the payment.
  lotteryPanelContrl->curType = LotteryPanelContrl::LotteryType::Lottery_10;
  lotteryPanelContrl->OnClickConfirmPanelGet(true);
}

void LotteryBtnContrl::CanelAdRequset() {
  RewardedAdRequest::Cancel(object());
  SetAdSpinner(goLoadoing, false);
  goAdIcon->SetActive(true);
}
