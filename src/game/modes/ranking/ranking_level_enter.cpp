/*
 * Runs the pop-up that leads into one step of the time trial. OnInit fills it from the level's
 * row, and ShowStamina offers either the way in or the ad. Entering waits for a clip before it
 * starts the battle, and only a battle that did start sets the attempt's clock going and takes
 * stamina. The close button, the ad's reward and a new round all leave through OnClose, which
 * destroys the object once the closing clip has played.
 */
#include "game/modes/ranking/ranking_level_enter.h"
#include "game/modes/ranking/ranking_panel.h"

#include "engine/anim/animation.h"
#include "engine/messaging/event_bus.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/data/util/utils.h"
#include "game/lobby/entry/level_entry.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/results/physical_contrl.h"
#include "game/services/ads/rewarded_ad_request.h"

REGISTER_COMPONENT(RankingLevelEnter);

namespace {

constexpr char kCloseClip[] = "DungonDisappearAni";
constexpr char kEnterClip[] = "RankingLeveLEnterBtnAni";
constexpr float kPressedAlpha = 0.6f;
constexpr float kAdWatchdogSeconds = 5;
constexpr int kStepText = 116005;

}  // namespace

void RankingLevelEnter::Describe(Type<RankingLevelEnter>& type) {
  using Self = RankingLevelEnter;
  type.Field("gunImg", &Self::gunImg)
      .Field("sprit_rifle", &Self::sprit_rifle)
      .Field("sprite_shotGun", &Self::sprite_shotGun)
      .Field("lvSerNum", &Self::lvSerNum)
      .Field("targetScore", &Self::targetScore)
      .Field("textTime", &Self::textTime)
      .Field("goEnterInfo", &Self::goEnterInfo)
      .Field("btnEnter", &Self::btnEnter)
      .Field("goPowerInfo", &Self::goPowerInfo)
      .Field("btnAd", &Self::btnAd)
      .Field("btnFlagLoading", &Self::btnFlagLoading)
      .Field("btnFlagPlay", &Self::btnFlagPlay)
      .Field("btnClose", &Self::btnClose)
      .Field("powerAnimation", &Self::powerAnimation);
}

void RankingLevelEnter::OnCreate() {
  EventBus::AddPermanent(kRankingRefreshEnterPanel, Bind(&RankingLevelEnter::OnActRefresh));
  btnEnter->onClick.Add(Bind(&RankingLevelEnter::OnClickEnter));
  btnAd->onClick.Add(Bind(&RankingLevelEnter::OnClickAd));
  btnClose->onClick.Add(Bind(&RankingLevelEnter::OnClickClose));
}

void RankingLevelEnter::OnInit(int step, int lvId) {
  PlaySound("UI_TURN_OUT");
  serNum = step;
  stageId = lvId;
  goEnterInfo->SetActive(false);
  goPowerInfo->SetActive(false);
  btnEnter->object()->SetActive(false);
  btnAd->object()->SetActive(false);
  const auto level = Tables().GetLevelByID(lvId);
  // A level without a row, like one whose fittedWeapon is 0, gets the rifle.
  gunImg->SetSprite(level && level->fittedWeapon != 0 ? sprite_shotGun : sprit_rifle);
  lvSerNum->SetText(Format(Global::GetLanguage(kStepText, "STEP {0}"), step));
  targetScore->SetNumber(level ? level->rankTargetScore : 0);
  if (Profile().IsStartCurRank()) {
    corTimer = StartTask(ShowTime());
  } else {
    textTime->SetText(RankingManager::strTip());
  }
  ShowStamina();
}

void RankingLevelEnter::ShowStamina() {
  // One point of stamina is enough to enter. The two groups are switched as opposites, so the
  // player sees either the way in or the refill.
  const bool tired = Profile().hp() < 1;
  goPowerInfo->SetActive(tired);
  btnAd->object()->SetActive(tired);
  goEnterInfo->SetActive(!tired);
  btnEnter->object()->SetActive(!tired);
}

Task RankingLevelEnter::ShowTime() {
  while (true) {
    // The time is read afresh on each pass instead of being counted up, so a late tick does not
    // make the clock drift.
    curConsumeTime = RankingManager::AttemptSeconds();
    textTime->SetText(RankingManager::ParseTimeSeconds(curConsumeTime, true));
    co_await Seconds(1);
  }
}

void RankingLevelEnter::SetClickable(const Ref<Button>& button, bool clickable, float alpha) {
  button->SetInteractable(clickable);
  button->object()->GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
}

void RankingLevelEnter::OnClickEnter() {
  // Both buttons are locked before the wait, so a second click cannot queue another Enter and the
  // close button cannot take the pop-up away while the clip plays.
  SetClickable(btnEnter, false, kPressedAlpha);
  btnClose->SetInteractable(false);
  powerAnimation->Play(kEnterClip);
  Tween::DelayedCall(object(), powerAnimation->Length(kEnterClip), Bind(&RankingLevelEnter::Enter));
}

void RankingLevelEnter::Enter() {
  PlaySound("UI_BUTTON");
  // The flag is already up while the start is tried, and comes down again if the start is refused.
  RankingManager::IsRanking = true;
  if (!LevelEntry::Start({.level = stageId, .isRankLv = true})) {
    // Another battle is on its way; this one neither costs nor starts the clock.
    RankingManager::IsRanking = false;
    SetClickable(btnEnter, true, 1);
    btnClose->SetInteractable(true);
    return;
  }
  // Only the first battle of an attempt stamps the start. Later steps keep that stamp, so the
  // attempt's time also covers the pauses between battles.
  if (!Profile().IsStartCurRank()) {
    Profile().SetCurRankStartOrEnd(true);
    Profile().SetStartRankTime(pellam::Utils::timestamp());
  }
  PhysicalContrl::TakePoint();
}

void RankingLevelEnter::OnClickAd() {
  PlaySound("UI_BUTTON");
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::Ranking_Power,
                                      .watchdogSeconds = kAdWatchdogSeconds,
                                      .spinner = btnFlagLoading,
                                      .label = btnFlagPlay,
                                      .buttons = {btnAd},
                                      .onReward = Bind(&RankingLevelEnter::OnAdReward)});
}

void RankingLevelEnter::OnAdReward() {
  PhysicalContrl::Refill();
  // The pop-up closes instead of switching to the way in; the player opens the step again with
  // stamina refilled.
  OnClose({});
}

void RankingLevelEnter::OnClickClose() {
  PlaySound("UI_BUTTON");
  OnClose({});
}

void RankingLevelEnter::OnActRefresh(Action<> callBack) {
  // OnClose locks only the close and ad buttons, so the way in has to be locked here.
  SetClickable(btnEnter, false, kPressedAlpha);
  OnClose(std::move(callBack));
}

void RankingLevelEnter::OnClose(Action<> callBack) {
  // The flag lets the clip and the delayed destruction start once, however many callers ask.
  if (std::exchange(closing, true)) {
    // Already on its way out; a new round's prize panel still wants to show.
    if (callBack) callBack();
    return;
  }
  btnClose->SetInteractable(false);
  btnAd->SetInteractable(false);
  const auto animation = GetComponent<Animation>();
  animation->Play(kCloseClip);
  // The callback is captured by value because the parameter is gone when the clip ends. It runs
  // before the pop-up is destroyed.
  Tween::DelayedCall(object(), animation->Length(kCloseClip), Bind([this, callBack] {
                       if (callBack) callBack();
                       Destroy(object());
                     }));
}
