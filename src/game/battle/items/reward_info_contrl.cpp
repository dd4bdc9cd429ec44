/*
 * Runs the offer that a rewarded advertisement pays for during a battle. Init picks the kind of
 * offer from the weapon and the level's constraint, Update polls until the button may be shown,
 * and a tap leads through the ad request to OpenBox, which pauses the battle. OnReceive then
 * starts a coroutine that closes the box, flies the ball, applies the reward and resumes the
 * battle last. Once isLoadedReward is cleared nothing sets it again, so the button is brought up
 * at most once per component.
 */
#include "game/battle/items/reward_info_contrl.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/hud/pause_ctrl.h"
#include "game/battle/hud/target_state_contrl_ui.h"
#include "game/battle/items/crosshair_skin.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/widgets/hud_motion.h"
#include "game/data/local/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/rewarded_ad_request.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/manager/target_manager.h"

using pellam::AdManager;

namespace {

constexpr int kExtraSeconds = 15;
constexpr int kExtraBullets = 2;
constexpr float kCutSpeed = 0.7f;
constexpr float kLightTurnSeconds = 5;
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlightToCrosshairSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(RewardInfoContrl);

void RewardInfoContrl::Describe(Type<RewardInfoContrl>& type) {
  type.Field("view", &RewardInfoContrl::view)
      .Field("buff1", &RewardInfoContrl::buff1)
      .Field("buff2", &RewardInfoContrl::buff2)
      .Field("buff1_multiple", &RewardInfoContrl::buff1_multiple)
      .Field("buff2_multiple", &RewardInfoContrl::buff2_multiple)
      .Field("weapon", &RewardInfoContrl::weapon)
      .Field("rewardAni", &RewardInfoContrl::rewardAni)
      .Field("posBuff", &RewardInfoContrl::posBuff)
      .Field("posWeapon", &RewardInfoContrl::posWeapon)
      .Field("go_bullet", &RewardInfoContrl::go_bullet)
      .Field("go_time", &RewardInfoContrl::go_time)
      .Field("go_attackRange", &RewardInfoContrl::go_attackRange)
      .Field("go_ball", &RewardInfoContrl::go_ball)
      .Field("pos_time", &RewardInfoContrl::pos_time)
      .Field("pos_bullet", &RewardInfoContrl::pos_bullet)
      .Field("pos_speedCut", &RewardInfoContrl::pos_speedCut)
      .Field("rewardBG", &RewardInfoContrl::rewardBG)
      .Field("btnAD", &RewardInfoContrl::btnAD)
      .Field("btn_receive", &RewardInfoContrl::btn_receive)
      .Field("getReward", &RewardInfoContrl::getReward)
      .Field("lightCircul", &RewardInfoContrl::lightCircul)
      .Field("sprite_time", &RewardInfoContrl::sprite_time)
      .Field("sprite_bullet", &RewardInfoContrl::sprite_bullet)
      .Field("sprite_attackRange", &RewardInfoContrl::sprite_attackRange)
      .Field("sprite_x2", &RewardInfoContrl::sprite_x2)
      .Field("sprite_x3", &RewardInfoContrl::sprite_x3)
      .Field("sprite_x4", &RewardInfoContrl::sprite_x4)
      .Field("sprite_x6", &RewardInfoContrl::sprite_x6)
      .Field("crosshairCircle", &RewardInfoContrl::crosshairCircle)
      .Field("crosshairPoint", &RewardInfoContrl::crosshairPoint)
      .Field("crosshairItemCircle", &RewardInfoContrl::crosshairItemCircle)
      .Field("rewardLevel", &RewardInfoContrl::rewardLevel)
      .Field("flag", &RewardInfoContrl::flag);
}

void RewardInfoContrl::OnCreate() {
  EventBus::AddPermanent<bool>(kAimCancelHideBuffIcon, Bind(&RewardInfoContrl::AimCancelHideBuff));
}

void RewardInfoContrl::Start() {
  btnAD->onClick.Add(Bind(&RewardInfoContrl::OnClickAD));
  btn_receive->onClick.Add(Bind(&RewardInfoContrl::OnReceive));
  btnAD->object()->SetActive(false);
  if (view->proChallengData) Init();
}

// Callers must have tested proChallengData first, as Start does before Init and as CanOffer does
// at its top.
bool RewardInfoContrl::isTimed() const {
  return view->proChallengData->ConstraintType ==
         static_cast<int>(Global::Enum_ConstraintType::Time);
}

// For a shotgun the clock comes first: a timed level offers seconds, an untimed one offers range
// if MaxRound is not 0 and bullets if it is. A Riflt weapon gets bullets even in a timed level,
// where CanOffer then refuses to show them.
void RewardInfoContrl::Init() {
  if (view->weaponType == Global::WeaponType::Shotgun) {
    Type_ = isTimed()                        ? Offer::Time
            : view->mMediator->MaxRound != 0 ? Offer::AttackRange
                                             : Offer::Bullets;
  } else if (view->weaponType == Global::WeaponType::Riflt) {
    Type_ = Offer::Bullets;
  } else {
    Log::Error("weapon type error");
  }
  btnAD->GetComponent<Image>()->SetSprite(Type_ == Offer::Time          ? sprite_time
                                          : Type_ == Offer::AttackRange ? sprite_attackRange
                                                                        : sprite_bullet);
}

void RewardInfoContrl::Update() {
  if (!isLoadedReward) return;
  // The time gathers in t and is reset when it reaches flag, so CanOffer runs about every half
  // second at the default value instead of on each frame.
  t += Time::delta();
  if (t < flag) return;
  t = 0;
  if (!CanOffer()) return;
  // Cleared before the button appears, which ends the polling for good.
  isLoadedReward = false;
  btnAD->object()->SetActive(true);
}

bool RewardInfoContrl::CanOffer() const {
  const Orv::Data::PlayerParameter battle = Orv::Data::PlayerProxy::instance().param();
  // The null test of proChallengData has to stay ahead of isTimed, which reads through it. With
  // the default rewardLevel of 999, a choosenFieldID of 998 is still refused.
  if (battle.cellIndex != 0 || battle.choosenFieldID < rewardLevel || !view->proChallengData)
    return false;
  if (!view->shooter || !view->shooter->VisionOk()) return false;
  // More bullets are no use against the clock.
  if (isTimed() && (!view->timerEnable || Type_ == Offer::Bullets)) return false;
  return AdManager::instance && AdManager::instance->HasLoadedRewardedAd();
}

void RewardInfoContrl::OnSettle() {
  // Hiding the button is not enough: with the flag still set, a later check in Update could bring
  // it up while the battle ends.
  isLoadedReward = false;
  btnAD->object()->SetActive(false);
}

void RewardInfoContrl::OnClickAD() {
  if (!AdManager::IsInitialized() || view->mMediator->ended()) return;
  RewardedAdRequest::Begin(object(), {.type = pellam::RewardedAdType::IN_BATTLE,
                                      .buttons = {btnAD},
                                      .onReward = Bind(&RewardInfoContrl::OpenBox),
                                      .onFailure = [] { Log::Info("can not get ad"); }});
}

void RewardInfoContrl::OpenBox() {
  btnAD->object()->SetActive(false);
  // The battle can end while the advertisement is on screen, so this is asked again. The button is
  // gone by then in either case, but no box opens and no pause starts.
  if (view->mMediator->ended()) return;
  go_time->SetActive(Type_ == Offer::Time);
  go_bullet->SetActive(Type_ == Offer::Bullets);
  go_attackRange->SetActive(Type_ == Offer::AttackRange);
  rewardBG->SetActive(true);
  getReward->Play("rewardShowOpenAni");
  // Unscaled time keeps the light turning, at 72 degrees a second, even if the time scale is 0
  // during the pause.
  Tween::RotateZ(lightCircul->object(), 360, kLightTurnSeconds).Loop().Unscaled();
  PlaySound("SE_OPEN_BOX");
  // At once: the clock must not run out behind the box.
  view->pauseCtrl->PauseOrStart(true);
}

void RewardInfoContrl::OnReceive() {
  // Disabled before the coroutine starts, so that a second tap during the closing clip cannot run
  // Receive again and grant the reward twice.
  btn_receive->SetInteractable(false);
  StartTask(Receive());
}

Task RewardInfoContrl::Receive() {
  getReward->Play("rewardShowCloseAni");
  co_await Seconds(getReward->Length("rewardShowCloseAni"));
  if (Type_ == Offer::Time) {
    co_await FlyBallTo(pos_time);
    view->OnRewardTime(kExtraSeconds);
  } else if (Type_ == Offer::Bullets) {
    co_await FlyBallTo(pos_bullet);
    view->OnRewardBulltes(kExtraBullets);
    // Sent after the grant, since a display refreshed before it would miss the two added bullets.
    BattleDataSource::Send(Tarsk::GlobalConstans::UIMessageContent::UpdateBattleButtle);
  } else if (Type_ == Offer::AttackRange) {
    co_await OnReceiveRewardAttackRange();
  }
  // Stays behind the branches: each of them waits for the ball, and the battle must not run on
  // before the reward is in force.
  view->pauseCtrl->PauseOrStart(false);
  rewardBG->SetActive(false);
}

// Finishes when the ball has arrived. The shrinking is not awaited, so the caller applies its
// reward while the ball is still fading out. The place is taken by value because the coroutine
// needs its own reference after it suspends.
Task RewardInfoContrl::FlyBallTo(Ref<SceneObject> place) {
  co_await FlyOnto(go_ball, place, kFlightSeconds);
  Tween::Scale(go_ball, 0, kShrinkSeconds);
  PlaySound("SE_BINGOBOARD");
}

Task RewardInfoContrl::OnReceiveRewardAttackRange() {
  co_await FlyToScreen(go_ball, CrosshairScreenPoint(*view->shooter), kFlightToCrosshairSeconds);
  PlaySound("SE_BINGOBOARD");
  // Awaited here, unlike in FlyBallTo, so that the crosshair changes only after the ball has
  // vanished on it.
  co_await Tween::Scale(go_ball, 0, kShrinkSeconds);
  // Set before ApplyAttackRange, which reads it. Nothing clears it, so the bonus lasts as long as
  // this component.
  mReceiveADAttackRange = true;
  ApplyAttackRange();
}

void RewardInfoContrl::OnReceiveRewardSpeedCut() { StartTask(CutSpeed()); }

Task RewardInfoContrl::CutSpeed() {
  co_await FlyBallTo(pos_speedCut);
  // MaxRound is the last index, not a count: a value of 2 slows rounds 0, 1 and 2, and a value of
  // 0 still slows one round.
  for (int round = 0; round <= view->mMediator->MaxRound; ++round)
    view->targetMgr->ChangeRoundAnimSpeed(round, kCutSpeed);
  view->targetStateContrlUI->OnChangeTargetSpeed();
  view->targetMgr->SetDestroyDelay(view->targetMgr->curRound());
}
