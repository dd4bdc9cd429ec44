// Bullets, rounds, and the decision that a battle is over.

#include "game/battle/flow/grading.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/hud/touch_tips_manager.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/state/player_info.h"
#include "game/battle/state/shoot_data.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/modes/mode_contracts.h"
#include "game/rewards/resurrection_panel.h"
#include "game/services/ads/ad_manager.h"
#include "game/shooting/aiming/aim_controller.h"
#include "game/shooting/arm/arm_controller.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_controller.h"
#include "game/targets/object/target_object.h"
#include "game/targets/special/falling_targets.h"

using Constants::TemporaryWeaponType;
using Orv::Data::PlayerProxy;
using WeaponType = Global::WeaponType;

namespace {

constexpr float kFallSeconds = 2;
constexpr float kTimeUpSeconds = 1;

// Obstacles do not count, even dead ones, and a target without a controller or a DropDownTarget
// player answers false.
bool IsFalling(const Ref<TargetObject>& target) {
  return target && target->IsDead && target->targetCtrl &&
         target->targetCtrl->TcType == pellam::TargetController::ObstacleType::None &&
         target->aniPlayer.As<DropDownTarget>();
}

}  // namespace

// Room battles come through here too, so their challenge also needs thresholds: WinningScore
// throws on fewer than two.
int ShootMediator::TargetScore() const {
  if (DungonManager::IsDungon) return level()->dungonCondition;
  return RankingManager::IsRanking ? level()->rankTargetScore : WinningScore(challenge->Condition);
}

// A costBullet of 1 follows a shot, while 0 moves the battle on without one, as
// OnTargetAutoDestory does. The shot is charged first, because RanOutOfBullets compares the count
// that SpendBullet changes. Then the method either prepares the next shot, offers a revive or
// settles.
void ShootMediator::NextRoundStart(int costBullet) {
  if (ended()) return;
  const bool temporaryWeapon = CurPlayer->tempWeaponType != TemporaryWeaponType::None;
  // A temporary weapon leaves the bullets alone and uses up its own shot count further down.
  if (costBullet == 1 && !temporaryWeapon) SpendBullet();

  const bool reachedScore = CurPlayer->curScore() >= TargetScore();
  bool end = RanOutOfBullets() || (reachedScore && !isTimed());
  // Must be asked before AdvanceRound raises curRound, or it would check the targets of the next
  // round.
  const bool cleared = baseView->targetMgr->checkRoundTarget(CurPlayer->curRound);
  if (cleared && gameType == GameType::TargetPractice) {
    // With several rounds, clearing one overrules the score and the bullets: if MaxRound is 2, the
    // battle goes on after rounds 0 and 1 and ends after round 2. With a single round, clearing it
    // ends an untimed level.
    end = MaxRound >= 1 ? !AdvanceRound() : end || !isTimed();
  }
  // Cleared before the next shot is prepared; OnTargetAutoDestory does nothing while this is set.
  if (costBullet == 1) baseView->shooter->bulletFlying = false;
  if (temporaryWeapon) --CurPlayer->useItemCurShootCount;
  if (!end) return baseView->NewRoundStart();

  pellam::PyxExt::LogLevelLeftBullet(challenge->ID, CurPlayer->curArrow());
  if (CurPlayer->weaponType() == WeaponType::Shotgun) {
    baseView->shooter->aimCtrl->EndTouch();
    baseView->shooter->armCtrl->OnRelax();
  }
  // Room battles are not settled here. A revive is offered only if neither the targets nor the
  // score were reached, and the panel's two callbacks then decide how the battle goes on.
  if (gameType != GameType::TargetPractice || (!cleared && !reachedScore && OfferRevive())) return;
  // delayTime is 0 unless the last bullet has knocked down a falling target, so usually MatchEnd
  // follows without a wait.
  Settle(BindWeak([this] {
    pellam::Game::DelayedCall(BindWeak([this] {
                                MatchEnd();
                                view->OnLevelEnd(currRoundFiredBullets);
                              }),
                              delayTime);
  }));
}

void ShootMediator::SpendBullet() {
  // The dungeon's stock goes down first, so that the panels count the shot when they hear of it.
  OnBulletCost();
  CurPlayer->CostBullet();
  ++currRoundFiredBullets;
  if (view) view->ShowCurrBullets(CurPlayer);
}

void ShootMediator::OnBulletCost() {
  if (PlayerProxy::instance().param().cellIndex == 0) return;
  const int weaponID = CurPlayer->weapon()->id;
  // The stored number rises by one with each shot up to kBulletsPerWeapon, so it counts bullets
  // used, not bullets left.
  Profile().SetDungonBullet(weaponID, std::clamp(Profile().GetDungonBullet(weaponID) + 1, 0,
                                                 DungonManager::kBulletsPerWeapon));
  const auto type = CurPlayer->weaponType();
  if (type == WeaponType::Riflt) Profile().AddDungonCostSniperBulletCount();
  if (type == WeaponType::Shotgun) Profile().AddDungonCostShootgunBulletCount();
}

// If so, it also gives a target that the last bullet has knocked down the time to land.
bool ShootMediator::RanOutOfBullets() {
  // Timed, room and dungeon battles never end for want of bullets here. Otherwise, with 10
  // granted, the answer is true from a curArrow of 10.
  if (isTimed() || gameType != GameType::TargetPractice || DungonManager::IsDungon ||
      CurPlayer->curArrow() < CurPlayer->initedArrowCnt) {
    return false;
  }
  if (const ShootDataPtr shot = ScoredShot()) {
    for (const ShootResultPtr& result : shot->listResults) {
      if (IsFalling(result->targetObject)) delayTime = kFallSeconds;
    }
  }
  return true;
}

// Answers false after the last round.
bool ShootMediator::AdvanceRound() {
  if (CurPlayer->curRound >= MaxRound) return false;
  view->OnRoundChanged(++CurPlayer->curRound);
  // Starts anew with each round, so OnLevelEnd hears only of the bullets fired in the last one.
  currRoundFiredBullets = 0;
  return true;
}

// On false the caller goes on to settle. On true the battle stays undecided, with ended() still
// false, until the player answers the panel.
bool ShootMediator::OfferRevive() {
  if (DungonManager::IsDungon || !pellam::AdManager::IsInitialized() ||
      CurPlayer->weaponType() == WeaponType::Shotgun)
    return false;
  view->goCancel()->SetActive(false);
  view->tipsMgr->Hide();
  view->mResurrectPanel->OnFail(BindWeak(&ShootMediator::OnPlayAD),
                                BindWeak(&ShootMediator::PhysiclVauleReduceOfFail));
  view->mResurrectPanel->OnShow();
  return true;
}

void ShootMediator::OnPlayAD() {
  if (ended()) return;
  // Lowers the used count so that returnOfBullet shots remain: with 10 granted and 3 returned it
  // becomes 7.
  CurPlayer->SetCurArrow(CurPlayer->initedArrowCnt - Global::returnOfBullet);
  view->NewRoundStart();
}

// The battle panel, when it is open, first counts the bullets that are left into the score.
void ShootMediator::Settle(Action<> withoutBulletBonus) {
  // The flag is set before either callback runs, so a second caller cannot settle the same battle
  // again.
  if (std::exchange(isMatchEnd, true)) return;
  baseView->shooter->isStopShoot = true;
  const Action<> bulletBonus = BattleDataSource::Instance().settlementBullet;
  // When a bonus callback is set, withoutBulletBonus is dropped, and bringing the battle to its
  // end is left to that callback.
  bulletBonus ? bulletBonus() : withoutBulletBonus();
}

// Ends an untimed level without charging a bullet. In room battles the targets are not asked, and
// only the score counts. A delayTime above 0 means that a falling target is being waited for.
void ShootMediator::MatchEndForBottle() {
  if (ended() || delayTime > 0 || isTimed()) return;
  const bool cleared = gameType == GameType::TargetPractice &&
                       baseView->targetMgr->checkRoundTarget(CurPlayer->curRound);
  if (cleared || CurPlayer->curScore() >= TargetScore()) Settle(BindWeak(&ShootMediator::MatchEnd));
}

void ShootMediator::OnTargetAutoDestory() {
  if (PlayerProxy::instance().shootParam().phase != Orv::Data::ShootPhase::None) {
    return Log::Error("OnTargetAutoDestory: shoot has completed.");
  }
  const Ref<Shooter> shooter = baseView->shooter;
  // While a bullet is in flight this is skipped, since NextRoundStart checks the targets again
  // after the shot. The 0 keeps a target that went by itself from costing a bullet.
  if (shooter && !shooter->bulletFlying &&
      baseView->targetMgr->checkRoundTarget(CurPlayer->curRound)) {
    NextRoundStart(0);
  }
}

void ShootMediator::OnElapsedTimeUpdate(float elapsedTime) {
  if (!isTimed() || elapsedTime <= CurPlayer->initedSecord) return;
  // Stopped first, so that further time updates do not schedule MatchEnd again during the pause.
  view->timerEnable = false;
  Tween::DelayedCall(kTimeUpSeconds, BindWeak(&ShootMediator::MatchEnd));
  view->OnLevelEnd(currRoundFiredBullets);
}

// Replaces the grant, while OnReceiveTime adds: 15 makes 10 bullets into 15, but 60 seconds into
// 75.
void ShootMediator::OnReceiveAward(int bulletCount) { CurPlayer->initedArrowCnt = bulletCount; }

void ShootMediator::OnReceiveTime(int time) { CurPlayer->initedSecord += time; }

void ShootMediator::NextRoundStartCallBack(float uiDelay, const Ref<TargetObject>& ot) {
  if (uiDelay <= 0) return;
  if (ot) {
    // A given target means that the battle is lost. The longer delay counts: with a uiDelay of 1
    // and a DelayMatchedTime of 2.5, the end comes after 2.5 seconds.
    pellam::Game::DelayedCall(BindWeak(&ShootMediator::HitObstcleGameOver),
                              std::max(uiDelay, ot->targetCtrl->DelayMatchedTime));
  } else {
    // Without such a target the shot is charged as usual, with a cost of 1, once the delay is
    // over.
    pellam::Game::DelayedCall(BindWeak(&ShootMediator::NextRoundStart, 1), uiDelay);
  }
}
