/*
 * Moves a test enemy along its waypoints. In a frame, Update carries the model over a link, moves
 * on to the next waypoint, or restores the walking state after a crossing. Start has to run first,
 * since it fills the waypoints and sends the agent to the first one. Jumps run as tasks beside
 * Update, and Arrive resets the timer that the next jump counts on.
 */
#include "game/devtools/enemy_test.h"

namespace devtools {
namespace {

constexpr int kWalk = 1;
constexpr int kAttack = 10;
constexpr int kJump = 12;
constexpr float kJumpWait = 1;
constexpr float kWalkWait = 2;
constexpr float kAttackWait = 1.2f;
constexpr float kJumpSeconds = 1;

}  // namespace

REGISTER_COMPONENT(EnemyTest);

void EnemyTest::Describe(Type<EnemyTest>& type) {
  type.Field("mAnimator", &EnemyTest::mAnimator)
      .Field("curve", &EnemyTest::curve)
      .Method("changeAtatck", &EnemyTest::StartAttack)
      .Method("FaceToPlayer", &EnemyTest::StartFacing);
}

float EnemyTest::hit(const ShootResultPtr& /*sr*/, const ShootDataPtr& /*data*/, int /*life*/,
                     Vec2 /*direction*/) {
  return 0;
}

float EnemyTest::death(const ShootResultPtr& sr, const ShootDataPtr& /*data*/) {
  constexpr float kDeathSeconds = 5;
  return sr ? kDeathSeconds : 0;
}

void EnemyTest::SetState(int value) {
  if (mAnimator) mAnimator->SetInt("StateIndex", value);
}

void EnemyTest::Start() {
  navAgent = object()->GetComponent<NavAgent>();
  if (navAgent) navAgent->autoTraverseOffMeshLink = false;
  pathArray = {groundPos, boxPos1, otherBoxPos, brithPos};
  canJump = true;
  stepIndex = 0;
  // Set before the agent is checked, so a model without an agent still gets the walking state.
  SetState(kWalk);
  if (!navAgent) return;
  navAgent->SetDestination(pathArray[0]);
  navAgent->speed = kSpeed;
}

void EnemyTest::Update() {
  if (!navAgent) return;
  // canJump lets the pair start once a lap; without it, every frame on the way to waypoint 0 would
  // start both again. The walk follows the jump because it waits 2 seconds: the jump's wait of 1
  // plus its run of 1.
  if (stepIndex == 0 && canJump) {
    StartTask(jump());
    StartTask(changeWalk());
    canJump = false;
  }
  if (navAgent->isOnOffMeshLink()) return CrossLink();
  if (navAgent->remainingDistance() <= navAgent->stoppingDistance) return Arrive();
  if (init3) {
    SetState(kWalk);
    init3 = false;
  }
}

void EnemyTest::Arrive() {
  // The index runs 0, 1, 2, 3 and wraps to 0. jumpDetla has to be cleared here: left above 1, it
  // would end the next jump's loop before its first step.
  if (++stepIndex == maxStepIndex) {
    canJump = true;
    stepIndex = 0;
    jumpDetla = 0;
  }
  SetState(kWalk);
  navAgent->SetDestination(pathArray[stepIndex]);
  Log::Info(
      "navmesh stop..................... navAgent.remainingDistance={0} "
      "navAgent.isOnOffMeshLink={1}",
      navAgent->remainingDistance(), navAgent->isOnOffMeshLink());
}

void EnemyTest::CrossLink() {
  if (init1) {
    const NavLinkData& link = navAgent->currentOffMeshLinkData();
    Log::Info("OffMeshLinkData link.name={0}", link.owner ? link.owner->object()->name() : "");
    if (mAnimator) mAnimator->Play("New State");
    SetState(kJump);
    startPos = object()->position();
    endPos = link.endPos + Vec3::Up() * navAgent->baseOffset;
    init1 = false;
  }
  offlinkDetla += Time::delta();
  // Up to 0.8 seconds t stays within 0 and 1; at 0.4 seconds it is 0.5. Past that, init1 makes the
  // next link record its ends anew, and init3 makes Update restore the walk.
  if (offlinkDetla > duration) {
    navAgent->CompleteOffMeshLink();
    offlinkDetla = 0;
    init1 = true;
    init3 = true;
    return;
  }
  const float t = offlinkDetla / duration;
  object()->SetPosition(Lerp(startPos, endPos, t) + Vec3::Up() * curve.Evaluate(t));
}

Task EnemyTest::jump() {
  co_await Seconds(kJumpWait);
  SetState(kJump);
  if (navAgent) navAgent->speed = kSpeed;
  while (jumpDetla <= kJumpSeconds) {
    object()->SetPosition(object()->position() + Vec3::Up() * curve.Evaluate(jumpDetla));
    jumpDetla += Time::delta();
    co_await NextFrame();
  }
}

Task EnemyTest::changeWalk() {
  co_await Seconds(kWalkWait);
  SetState(kWalk);
  if (navAgent) navAgent->speed = kSpeed;
}

Task EnemyTest::changeAtatck() {
  co_await Seconds(kAttackWait);
  SetState(kAttack);
  if (mAnimator) mAnimator->SetTrigger("Attack");
  if (navAgent) navAgent->speed = kSpeed;
}

Task EnemyTest::FaceToPlayer() {
  if (navAgent) navAgent->turns = false;
  const Quat from = object()->rotation();
  // Dropping the height difference keeps the model upright while it turns.
  const Vec3 toPlayer = (playerPos - object()->position()).WithY(0);
  const Quat to = Quat::LookRotation(toPlayer);
  for (float t = 0; t < 1; t += Time::delta() / duration) {
    object()->SetRotation(Slerp(from, to, t));
    co_await NextFrame();
  }
}

}  // namespace devtools
