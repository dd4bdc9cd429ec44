/*
 * Keeps a battle's targets, both in one list and by round, and answers questions about them. Most
 * queries pass a filter to Select, SelectUpTo or First, which read a round through listOf and
 * leave the lists as they are. The changes of state are in the later methods: they bring a round
 * on, carry survivors over, remove spent targets and clear the battle. Score and match end go
 * through the mediator, which may be empty. A target sits in several lists at once, so a removal
 * has to reach them all.
 */
#include "game/targets/manager/target_manager.h"

#include "game/app/app.h"
#include "game/app/util/utils.h"
#include "game/battle/port/referee.h"
#include "game/battle/state/player_info.h"
#include "game/creatures/scenery/auto_rotation.h"
#include "game/data/tables/data_manager.h"

namespace {

using MonsterType = Global::MonsterType;
using ObstacleType = pellam::TargetController::ObstacleType;

constexpr float kTimedLevelDepth = 200;
constexpr float kRoundsLevelDepth = 220;
constexpr float kFlightBeyondTargets = 20;
// Lets the player see a kill before the match ends.
constexpr float kMatchEndDelay = 1;
// Up to this BirdID, a row is an animal on foot.
constexpr int kLastGroundBirdID = 1;

// Owns the one current manager, which is empty until a battle makes one.
struct CurrentManager : Singleton<CurrentManager> {
  Owned<TargetManager> _tm;
};

bool IsLiveAndReal(const TargetObject& target) { return !target.IsDead && target.isRealTarget; }

bool IsRoomEnemy(const TargetObject& target) {
  const MonsterType type = target.monster.monsterType();
  return target.Is(ObstacleType::CSMonster) &&
         (type == MonsterType::Enemy || type == MonsterType::Boss || type == MonsterType::Zombie ||
          type == MonsterType::ZombieBoss);
}

bool IsRoomBoss(const TargetObject& target) {
  return target.Is(ObstacleType::CSMonster) && target.monster.monsterType() == MonsterType::Boss;
}

bool HoldsRoundOpen(const TargetObject& target) {
  // Decoys and obstacles do not keep a round from ending, even while they stand.
  if (!target.isRealTarget || target.isObstacle()) return false;
  const pellam::TargetDataDefine& row = *target.m_targetData;
  // A dead target still holds the round if its row has the kRemove rule and a ReID of 1 or more,
  // until it is taken off the list.
  return !target.IsDead || (row.DieRule == DieRules::kRemove && row.ReID >= 1);
}

// A shot is scored only when its camera track ends, so the match must not end before that.
Task CheckMatchEnd(Ref<Referee> battle) {
  co_await Seconds(kMatchEndDelay);
  // The battle may vanish during either wait. That ends this wait too, and the reference is tested
  // once more before it is used.
  co_await Until([battle] { return !battle || !battle->shotInFlight(); });
  if (battle) battle->MatchEndForBottle();
}

}  // namespace

Ref<TargetManager> TargetManager::Instance(const Ref<Referee>& mediator) {
  Owned<TargetManager>& current = CurrentManager::Instance()._tm;
  // Passing a mediator replaces the current manager with a fresh one. Without one the call only
  // looks, and may return an empty reference.
  if (mediator) current = MakeOwned<TargetManager>(mediator);
  return current;
}

TargetManager::TargetManager(const Ref<Referee>& battle) : mediator(battle) {
  if (!battle || !battle->challengeRow()) return;
  const auto row = Tables().GetLevelByID(battle->challengeRow()->ID);
  // Being timed is tested first, so a timed battle whose level also lists rounds gets 200. If
  // neither holds, the depth keeps its initial value.
  if (battle->isTimed()) {
    Max_Target_Z = kTimedLevelDepth;
  } else if (row && !row->roundTargetIds.empty()) {
    Max_Target_Z = kRoundsLevelDepth;
  }
}

// That makes 220 for a timed battle and 240 for one with rounds.
float TargetManager::get_Max_Tractor_Z() const { return Max_Target_Z + kFlightBeyondTargets; }

Ref<PlayerInfo> TargetManager::player() const { return mediator ? mediator->player() : nullptr; }

// Without a player the round is 0, the first one.
int TargetManager::curRound() const { return player() ? player()->curRound : 0; }

Row<pellam::LevelDefine> TargetManager::level() const {
  return player() ? Tables().GetLevelByID(player()->choosenFieldID) : nullptr;
}

Ref<SceneObject> TargetManager::targetRoot() const {
  return mediator ? mediator->targetRoot() : nullptr;
}

void TargetManager::AwardKill(int score) const {
  // A player is reached through the mediator, so this test also covers the use of the mediator
  // below.
  if (!player()) return;
  player()->SetCurScore(player()->curScore() + score);
  mediator->ShowCurrentScore();
}

void TargetManager::CheckMatchEndSoon() const {
  // The task belongs to the game and holds its own reference to the battle, so it does not need
  // this manager while it waits.
  if (mediator) pellam::Game::instance()->StartTask(CheckMatchEnd(mediator));
}

const TargetManager::Targets& TargetManager::listOf(int round) const {
  // An unknown round yields this shared empty list. Looking it up with [] would add the round to
  // the map, and ResetRoundTargets would then take it for a real one.
  static const Targets none;
  const auto found = roundTargets.find(round);
  return found == roundTargets.end() ? none : found->second;
}

TargetManager::Targets TargetManager::Select(int round, const Filter& wanted) const {
  // The result is a copy in list order, so a caller may change the round's list while walking it.
  Targets chosen;
  for (const Ref<TargetObject>& target : listOf(round)) {
    if (wanted(*target)) chosen.push_back(target);
  }
  return chosen;
}

TargetManager::Targets TargetManager::SelectUpTo(int lastRound, const Filter& wanted) const {
  Targets chosen;
  // lastRound is included: 1 gathers rounds 0 and 1, and a negative number gathers nothing.
  for (int round = 0; round <= lastRound; ++round) {
    std::ranges::copy(Select(round, wanted), std::back_inserter(chosen));
  }
  return chosen;
}

Ref<TargetObject> TargetManager::First(int round, const Filter& wanted) const {
  for (const Ref<TargetObject>& target : listOf(round)) {
    if (wanted(*target)) return target;
  }
  return {};
}

TargetManager::Targets TargetManager::liveTargets(int round) const {
  return Select(round, [](const TargetObject& each) { return !each.IsDead; });
}

std::vector<int> TargetManager::GetAllTargetID() const {
  std::vector<int> ids;
  // Two targets made from the same row give the same ID twice.
  for (const auto& target : foundRealTarget(curRound())) ids.push_back(target->m_targetData->ID);
  return ids;
}

Ref<TargetObject> TargetManager::foundTarget(int round, const Ref<Collider>& collider) const {
  // Dead targets are searched too.
  return First(round, [&](const TargetObject& each) { return each.FindCollider(collider); });
}

Ref<TargetObject> TargetManager::FindObject(int round, int id) const {
  // This compares the target's own ID(), not the ID of its table row, which GetAllTargetID
  // returns.
  return First(round, [id](const TargetObject& each) { return each.ID() == id; });
}

TargetManager::Targets TargetManager::foundRealTarget(int round) const {
  return Select(round, IsLiveAndReal);
}

TargetManager::Targets TargetManager::FoundAnimalTargetNoBird(int round) const {
  return Select(round, [](const TargetObject& each) {
    return IsLiveAndReal(each) && each.m_targetData->BirdID <= kLastGroundBirdID;
  });
}

TargetManager::Targets TargetManager::FoundObstacleTarget(int round) const {
  return Select(round, &TargetObject::isObstacle);
}

TargetManager::Targets TargetManager::FoundPromptTarget(int round) const {
  return Select(round, [](const TargetObject& each) {
    return each.targetCtrl &&
           each.targetCtrl->promptType != pellam::TargetController::TargetPromptType::None;
  });
}

Ref<TargetObject> TargetManager::FindBossTarget() const {
  // The boss is found whether it is alive or dead.
  return First(curRound(), &TargetObject::isBoss);
}

TargetManager::Targets TargetManager::FindBossFollowTargets() const {
  return Select(curRound(),
                [](const TargetObject& each) { return !each.IsDead && each.BossFollower; });
}

TargetManager::Targets TargetManager::FindBossFollowTargets(int number,
                                                            const std::vector<int>& ids) const {
  // Candidates are living targets of the given rows that do not follow yet; the overload above
  // returns those that already do.
  Targets chosen = Select(curRound(), [&](const TargetObject& each) {
    return !each.IsDead && !each.BossFollower &&
           Orv::Util::Utils::inArray(each.m_targetData->ID, ids);
  });
  // Asking for 5 of 3 candidates gives 3, and a negative number gives none. Without the clamp,
  // resize would fill the rest with empty references.
  chosen.resize(math::Clamp(number, 0, std::ssize(chosen)));
  return chosen;
}

// A round with no targets, or one that is unknown, counts as finished.
bool TargetManager::checkRoundTarget(int round) const { return !First(round, HoldsRoundOpen); }

bool TargetManager::isInteractive(int round) const {
  // One target that has not stopped moving for the arrow is enough.
  return static_cast<bool>(First(round, std::not_fn(&TargetObject::IsStopArrowMoving)));
}

Ref<SceneObject> TargetManager::DistanceShadow() {
  return Resources::Template("Unpack/DistanceShadow");
}

TargetManager::Targets TargetManager::FoundCurRoomEnemys(int lastRound) const {
  // The dead are included here; GetRemainEnemyList leaves them out.
  return SelectUpTo(lastRound, IsRoomEnemy);
}

TargetManager::Targets TargetManager::FoundCurRoomBoss(int lastRound) const {
  return SelectUpTo(lastRound, IsRoomBoss);
}

TargetManager::Targets TargetManager::GetRemainEnemyList(int round) const {
  return SelectUpTo(round,
                    [](const TargetObject& each) { return !each.IsDead && IsRoomEnemy(each); });
}

int TargetManager::GetRemainEnemys(int round) const {
  return static_cast<int>(GetRemainEnemyList(round).size());
}

int TargetManager::GetRemainBoss(int round) const {
  return static_cast<int>(std::ranges::count_if(
      FoundCurRoomBoss(round), [](const Ref<TargetObject>& each) { return !each->IsDead; }));
}

bool TargetManager::CheckAllMonsterAndBullets(int round) const {
  // Looks at the given round alone, whereas the GetRemain methods also count the rounds before it.
  // Bullets still in play keep the answer false.
  return !First(round, [](const TargetObject& each) {
    return !each.IsDead && (IsRoomEnemy(each) || each.Is(ObstacleType::CSMonsterBullet));
  });
}

void TargetManager::ResetRoundTargets(int round) {
  // This test also guarantees that the [] below adds no entry while the map is being walked.
  if (!roundTargets.contains(round)) {
    Log::Error("ResetRoundTargets round not find:{0}", round);
    return;
  }
  for (auto& [earlier, list] : roundTargets) {
    // Relies on the map giving its rounds in ascending order.
    if (earlier >= round) break;
    // Survivors are copied before they are erased, or they would be lost. For round 2 the list
    // ends up with its own targets, then those left from round 0, then those from round 1. The
    // dead stay where they were.
    std::ranges::copy(liveTargets(earlier), std::back_inserter(roundTargets[round]));
    std::erase_if(list, [](const Ref<TargetObject>& each) { return !each->IsDead; });
  }
}

void TargetManager::RemoveDropItem(const Ref<AutoRotation>& item) { std::erase(dropItems, item); }

void TargetManager::PickUpItem() {
  // The list is emptied before the walk, so a RemoveDropItem that comes from a pick-up cannot
  // disturb it.
  for (const Ref<AutoRotation>& item : std::exchange(dropItems, {})) {
    if (item) item->PickUp();
  }
}

void TargetManager::showRoundTarget(int round) {
  // The dead are noted before Activate runs, so that whatever it does to a target cannot change
  // who is removed.
  const Targets spent = Select(round, [](const TargetObject& each) {
    return each.IsDead && each.m_targetData->DieRule == DieRules::kRemove;
  });
  for (const Ref<TargetObject>& target : GetRoundTargets(round)) target->Activate();
  // Done before the turn is chosen, so that a removed target cannot be given it.
  for (const Ref<TargetObject>& target : spent) RemoveTree(round, target);

  const Targets takingTurns = roundRandomTargets[round];
  if (takingTurns.empty()) return;
  // The index is shared by all rounds and moves on by one at each call that finds such targets.
  // From 2, with three of them, it goes back to 0.
  mCurRandomIdx = (mCurRandomIdx + 1) % takingTurns.size();
  for (const Ref<TargetObject>& target : takingTurns) {
    // All of the round was activated above, so those whose turn it is not are sent back to
    // waiting.
    if (target != takingTurns[mCurRandomIdx]) target->Wait();
  }
}

void TargetManager::ActiveCoadjutress(int round) {
  // The hostage is activated in the first round and in no other.
  if (round != 0) return;
  const auto hostage =
      First(round, [](const TargetObject& each) { return each.Is(ObstacleType::Woman); });
  if (hostage) hostage->Activate();
}

void TargetManager::RemoveTree(int round, const Ref<TargetObject>& target) {
  // The argument may refer to an element of the very lists that are changed below, so a copy keeps
  // the target steady through the erasures.
  const Ref<TargetObject> removed = target;
  // A target that is no longer in the main list was removed before, and the call ends there.
  if (std::erase(targets, removed) == 0) return;
  if (roundTargets.contains(round)) std::erase(roundTargets[round], removed);
  std::erase(roundRandomTargets[round], removed);
}

void TargetManager::roundCollision(int round, bool enable) {
  // This method can switch colliders on but not off; roundInteractiveCollision does both, for
  // targets that are still moving.
  if (!enable) return;
  for (const Ref<TargetObject>& target : listOf(round)) target->ActivateCollider(true);
}

void TargetManager::roundInteractiveCollision(int round, bool enable) {
  for (const Ref<TargetObject>& target : listOf(round)) {
    if (!target->IsStopArrowMoving()) target->ActivateCollider(enable);
  }
}

void TargetManager::StopRoundAnim(int round) {
  for (const Ref<TargetObject>& target : liveTargets(round)) target->StopAnimation();
}

void TargetManager::PauseRoundAnim(int round) {
  for (const Ref<TargetObject>& target : liveTargets(round)) {
    target->PauseAnimation();
    target->Pause();
  }
}

void TargetManager::ChangeRoundAnimSpeed(int round, float ratio) {
  for (const Ref<TargetObject>& target : liveTargets(round)) target->ChangeAnimationSpeed(ratio);
}

void TargetManager::SetDestroyDelay(int round) {
  // Only living, real targets are changed, so the dead and the decoys keep their delay.
  for (const Ref<TargetObject>& target : foundRealTarget(round)) target->ChangeDestoryDelay();
}

void TargetManager::OnPauseOrStart(int round, float pauseFactor) {
  for (const Ref<TargetObject>& target : liveTargets(round)) {
    target->SetAniPauseOrStart(pauseFactor);
    if (!target->isRealTarget || !target->targetCtrl) continue;
    // A factor of 0 is a pause and holds the timer; any other value lets it run.
    target->targetCtrl->HoldTimer(pauseFactor == 0);
    if (target->Is(ObstacleType::Woman) && target->aniPlayer) {
      // The factor scales the target's own speed: with a ratio of 1.5, 0 stops the animation and 1
      // brings back 1.5.
      target->aniPlayer->PauseAnimation(target->animSpeedRatio * pauseFactor);
    }
  }
}

void TargetManager::PlayFlashAni() {
  // Goes through the targets of all rounds, not just the current one.
  for (const Ref<TargetObject>& target : targets) {
    if (!target->IsDead) target->PlayFlashAni();
  }
}

void TargetManager::DestroyAllMonster() {
  for (const Ref<TargetObject>& target : GetAllTargets()) {
    if (!target->targetCtrl || !target->targetCtrl->isMonsterOrBullet()) continue;
    // Hidden first, so that it is out of sight whenever the destruction takes effect. The target
    // itself stays in the lists.
    target->m_objShape->SetActive(false);
    Destroy(target->m_objShape);
  }
}

void TargetManager::DestroyAllBuild() { DestroyNow(Scenes::Find("RoomBuildList")); }

void TargetManager::ClearAll() {
  // Has to come first, since it finds the monsters through the targets that are dropped next.
  DestroyAllMonster();
  // The main list is already empty while the targets clear themselves, so a RemoveTree call made
  // meanwhile returns at once and cannot upset the loop.
  for (const Ref<TargetObject>& target : std::exchange(targets, {})) target->ClearAll();
  roundTargets.clear();
  roundRandomTargets.clear();
  DestroyAllBuild();
}
