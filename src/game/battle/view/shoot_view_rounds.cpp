// From shot to shot and from wave to wave; the clock and the wind's rule.

#include "engine/anim/animator.h"
#include "game/app/app.h"
#include "game/app/input/drag_processor.h"
#include "game/app/input/input_helper.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/hud/count_down_start.h"
#include "game/battle/hud/game_count_down.h"
#include "game/battle/hud/magazine_clip_controller.h"
#include "game/battle/hud/score_info.h"
#include "game/battle/hud/target_state_contrl_ui.h"
#include "game/battle/items/award_info.h"
#include "game/battle/items/reward_info_contrl.h"
#include "game/battle/state/player_info.h"
#include "game/battle/state/shoot_data.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/wind/wind_indicator.h"
#include "game/battle/wind/wind_manager.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/lobby/dialogs/loading_view.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/mode_contracts.h"
#include "game/rewards/draw/reward_random_info.h"
#include "game/services/contrast_test.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/grenade/grenade_attack_range_ctrl.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/field/field_manager.h"
#include "game/targets/manager/level_roster.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"

using Constants::TemporaryWeaponType;
using Orv::Util::DragProcessor;
using WeaponType = Global::WeaponType;

namespace {

constexpr float kRewardWeaponSeconds = 2;

// Cell index 0 stands for play outside the dungeon.
bool InDungeonCell() { return Orv::Data::PlayerProxy::instance().param().cellIndex != 0; }

// What the magazine holds after a refill.
int FullMagazine(const PlayerInfo& player) {
  // In the dungeon the clip is limited by what is left of the weapon's allowance: with 10 allowed,
  // 7 spent and a clip of 5, the answer is 3. Elsewhere an arrow count below 1 means no limit, and
  // otherwise the arrows still to shoot cap it: 12 given and 10 used leave 2. Neither way can go
  // below 0.
  const int capacity = player.weapon()->clipCapcity;
  if (InDungeonCell()) {
    const int spent = Profile().GetDungonBullet(player.weapon()->id);
    return std::min(capacity, std::clamp(DungonManager::kBulletsPerWeapon - spent, 0,
                                         DungonManager::kBulletsPerWeapon));
  }
  return player.initedArrowCnt < 1
             ? capacity
             : std::clamp(player.initedArrowCnt - player.curArrow(), 0, capacity);
}

}  // namespace

// A level without an opening flight is ready while the loading screen still covers it.
Task ShootView::StartWhenVisible() {
  const Ref<LoadingView> loading = Scenes::FindComponent<LoadingView>();
  // A missing loading screen counts as gone, so the wait ends at once in that case.
  co_await Until([loading] { return !loading || !loading->isShowing(); });
  OnShootReady();
}

// Opens the battle in the way its mode needs: behind a countdown, through the wave announcement,
// or straight into the round. A weapon won in the draw holds back the first two by 2 s.
void ShootView::OnShootReady() {
  if (const auto award = object()->ComponentInChildren<AwardInfo>())
    award->CheckCurrAward(proChallengData);
  const LotteryResults reward = RewardRandomInfo::CheckReward(proChallengData->ID);
  if (reward != LotteryResults::RewardNone) rewardCtrl->OnObtainsTheReward();
  const float delay = reward == LotteryResults::RewardWeapon ? kRewardWeaponSeconds : 0;

  if (isTimed()) {
    // Both handles are kept so that OnPause can halt the countdown together with the call that
    // follows it.
    m_ani = countDownstart->PlayCountDownAni(delay);
    m_ctrlDelayCall = Tween::DelayedCall(this, delay + countDownstart->GetAniLength(), Bind([this] {
                                           // The match may have ended during the countdown, and
                                           // then the clock must not start. With a 3 s animation
                                           // and a weapon reward this runs after 5 s.
                                           timerEnable = !mMediator->ended();
                                           RoundStart();
                                         }));
  } else if (hasWaves()) {
    // OnWaveChange turns back without this flag, so it is set before the delayed call below is
    // made.
    readyForRoundStart = true;
  } else {
    RoundStart();
  }
  if (hasWaves()) m_ctrlDelayCall = Tween::DelayedCall(this, delay, Bind(&ShootView::OnWaveChange));
  DisplayBoss();
}

void ShootView::RoundStart() {
  targetMgr->showRoundTarget(player().curRound);
  InitWind();
  // The entrance animation belongs to the opening of a battle. After the first arrow the targets
  // are shown without it.
  if (player().curArrow() != 0) return;
  for (const Ref<TargetObject>& target : targetMgr->GetRoundTargets(player().curRound)) {
    if (target->animator) target->animator->SetBool("PlayAdmission", true);
  }
}

void ShootView::InitWind() {
  if (!pellam::ContrastTest::OpenWind() || !IsOpenWindScrene) return;
  // The first call of a battle only arms the counter.
  const int call = reCalcWindCount++;
  const auto level = Tables().GetLevelByID(player().choosenFieldID);
  // With windChange at 3 the wind is drawn anew on calls 0, 3 and 6. The lower bound of 1 avoids a
  // division by zero and makes a value of 0 mean a new wind on each counted call.
  if (call < 0 || call % std::max(level->windChange, 1) != 0) return;

  const int round = player().curRound;
  WindManager& wind = WindManager::Instance();
  wind.CalcWind({.ID = round,
                 .GroupID = round,
                 .MinWindPower = math::ToInt(level->windMin),
                 .MaxWindPower = math::ToInt(level->windMax),
                 .TargetGroupID = ToString(round)});
  // The display gets the wind both with and without the buff, while the field takes only the plain
  // one.
  windUI->showWindUI(wind.getActivatedWind(), wind.getActivatedWindWithBuff());
  fieldMgr->windTakeEffect(wind.getActivatedWind());
}

// Sets up the next shot: first the projectile, then the round's targets, then the arm, and last
// the return of a lent weapon. A missing shot, or one from an earlier round, skips targets and
// arm, and with waves marks the next wave as ready.
void ShootView::NewRoundStart() {
  const ShootDataPtr shot = mMediator->ScoredShot();
  PrepareProjectile(shot);

  bool refills = false;
  if (!shot || shot->round != player().curRound) {
    // The |= keeps a flag that is already set and changes nothing in a battle without waves.
    readyForRoundStart |= hasWaves();
  } else {
    hasWaves() ? HandOverChains() : RoundStart();
    // A refill takes the place of the reload. When no bullets are left RefillEmptyMagazine answers
    // false, and the arm reloads as usual.
    refills = player().bulletsInClip < 1 && RefillEmptyMagazine();
    if (!refills) shooter->armCtrl->OnReload();
  }
  shooter->PlayerOnReady(false, readyForRoundStart, refills);
  // Checked last, so the weapon is taken back only after the shooter has been readied.
  if (player().tempWeaponType != TemporaryWeaponType::None && player().useItemCurShootCount < 1)
    EndTemporaryWeapon();
}

// A wave's targets run on from shot to shot, so only a fallen link of a chain is shown the round
// again, which brings its successor on; without that the wave could never end.
void ShootView::HandOverChains() {
  for (const Ref<TargetObject>& target : targetMgr->GetRoundTargets(player().curRound)) {
    if (target->IsDead && target->nextTarObj) target->Activate();
  }
}

void ShootView::PrepareProjectile(const ShootDataPtr& shot) {
  if (player().tempWeaponType == TemporaryWeaponType::Grenade)
    grenadeEffectCtrl->ShowEffect(false, 0);
  // The order of the tests matters: a lent weapon or a missing shot resets the arrow outright, and
  // only after that is it sound to read the shot. Only when getNewOrResetArrow answers false is a
  // new arrow made.
  const bool reusable =
      player().tempWeaponType != TemporaryWeaponType::None || !shot ||
      shooter->getNewOrResetArrow(shot->getHited(), EnvMaterials::None, shot->targetType);
  reusable ? shooter->resetPreArrow() : shooter->getNewArrow();
}

// Starts a refill and answers whether there was anything to fill with. Input is off from here on
// and comes back at a point that depends on the weapon type.
bool ShootView::RefillEmptyMagazine() {
  const int bullets = FullMagazine(player());
  if (bullets < 1) return false;
  const WeaponType type = player().weaponType();
  DragProcessor::IsActivated = false;
  if (type == WeaponType::Machinegun) shooter->isStopShoot = true;
  Fill(bullets, bullets, InDungeonCell() || type == WeaponType::Shotgun);
  // The machine gun is left out because OnFillBulletsEnd decides between aiming and idling for it,
  // and the shotgun because it is readied there by SetRedayState.
  if (type != WeaponType::Machinegun && type != WeaponType::Shotgun) ReturnArmToIdle();
  return true;
}

// loaded is what the arm puts in now and bulletsInClip is the total afterwards; they differ when a
// clip is topped up. The total is stored before the animation starts, because OnFillBulletsEnd
// reads it for the display.
void ShootView::Fill(int loaded, int bulletsInClip, bool locksWeaponButton) {
  if (locksWeaponButton) {
    shooter->isFillingBullet = true;
    shooter->SetWeaponsDepotState(Shooter::WeaponsDepotState::Disable);
  }
  player().bulletsInClip = bulletsInClip;
  shooter->armCtrl->OnWeaponFill(loaded, {}, BindWeak(&ShootView::OnFillBulletsEnd));
}

void ShootView::ReturnArmToIdle() {
  // Input is handed back in the callback and not right away, so the player cannot drag while the
  // arm is still on its way.
  shooter->armCtrl->OnIdle(BindWeak([this] {
    shooter->InitScopeCam(player().weapon()->id);
    DragProcessor::IsActivated = true;
    shooter->OnShotgunIdle();
  }));
}

// A weapon won in the draw is given in place of the usual one; otherwise the one ChangeWeapon
// remembered returns. Zero means none was remembered, and then no swap is made.
void ShootView::EndTemporaryWeapon() {
  if (RewardRandomInfo::CheckReward(proChallengData->ID) == LotteryResults::RewardWeapon) {
    rewardCtrl->OnObtainsTheReward();
  } else if (const int usual = UIManager::CurrUseWeapon(); usual != 0) {
    Profile().SetWeaponInUse(usual);
    PlaySound(Tarsk::GlobalConstans::SE_READY);
    StartTask(StaticObjectManager::SwapWeapon(usual, false, true, {}));
    // Forgotten once used, so that a later call does not swap to it again.
    UIManager::SetCurrUseWeapon(0);
  }
  CheckSwitchWeaponIcon();
  player().tempWeaponType = TemporaryWeaponType::None;
}

void ShootView::OnRoundChanged(int currRoundIndex) {
  // Round 0 is opened by OnShootReady.
  if (currRoundIndex <= 0) return;
  if (readyForRoundStart) DragProcessor::IsActivated = false;
  const int missing = FullMagazine(player()) - player().bulletsInClip;
  // A shotgun is topped up between waves: 2 of 5 left means 3 go in and the clip counts 5. The
  // wave is then announced from OnFillBulletsEnd, hence the early return.
  if (missing > 0 && player().weaponType() == WeaponType::Shotgun)
    return Fill(missing, FullMagazine(player()), true);
  if (InDungeonCell()) shooter->armCtrl->OnReload();
  readyForRoundStart = true;
  OnWaveChange();
}

// Several paths lead here: the battle's opening, a change of round and the end of a shotgun fill.
// The guards let the announcement start only when a wave is due and none is already pending.
void ShootView::OnWaveChange() {
  if (!hasWaves() || !readyForRoundStart || ltdAniStart) return;
  ShowWaveTips(player().curRound);
  targetStateContrlUI->PlayReadyAni();
  ltdAniStart = Tween::DelayedCall(this, targetStateContrlUI->ReadyTime(), Bind([this] {
                                     // Used up as the wave begins, so the next wave needs its own
                                     // signal. RoundStart shows the targets before OnWaveInit
                                     // takes them up.
                                     readyForRoundStart = false;
                                     RoundStart();
                                     targetStateContrlUI->OnWaveInit(targetMgr, player().curRound);
                                   }));
}

void ShootView::ShowWaveTips(int round) {
  (Global::isCnVersion ? waveCount_cn : waveCount_en)->SetActive(true);
  (Global::isCnVersion ? waveText_cn : waveText_en)->SetNumber(round + 1);
  weaponDepot()->SetInteractable(true);
  SetRemoveWindAlpha(1);
  // Rounds count from 0 and are shown from 1. The first one leaves the target count alone.
  if (round != 0) targetStateContrlUI->SetTargetCount(targetMgr, round);
}

// Finishes what Fill began. A shotgun goes on to a wave that may be waiting, a machine gun may
// fire again, and other types need only the display.
void ShootView::OnFillBulletsEnd() {
  clipController->OnFillBullets(player().bulletsInClip, mMediator->CurPlayer);
  if (player().weaponType() == WeaponType::Shotgun)
    shooter->SetRedayState(BindWeak(&ShootView::OnWaveChange));
  if (player().weaponType() != WeaponType::Machinegun) return;
  DragProcessor::IsActivated = true;
  shooter->isStopShoot = false;
  // A finger still on the screen after the refill goes on aiming without a new touch.
  Orv::Util::InputHelper::IsPress() ? shooter->SetStatusAim() : ReturnArmToIdle();
}

void ShootView::OnShooterAimStatusChanged(Shooter::Aiming_Status status) {
  if (status != Shooter::Aiming_Status::Aim_Start) return;
  shooter->armCtrl->OnAim();
  shooter->OnShotgunAim();
  shooter->isShootReady = true;
}

// Answers the highest round index, not the number of rounds: targets in rounds 0, 0, 1 and 2 give
// 2. A level without targets gives 0.
int ShootView::GetMaxRound(int challengeID) {
  int last = 0;
  for (const auto& [target, round] :
       RoundTarget::GetRoundTargetDict(Tables().GetLevelByID(challengeID)->roundTargetIds)) {
    last = std::max(last, round);
  }
  return last;
}

void ShootView::OnPause(bool isPause) {
  isTimed() ? countDownstart->PauseAni(isPause) : targetStateContrlUI->PauseReadyAni(isPause);
  // These delayed calls would otherwise run on during a pause and start a round behind it.
  for (const Tween& pending : {m_ani, m_ctrlDelayCall, ltdAniStart})
    isPause ? pending.Pause() : pending.Resume();
}

void ShootView::ShowCurrBullets(const Ref<PlayerInfo>& player) {
  clipController->ShowCurrBullets(player->curArrow(), player->bulletsInClip);
}

void ShootView::showCurrent(const Ref<PlayerInfo>& player, bool isBelleDie) {
  if (scoreView) scoreView->showCurrentScore(player, isBelleDie);
}

void ShootView::Update() {
  // Time adds up only while the clock runs and is not held, so held time is not made up later.
  if (!timerEnable || clockHeld) return;
  elapsedTime += Time::delta();
  SetCountDown(elapsedTime);
  OnElapsedTimeUpdate(elapsedTime);
}

void ShootView::SetCountDown(float time) {
  if (isTimed()) {
    countDown->object()->SetActive(true);
    TargetScoreStar->SetActive(false);
  }
  // At least 1, so the division below is never by zero. With a limit of 60 and 15 s gone, the
  // display gets 45 and 0.75.
  const int limit = std::max<int>(player().initedSecord, 1);
  countDown->OnCountDown(limit - math::ToInt(time), 1 - time / limit);
}

void ShootView::OnLevelEnd(int costBullets) {
  DragProcessor::IsActivated = false;
  // Plays the fill for show only: without a callback OnFillBulletsEnd does not run, and the count
  // in the clip stays as it is.
  shooter->armCtrl->OnWeaponFill(std::min(player().weapon()->clipCapcity, costBullets), {}, {});
}
