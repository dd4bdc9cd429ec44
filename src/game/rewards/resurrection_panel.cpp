/*
 * Shows an offer over the battle and turns the player's answer into one of two callbacks. OnFail
 * has to store both before the player can answer; OnShow then starts the count anew. Activating
 * the object broadcasts the pause and deactivating it broadcasts play, so hiding the panel is what
 * lets the battle go on.
 */
#include "game/rewards/resurrection_panel.h"
#include "game/app/app.h"

#include "engine/messaging/event_bus.h"
#include "game/battle/view/shoot_view.h"
#include "game/services/ads/rewarded_ad_request.h"

REGISTER_COMPONENT(ResurrectionPanel);

void ResurrectionPanel::Describe(Type<ResurrectionPanel>& type) {
  type.Field("close", &ResurrectionPanel::close)
      .Field("playAD", &ResurrectionPanel::playAD)
      .Field("btnFlagPlay", &ResurrectionPanel::btnFlagPlay)
      .Field("btnFlagLoading", &ResurrectionPanel::btnFlagLoading)
      .Field("countDown", &ResurrectionPanel::countDown)
      .Field("targetImage", &ResurrectionPanel::targetImage);
}

void ResurrectionPanel::Start() {
  close->onClick.Add(Bind(&ResurrectionPanel::OnClose));
  playAD->onClick.Add(Bind(&ResurrectionPanel::PlayMotivationalAds));
}

void ResurrectionPanel::OnEnable() { EventBus::Broadcast(kPause); }

void ResurrectionPanel::OnDisable() {
  // Sits here because both answers hide the panel, so neither leaves a request pending.
  RewardedAdRequest::Cancel(object());
  EventBus::Broadcast(kPlay);
}

void ResurrectionPanel::OnFail(Action<> onRevived, Action<> onGivenUp) {
  OnPlayAD = std::move(onRevived);
  Quit = std::move(onGivenUp);
}

void ResurrectionPanel::OnShow() {
  object()->SetActive(true);
  timer = countDownTime;
  s_isWork = true;
  ShowTimeLeft();
}

// The count only presses the player: the offer stays open when it has run out.
void ResurrectionPanel::Update() {
  if (!s_isWork) return;
  timer -= Time::delta();
  s_isWork = timer >= 0;
  ShowTimeLeft();
}

void ResurrectionPanel::ShowTimeLeft() {
  // The image shows the fraction of the running second and the text the seconds begun: 7.25 gives
  // a fill of 0.25 and the number 8.
  targetImage->SetFill(s_isWork ? std::fmod(timer, 1.0f) : 1);
  countDown->SetNumber(math::ToInt(std::ceil(timer)));
}

void ResurrectionPanel::PlayMotivationalAds() {
  // No failure handler is given, so a failed advertisement calls neither callback and the panel
  // stays up.
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::REVIVE,
                                      .watchdogSeconds = 5,
                                      .spinner = btnFlagLoading,
                                      .label = btnFlagPlay,
                                      .buttons = {playAD},
                                      .onReward = Bind(&ResurrectionPanel::Revive)});
}

// The level has its bullets back before hiding lets the targets go on.
void ResurrectionPanel::Revive() {
  OnPlayAD();
  const auto view = object()->ComponentInParents<ShootView>();
  if (view && view->bulletCount) view->bulletCount->SetNumber(Global::returnOfBullet);
  object()->SetActive(false);
}

void ResurrectionPanel::OnClose() {
  // Hidden before Quit runs, so play is broadcast ahead of whatever giving up sets off.
  object()->SetActive(false);
  Quit();
}
