/*
 * Follows the stamina counter while the panel is open and offers a refill for a rewarded
 * advertisement. Closing the panel and earning the reward both end in OnClickClose, which leads
 * back to the level, whereas a point that returns by itself only removes the panel.
 */
#include "game/lobby/entry/strength_gain_panel.h"

#include "game/lobby/entry/level_entry.h"
#include "game/results/physical_contrl.h"
#include "game/services/ads/rewarded_ad_request.h"

namespace {

constexpr float kAdWatchdogSeconds = 5;

}  // namespace

REGISTER_COMPONENT(StrengthGainPanel);

void StrengthGainPanel::Describe(Type<StrengthGainPanel>& type) {
  using Self = StrengthGainPanel;
  type.Field("btnClose", &Self::btnClose)
      .Field("btnPlay", &Self::btnPlay)
      .Field("countDownText", &Self::countDownText)
      .Field("physicalVaule", &Self::physicalVaule)
      .Field("btnFlagPlay", &Self::btnFlagPlay)
      .Field("btnFlagLoading", &Self::btnFlagLoading);
}

void StrengthGainPanel::OnCreate() {
  mPhyValueCtrl = Scenes::FindComponent<PhysicalContrl>();
  if (mPhyValueCtrl) mPhyValueCtrl->OnChange.Add(Bind(&StrengthGainPanel::OnCountDown));
}

void StrengthGainPanel::Start() {
  btnClose->onClick.Add(Bind(&StrengthGainPanel::OnClickClose));
  btnPlay->onClick.Add(Bind(&StrengthGainPanel::OnClickPLay));
}

void StrengthGainPanel::OnDestroy() {
  // The counter can outlive this panel, so its handlers must go, or the next change would call
  // into a destroyed object.
  if (mPhyValueCtrl) mPhyValueCtrl->OnChange.RemoveAllOf(this);
}

void StrengthGainPanel::OnCountDown(int value, const std::string& countDown, bool isShow) {
  countDownText->SetText(countDown);
  countDownText->object()->SetActive(isShow);
  physicalVaule->SetNumber(value);
  // A point that comes back must not take away the reward of an advertisement being watched.
  if (value > 0 && !RewardedAdRequest::IsRunning(object())) Destroy(object());
}

void StrengthGainPanel::OnClickPLay() {
  // The weak binding lets the reward arrive after the panel has gone without calling into it.
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::HP,
                                      .watchdogSeconds = kAdWatchdogSeconds,
                                      .spinner = btnFlagLoading,
                                      .label = btnFlagPlay,
                                      .buttons = {btnPlay},
                                      .onReward = BindWeak(&StrengthGainPanel::Refill)});
}

void StrengthGainPanel::Refill() {
  PhysicalContrl::Refill();
  OnClickClose();
}

void StrengthGainPanel::OnClickClose() {
  // This panel goes first, and the entry panel for levelID follows after the pause. The level must
  // therefore be set by whoever creates the panel.
  Destroy(object());
  LevelEntry::OpenPanelSoon(levelID);
}
