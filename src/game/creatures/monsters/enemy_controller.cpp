/*
 * Walks a monster along a randomly drawn path: Init picks the path, MonsterActive starts the walk,
 * and Update then tests whether the current point is reached. Reaching a point stops the agent,
 * and then either a skill takes over or the next point becomes the target. After a skill, the walk
 * goes on only through ResumePathfinding. Two flags tell Update whether waypoints or attack points
 * are being followed; StopPathfinding clears both but keeps the indices, so the walk can continue
 * where it stopped.
 */
#include "game/creatures/monsters/enemy_controller.h"

#include "game/app/app.h"
#include "game/battle/port/referee.h"
#include "game/battle/state/player_info.h"
#include "game/creatures/monsters/monster_anim_controller.h"
#include "game/creatures/monsters/skill_controller.h"
#include "game/creatures/rooms/base_room_info.h"
#include "game/creatures/rooms/battle_room_door_ctrl.h"
#include "game/creatures/rooms/battle_room_manager.h"
#include "game/shooting/aiming/aim_controller.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/object/target_object.h"

namespace {

constexpr float minDistance = 4;
// A monster that has moved less than this in that time counts as arrived.
constexpr float kStuckDistance = 0.5f;
constexpr float kStuckSeconds = 3;
constexpr float kPauseSeconds = 0.5f;
constexpr float kFacingSeconds = 0.3f;
// Skills are first asked for on the way to this waypoint.
constexpr int kFirstSkillWaypoint = 2;

Ref<Shooter> ShooterOf(const TargetObject& target) {
  const Ref<Referee> mediator = target.mediator();
  return mediator ? mediator->hunter() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(EnemyController);

void EnemyController::Describe(Type<EnemyController>& type) {
  type.Field("navMeshAgent", &EnemyController::navMeshAgent)
      .Field("hpBarPos", &EnemyController::hpBarPos);
}

void EnemyController::OnCreate() {
  if (navMeshAgent) navMeshAgent->turns = false;
}

void EnemyController::Init(const Ref<TargetObject>& target, int round) {
  targetObj = target;
  if (navMeshAgent) navMeshAgent->speed = target->monster.MoveSpeed();
  InitPathInfo(round);
}

void EnemyController::InitPathInfo(int round) {
  const Ref<BaseRoomInfo> room = BattleRoomManager::Instance().roomInfo;
  if (!room) return Log::Error("enemyController InitPathInfo BaseRoomInfo is null");
  if (room->allPaths.empty()) return Log::Error("enemyController InitPathInfo paths.Count is 0");
  const int pathNum = targetObj->monster.monsterPathType();
  // A number below 1 means no path: mPath stays null, and Update and ResumePathfinding then return
  // at once.
  if (pathNum < 1) return;
  if (targetObj->monster.monsterType() == Global::MonsterType::Box ||
      targetObj->monster.monsterType() == Global::MonsterType::Blast) {
    return TakeBoxPath(*room, pathNum);
  }
  const auto paths = room->allPaths.find(pathNum);
  if (paths == room->allPaths.end() || paths->second.empty()) {
    return Log::Error("EnemyController InitPathInfo pathNum is not exist:{0}", pathNum);
  }
  mPath = Random::Pick(paths->second);
  mPath->AddMoveTime(round, targetObj->monster.passDoorTime());
}

void EnemyController::TakeBoxPath(BaseRoomInfo& room, int pathNum) {
  const BaseRoomInfo::Paths paths = room.GetAllBoxPaths(pathNum);
  if (paths.empty())
    return Log::Error("EnemyController InitPathInfo no found path for box:{0}", pathNum);
  mPath = Random::Pick(paths);
  room.RemoveBoxPath(pathNum, mPath);
}

void EnemyController::MonsterActive() {
  // The target is tested first, so a call before Init does not use up the single start.
  if (!targetObj || std::exchange(isInit, true)) return;
  if (mPath && mPath->roomDoor) {
    const Ref<Referee> mediator = targetObj->mediator();
    mPath->roomDoor->OnOpenTheDoor(mediator ? mediator->player()->curRound : 0);
  }
  if (targetObj->monster.SkillCtrl()) targetObj->monster.SkillCtrl()->UseBeginSkill();
  if (!navMeshAgent || !mPath || mPath->waypoints.empty()) return;
  // The wait for its round must not count as being stuck.
  mLastUpdateTime = Time::real();
  mLastPos = object()->position();
  HeadForWaypoint(true);
  if (!targetObj->monster.ShowSound().empty()) PlaySound(targetObj->monster.ShowSound());
}

void EnemyController::BoxActive() {
  if (mPath && !mPath->waypoints.empty())
    targetObj->SetPos(mPath->waypoints.front()->postion(), false);
}

void EnemyController::SetTrackTarget(Vec3 position, bool play) {
  navMeshAgent->stopped = false;
  navMeshAgent->SetDestination(position);
  const Ref<MonsterAnimController> animation = targetObj->monster.AnimCtrl();
  if (!play || !animation || !animation->PlayMove()) return;
  animation->PlayMoveEffect(
      targetObj->monster.MoveEffect(),
      targetObj->m_objShape->FindDescendant(targetObj->monster.MoveEffectAttach()));
  animation->PlayAnimSound(targetObj->monster.MoveSound());
}

void EnemyController::HeadForWaypoint(bool play) {
  isPathFinding = true;
  SetTrackTarget(mPath->waypoints.at(index)->postion(), play);
}

void EnemyController::HeadForAttackPoint(bool play) {
  if (mPath->attackPoints.empty()) return;
  enterAttackState = isAttackPathfinding = true;
  attackPointIndex = RandomNextPoint();
  SetTrackTarget(mPath->attackPoints[attackPointIndex]->postion(), play);
}

// Another one than the last, where there is a choice.
int EnemyController::RandomNextPoint() const {
  const int count = static_cast<int>(mPath->attackPoints.size());
  if (attackPointIndex < 0) return Random::Range(0, count);
  // An offset of 1 to count - 1 cannot lead back to the same point. With 4 points and the last at
  // 2, the offsets 1, 2 and 3 give 3, 0 and 1. With a single point the remainder is 0 whatever the
  // offset.
  return (attackPointIndex + Random::Range(1, count)) % count;
}

void EnemyController::Update() {
  if (!targetObj || targetObj->IsDead || !navMeshAgent || !mPath) return;
  if (mIsPause) UpdatePause();
  if (isPathFinding && HasArrived(mPath->waypoints[index])) ReachWaypoint();
  if (isAttackPathfinding && HasArrived(mPath->attackPoints[attackPointIndex])) ReachAttackPoint();
}

// Being stuck counts as arrival, so a blocked monster turns to its next point instead of pushing
// on forever. IsStuck is asked first so that its clock and position sample stay current even when
// the point is near.
bool EnemyController::HasArrived(const Ref<PathPointInfo>& point) {
  return IsStuck() || Distance(object()->position(), point->postion()) <= minDistance;
}

// Compares positions more than 3 seconds apart, not from frame to frame. Each sample restarts the
// clock, so a true result cannot repeat on the next frame. Moving from x = 10 to 10.4 in that time
// is stuck, to 10.6 is not.
bool EnemyController::IsStuck() {
  if (Time::real() - mLastUpdateTime <= kStuckSeconds) return false;
  mLastUpdateTime = Time::real();
  const Vec3 before = std::exchange(mLastPos, object()->position());
  return Distance(before, mLastPos) < kStuckDistance;
}

// With 3 waypoints, reaching the first leads straight on to index 1, reaching the second moves the
// index to 2 and asks for a skill, and reaching the third turns to the attack points. The index
// advances before a skill takes over, so the walk resumes towards the next waypoint.
void EnemyController::ReachWaypoint() {
  StopPathfinding();
  const Ref<SkillController> skills = targetObj->monster.SkillCtrl();
  if (index + 1 == std::ssize(mPath->waypoints)) {
    // Set before the skills are asked, so that ResumePathfinding heads for an attack point
    // afterwards and not back to the last waypoint.
    isAttendPoint = true;
    if (skills && (skills->UseEndSkill() || skills->UseExceptAttackSkill())) return;
    return HeadForAttackPoint(true);
  }
  if (++index >= kFirstSkillWaypoint && skills && skills->UseExceptAttackSkill()) return;
  HeadForWaypoint(true);
}

// If no attack skill is used, the monster moves to another attack point. It stays where it is when
// there is only one, or when it has no skill controller.
void EnemyController::ReachAttackPoint() {
  StopPathfinding();
  const Ref<SkillController> skills = targetObj->monster.SkillCtrl();
  if (!skills) return;
  if (const Ref<Shooter> shooter = ShooterOf(*targetObj)) playerPos = shooter->GetPlayerTargetPos();
  if (!skills->UseAttackSkill(playerPos) && mPath->attackPoints.size() > 1)
    HeadForAttackPoint(true);
}

void EnemyController::PauseMoving(int interrupt) {
  // An agent that already stands is left alone; otherwise the end of this pause could set it
  // moving in the middle of a skill.
  if (navMeshAgent->stopped) return;
  navMeshAgent->stopped = true;
  mIsPause = true;
  mLastUpdateTime = Time::real();
  if (interrupt <= 0 || !targetObj->monster.AnimCtrl()) return;
  mIsInterrup = true;
  targetObj->monster.AnimCtrl()->PauseAction();
}

void EnemyController::UpdatePause() {
  mPauseDeltaTime += Time::delta();
  if (mPauseDeltaTime < kPauseSeconds) return;
  // A skill launched during the pause keeps the agent stopped until a new target is set.
  if (!targetObj->monster.SkillCtrl() || !targetObj->monster.SkillCtrl()->IsLaunchSkill())
    navMeshAgent->stopped = false;
  mIsPause = false;
  mPauseDeltaTime = 0;
  if (mIsInterrup) targetObj->monster.AnimCtrl()->ResumeAction();
}

void EnemyController::ResumePathfinding(bool play, float speed) {
  if (!mPath || mPath->waypoints.empty()) return;
  // Once the monster has headed for an attack point, the agent keeps its speed and the argument is
  // ignored.
  if (!enterAttackState) navMeshAgent->speed = speed == 0 ? targetObj->monster.MoveSpeed() : speed;
  isAttendPoint ? HeadForAttackPoint(play) : HeadForWaypoint(play);
}

void EnemyController::StopPathfinding() {
  isPathFinding = isAttackPathfinding = false;
  if (navMeshAgent) navMeshAgent->stopped = true;
  if (targetObj && targetObj->monster.AnimCtrl()) targetObj->monster.AnimCtrl()->StopMove();
}

bool EnemyController::IsMoving() const {
  return navMeshAgent && navMeshAgent->enabled() && navMeshAgent->velocity() != Vec3();
}

void EnemyController::ResetMoveSpeed(float speed) {
  if (speed > 0 && IsMoving()) navMeshAgent->speed = speed;
}

// A room battle's monsters are modelled looking along -z.
Task EnemyController::FaceToPlayer() {
  navMeshAgent->turns = false;
  const Ref<SceneObject> node = navMeshAgent->object();
  const Vec3 player = ShooterOf(*targetObj)->aimCtrl->GetPlayerCenter();
  const Quat from = node->rotation();
  // The direction runs from the player to the monster, so that -z points at the player. Height is
  // dropped to keep the monster upright.
  const Quat to = Quat::LookRotation((object()->position() - player).WithY(0));
  // Both ends of the turn are fixed beforehand, so a player who moves meanwhile is not followed. A
  // frame of 0.03 seconds adds 0.1 to the share.
  for (float share = 0; share < 1; share += Time::delta() / kFacingSeconds) {
    node->SetRotation(Slerp(from, to, share));
    co_await NextFrame();
  }
}
