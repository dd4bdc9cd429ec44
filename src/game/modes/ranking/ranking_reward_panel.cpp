/*
 * Drives two pop-ups, each of which destroys itself once one of its buttons is pressed. One shows
 * the prize of a round and broadcasts refreshes, so that other screens reread the progress and the
 * currency; it pays nothing itself. The other asks RankingManager to end the running attempt and,
 * only when that succeeds, tells the list that opened it.
 */
#include "game/modes/ranking/ranking_reward_panel.h"
#include "game/modes/ranking/ranking_panel.h"

#include "engine/messaging/event_bus.h"
#include "engine/ui/ui.h"
#include "game/app/app.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/modes/ranking/top50_controller.h"

REGISTER_COMPONENT(RankingRewardPanel);
REGISTER_COMPONENT(RankingRestPanel);

void RankingRewardPanel::Describe(Type<RankingRewardPanel>& type) {
  type.Field("goRewrad", &RankingRewardPanel::goRewrad)
      .Field("goNoReward", &RankingRewardPanel::goNoReward)
      .Field("textGolds", &RankingRewardPanel::textGolds)
      .Field("btnGet", &RankingRewardPanel::btnGet);
}

// Must be called once after creation, as it also hooks up the button. A prize of 500 shows "x500";
// 0 switches to the other half and leaves the amount untouched.
void RankingRewardPanel::OnInit(int dollars) {
  PlaySound("UI_TURN_OUT");
  btnGet->onClick.Add(Bind(&RankingRewardPanel::OnClickGet));
  hasReward = dollars > 0;
  rewardGolds = dollars;
  goRewrad->SetActive(hasReward);
  goNoReward->SetActive(!hasReward);
  if (hasReward) textGolds->SetText(Format("x{0}", dollars));
  EventBus::Broadcast(kRefreshRankMap);
}

void RankingRewardPanel::OnClickGet() {
  btnGet->SetInteractable(false);
  PlaySound("UI_BUTTON");
  if (hasReward) EventBus::Broadcast(kRefreshRankPanelCurrency);
  Destroy(object());
}

void RankingRestPanel::Describe(Type<RankingRestPanel>& type) {
  type.Field("btnClose", &RankingRestPanel::btnClose)
      .Field("btnGet", &RankingRestPanel::btnGet)
      .Field("price", &RankingRestPanel::price)
      .Field("timeText", &RankingRestPanel::timeText);
}

void RankingRestPanel::Start() {
  btnClose->onClick.Add(Bind(&RankingRestPanel::OnClickClose));
  btnGet->onClick.Add(Bind(&RankingRestPanel::OnClickGet));
  price->SetNumber(RankingManager::RankingResetCost);
  PlaySound("UI_TURN_OUT");
}

// The text is copied from the list every frame, so this panel needs no clock of its own. The check
// covers the time before the link is set, since the list assigns itself only after creating the
// panel.
void RankingRestPanel::Update() {
  if (mTop50Ctrl) timeText->SetText(mTop50Ctrl->playerTime());
}

void RankingRestPanel::OnClickClose() {
  btnClose->SetInteractable(false);
  Destroy(object());
}

// Both buttons go off first, so a second press cannot ask for another reset. ResetAttempt stands
// first in the condition below and therefore runs even when no list is linked.
void RankingRestPanel::OnClickGet() {
  btnGet->SetInteractable(false);
  btnClose->SetInteractable(false);
  PlaySound("UI_BUTTON");
  // Nothing is charged once the attempt has ended meanwhile, as a new round ends it.
  if (RankingManager::Instance().ResetAttempt() && mTop50Ctrl) mTop50Ctrl->OnRankReset();
  EventBus::Broadcast(kRefreshRankPanelCurrency);
  Destroy(object());
}
