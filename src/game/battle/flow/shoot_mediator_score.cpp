// What a finished shot is worth, and who cheers.

#include "engine/physics/physics.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/flow/shoot_result_sound.h"
#include "game/battle/hud/target_state_contrl_ui.h"
#include "game/battle/hud/ui_shoot_result.h"
#include "game/battle/overhead/fight_floating_word_contrl.h"
#include "game/battle/state/player_info.h"
#include "game/battle/state/shoot_data.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/wind/wind_indicator.h"
#include "game/battle/wind/wind_manager.h"
#include "game/data/local/player_proxy.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/mode_contracts.h"
#include "game/services/contrast_test.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/animation_player.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_controller.h"
#include "game/targets/object/target_object.h"

using Constants::TemporaryWeaponType;
using ObstacleType = pellam::TargetController::ObstacleType;

namespace {

// Taken off in both scoring paths when DungonHitWoman is set, so an award can be negative.
constexpr int kHostagePenalty = 10;
// A lone result with this score is shown as a miss in ScoreShot; a lone 0 shows nothing.
constexpr int kMissScore = -1;
constexpr float kDrumBlastSeconds = 3;
constexpr float kEnergyOrbDelay = 1;

ObstacleType ObstacleTypeOf(const TargetObject& target) {
  return target.targetCtrl ? target.targetCtrl->TcType : ObstacleType::None;
}

Ref<AnimationPlayer> PlayerOf(const Ref<TargetObject>& target) {
  return target ? target->aniPlayer : nullptr;
}

// A result with no target object scores too; one whose target is still alive does not.
bool Scores(const ShootResult& result) {
  return !result.targetObject || result.targetObject->IsDead;
}

// A kill that a poison tick, a swarm or a fall landed during the flight has paid already.
bool PaysKill(const ShootResult& result) {
  // With a target object, its being dead is not enough: this result must itself have landed the
  // kill, or one death would be paid twice.
  return Scores(result) && (!result.targetObject || result.landedKill);
}

}  // namespace

// Only target practice is scored; the other modes just clear the shooter's bulletFlying flag.
void ShootMediator::RoundFinish() {
  gameType == GameType::TargetPractice ? OnRoundFinished() : OnRoundFinishedWithMachinegun();
}

void ShootMediator::OnRoundFinishedWithMachinegun() { baseView->shooter->bulletFlying = false; }

// pistolShots is keyed by useItemCurShootCount, and a pistol shot without an entry falls back to
// firedShot. The answer must not be null, because OnRoundFinished dereferences it at once.
ShootDataPtr ShootMediator::ScoredShot() const {
  const int left = CurPlayer->useItemCurShootCount;
  const bool pistol = CurPlayer->tempWeaponType == TemporaryWeaponType::Pistol;
  return pistol && pistolShots.contains(left) ? pistolShots.at(left) : firedShot;
}

// Settles one target-practice shot. The order matters: both flags are cleared first,
// OnHitTheTarget may then set isHitCrownTarget, NoteDeaths may set DungonHitWoman, and the scoring
// after them reads both. A battle that has ended only lets go of the bullet.
void ShootMediator::OnRoundFinished() {
  if (ended()) return OnRoundFinishedWithMachinegun();
  DungonHitWoman = isHitCrownTarget = false;
  if (pellam::ContrastTest::AddGameMate()) {
    WindManager::Instance().OnOpenOrCloseWind(false);
    if (level()->windMax > 0) view->windUI->content->SetActive(true);
  }

  const ShootData& shot = *ScoredShot();
  // The combo grows by one per shot, however many results there are: five count the same as two,
  // and none of them needs to be a kill.
  if (shot.listResults.size() >= 2) ++CurPlayer->combo;
  OnHitTheTarget(shot);
  const Ref<TargetObject> obstacle = NoteDeaths(shot);
  if (CurPlayer->tempWeaponType == TemporaryWeaponType::Pistol) {
    ScorePistolShot(shot, obstacle);
  } else {
    // A timed level gives no points here; its currency is collected in CountShotgunHits.
    if (!isTimed()) ScoreShot(shot, obstacle);
    view->showCurrent(CurPlayer, isBelleDie);
  }
  NextRoundStart(1);
}

// Answers the first protected target that the shot has killed.
Ref<TargetObject> ShootMediator::NoteDeaths(const ShootData& shot) {
  Ref<TargetObject> obstacle;
  for (const ShootResultPtr& result : shot.listResults) {
    const Ref<TargetObject> target =
        baseView->targetMgr->foundTarget(CurPlayer->curRound, result->hitCollider);
    if (!target || !target->IsDead) continue;
    // Only the first protected target is handed back and can set the blast delay; later ones in
    // the same shot go straight to the death count.
    if (!obstacle && ObstacleTypeOf(*target) != ObstacleType::None) {
      if (ObstacleTypeOf(*target) == ObstacleType::OilDrum) delayTime = kDrumBlastSeconds;
      // Must read isBelleDie before the next line sets it: the penalty flag rises for the first
      // such death only, not for a later shot that meets the body again.
      DungonHitWoman = DungonManager::IsDungon && !isBelleDie;
      isBelleDie = true;
      obstacle = target;
    }
    // A target struck by two results, or found dead again by a later shot, would otherwise reach
    // OnTargetDie twice.
    if (target->isRealTarget && !std::ranges::count(countedDead, target)) {
      countedDead.push_back(target);
      view->targetStateContrlUI->OnTargetDie(target);
    }
  }
  return obstacle;
}

void ShootMediator::Award(int points, int countOfHit, bool isMakeAchievement, float hitRatio) {
  CurPlayer->SetCurScore(CurPlayer->curScore() + points);
  ShowRingNum(points, countOfHit, isMakeAchievement, hitRatio);
}

// Banks points shot by shot and settles them once, when useItemCurShootCount is 1. Shots of 8, 0
// and 9 end as 17: one award and one voice clip instead of three.
void ShootMediator::ScorePistolShot(const ShootData& shot, const Ref<TargetObject>& obstacle) {
  for (const ShootResultPtr& result : shot.listResults) {
    // Leaves out kMissScore, which would otherwise take a point off the total.
    if (result->hitScore >= 1 && result->realHitForPistol) mPistolTotalScore += result->hitScore;
  }
  if (CurPlayer->useItemCurShootCount != 1) return;

  // Emptied while it is read, so the next series of pistol shots starts from zero.
  const int total = std::exchange(mPistolTotalScore, 0);
  if (total == 0) {
    ShowMiss(obstacle);
  } else if (DungonHitWoman) {
    Award(total - kHostagePenalty, 0, true, 0);
  } else {
    Award(total, 0, false, 0);
    ShootResultSound::PlayScoreSoundsWithPistol(total);
  }
  view->showCurrent(CurPlayer, isBelleDie);
}

void ShootMediator::ScoreShot(const ShootData& shot, const Ref<TargetObject>& obstacle) {
  int points = 0;
  int kills = 0;
  for (const ShootResultPtr& result : shot.listResults) {
    if (!PaysKill(*result) || result->hitScore < 1) continue;
    points += result->hitScore;
    ++kills;
  }
  // Null both for an empty shot and for several results; with no paid kill, either one ends in
  // ShowMiss.
  const ShootResultPtr only = shot.listResults.size() == 1 ? shot.listResults.front() : nullptr;
  // Results of 6 and 5 give 11 - 10 = 1, while a single result gives 0 - 10 = -10 whatever it
  // scored.
  if (DungonHitWoman) return Award((only ? 0 : points) - kHostagePenalty, 0, !only, 0);

  // A lone hit that leaves its target alive matches neither branch, so it shows neither points nor
  // a miss.
  if (kills > 0) {
    const float hitRatio = only ? only->hitRatio : 0;
    Award(points, kills, true, hitRatio);
    ShootResultSound::PlayScoreSounds(kills, hitRatio);
  } else if (!only || (Scores(*only) && only->hitScore == kMissScore)) {
    ShowMiss(obstacle);
  }
}

void ShootMediator::OnHitTheTarget(const ShootData& shot) {
  const auto weapon = static_cast<Global::WeaponType>(level()->fittedWeapon);
  if (weapon == Global::WeaponType::Riflt && UIManager::isNewCrownSettle) ShowCrownHit(shot);
  if (weapon == Global::WeaponType::Shotgun) CountShotgunHits(shot);
}

void ShootMediator::ShowCrownHit(const ShootData& shot) {
  for (const ShootResultPtr& result : shot.listResults) {
    const Ref<TargetObject> target = baseView->targetMgr->FindObject(shot.round, result->id);
    if (!target || !target->isRealTarget || !target->targetCtrl ||
        !target->targetCtrl->IsCrownTarget())
      continue;
    view->floatingWordContrl->FloatingTargetLogo(target->getWorldPos());
    // The flag keeps ShowRingNum from starting a second cheer. Returning right after it shows one
    // logo even if several results hit a crown.
    view->isGetCrown = isHitCrownTarget = true;
    return PlayCongratulateAnimation(Cheer::high);
  }
}

// Counts results on real targets other than the Woman type, so two results on one target count as
// two.
void ShootMediator::CountShotgunHits(const ShootData& shot) {
  const auto prices = Currency::GetCurrencyDict(isTimed() ? level()->timeTargetPrice : "");
  int count = 0;
  Vec3 sum;
  for (const ShootResultPtr& result : shot.listResults) {
    const Ref<TargetObject> target =
        baseView->targetMgr->foundTarget(CurPlayer->curRound, result->hitCollider);
    if (!target || !target->isRealTarget || ObstacleTypeOf(*target) == ObstacleType::Woman)
      continue;
    const Vec3 position = result->hitCollider->object()->position();
    if (isTimed()) {
      const Currency price = prices.ValueOr(target->m_targetData->ID);
      // In a timed level a target priced at zero pays nothing and also drops out of the count that
      // picks the cheer.
      if (price.value == 0) continue;
      view->floatingWordContrl->FloatingWords(price, target);
      acquireCurrency.push_back(price);
    }
    sum += position;
    ++count;
  }
  if (count == 0) return;

  const bool isClassic =
      Orv::Data::PlayerProxy::instance().param().cellIndex == 0 && !RankingManager::IsRanking;
  if (count >= 2 && !isTimed() && isClassic) {
    // The mean of the hit positions: x values of 2 and 4 give 3. The count is at least 2 here, so
    // the division is sound.
    const Vec3 middle = sum / count;
    view->floatingWordContrl->FloatingWordsWithCombo(middle);
    // The orb follows the words by a second, and the mediator may be gone by then, hence the weak
    // binding.
    Tween::DelayedCall(view, kEnergyOrbDelay, BindWeak([this, middle] {
                         view->floatingWordContrl->FloatingEnergon(middle);
                       }));
  }
  PlayCongratulateAnimation(count == 1 ? Cheer::low : count == 2 ? Cheer::congraute : Cheer::high);
}

// The first Woman target with an animation player is kept in targetObjWeapon and reused by later
// calls. If there is none, MakeCheer simply does nothing.
void ShootMediator::PlayCongratulateAnimation(Cheer state) {
  for (const Ref<TargetObject>& target : baseView->targetMgr->FoundObstacleTarget(0)) {
    if (!targetObjWeapon && PlayerOf(target) && ObstacleTypeOf(*target) == ObstacleType::Woman) {
      targetObjWeapon = target;
    }
  }
  MakeCheer(targetObjWeapon, state);
}

void ShootMediator::MakeCheer(const Ref<TargetObject>& target, Cheer state) {
  const Ref<AnimationPlayer> player = PlayerOf(target);
  if (!player) return;
  if (state == Cheer::low) player->CongratulateClapAction();
  if (state == Cheer::congraute) player->CongratulateAction();
  if (state == Cheer::high) player->CongratulateHighAction();
}

// The ring shows the miss in any case, but the onlookers skip their miss action when the shot
// killed a protected target.
void ShootMediator::ShowMiss(const Ref<TargetObject>& obstacle) {
  view->ringUI->showMiss();
  if (obstacle) return;
  for (const Ref<TargetObject>& target :
       baseView->targetMgr->FoundObstacleTarget(CurPlayer->curRound)) {
    if (const Ref<AnimationPlayer> player = PlayerOf(target)) player->MissAction();
  }
}

void ShootMediator::ShowRingNum(int num, int countOfHit, bool isMakeAchievement, float hitRatio) {
  constexpr int kClapFrom = 5;
  constexpr int kCheerFrom = 10;
  constexpr int kJumpFrom = 15;
  view->ringUI->ShowRingNum(num, countOfHit, isMakeAchievement, hitRatio);
  // Crown and shotgun hits get their cheer from OnHitTheTarget, before any points are shown.
  // Negative awards stop here too.
  if (num < kClapFrom || isHitCrownTarget || view->weaponType == Global::WeaponType::Shotgun)
    return;
  for (const Ref<TargetObject>& target :
       baseView->targetMgr->FoundObstacleTarget(CurPlayer->curRound)) {
    // 5 to 9 points give the low cheer, 10 to 14 the middle one, and 15 or more the high one.
    MakeCheer(target, num >= kJumpFrom    ? Cheer::high
                      : num >= kCheerFrom ? Cheer::congraute
                                          : Cheer::low);
  }
}
