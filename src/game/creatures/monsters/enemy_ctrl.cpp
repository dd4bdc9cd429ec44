/*
 * Drives a gunman through five states, of which Update ticks the current one until he dies.
 * SetNextPathPoint starts each leg of the walk; AttackDetection or a hit that he survives can end
 * it. Both go through AttackIfInView, which needs a walk in progress and a clear line to
 * playerPos, then stops the agent and enters the attack state. Death chooses the animation by the
 * hit score and lets the held things fall.
 */
#include "game/creatures/monsters/enemy_ctrl.h"

#include "engine/physics/physics.h"
#include "game/targets/special/debris.h"

namespace {

constexpr int kBodyScore = 1;
constexpr int kHeadScore = 2;
constexpr float kCorpseSeconds = 5;
// He may attack once he has left this point of his path.
constexpr int kLastSafePoint = 1;
constexpr float kFrontDegrees = 30;
constexpr float kFacingDegrees = 0.1f;
constexpr float kTurnEasing = 2;
constexpr float kLookShare = 0.01f;

}  // namespace

REGISTER_COMPONENT(EnemyCtrl);

void EnemyCtrl::Describe(Type<EnemyCtrl>& type) {
  type.Field("mAnimator", &EnemyCtrl::mAnimator)
      .Field("repeatCount", &EnemyCtrl::repeatCount)
      .Field("weaponTrans", &EnemyCtrl::weaponTrans)
      .Field("defenseTrans", &EnemyCtrl::defenseTrans)
      .Field("angleOfView", &EnemyCtrl::angleOfView)
      .Method("PlayAttackFx", &EnemyCtrl::PlayAttackFx);
}

void EnemyCtrl::Start() {
  navAgent = GetComponent<NavAgent>();
  // The order must match EnemyStateAni, because ChangeState uses the enum value as an index.
  fsmManager.AddState(std::make_unique<EnemyMove>(mAnimator, this));
  fsmManager.AddState(std::make_unique<EnemyAttack>(mAnimator, this));
  fsmManager.AddState(std::make_unique<EnemyAction>(mAnimator, this));
  fsmManager.AddState(std::make_unique<EnemyDie>(mAnimator, this));
  fsmManager.AddState(std::make_unique<EnemyInterimState>(mAnimator, this));
}

void EnemyCtrl::Update() {
  if (!isDie) fsmManager.OnStay();
}

void EnemyCtrl::SetNextPathPoint() {
  actionState = ActionState::None;
  ChangeState(EnemyStateAni::Move);
  // The index starts at -1, so the first three calls compare -1, 0 and 1, and the third one
  // enables AttackDetection.
  if (index++ == kLastSafePoint) attackEnable = true;
  isFindingPath = true;
  navAgent->stopped = false;
}

void EnemyCtrl::StopImmediate() {
  isFindingPath = false;
  if (!navAgent) return;
  navAgent->ResetPath();
  navAgent->stopped = true;
}

bool EnemyCtrl::CheckObstacle(Vec3 direction, float distance) const {
  const std::vector<RayHit> hits = Physics::RaycastAll({object()->position(), direction}, distance);
  // An empty list passes too: a ray that meets nothing is a clear line.
  return std::ranges::all_of(hits, [](const RayHit& hit) {
    const std::string& tag = hit.collider->object()->tag();
    return tag == "Monster" || tag == "miss";
  });
}

void EnemyCtrl::AttackIfInView() {
  if (!isFindingPath || !CheckObstacle(ToPlayer(), ToPlayer().length())) return;
  StopImmediate();
  EnterAttack();
}

void EnemyCtrl::AttackDetection() {
  if (attackEnable && Angle(object()->forward(), ToPlayer()) <= angleOfView) AttackIfInView();
}

EnemyCtrl::AttackState EnemyCtrl::GetAttack() const {
  if (Angle(object()->forward(), ToPlayer()) <= kFrontDegrees) return AttackState::StandAttackFront;
  // Beyond 30 degrees the sign of the dot product picks the side; exactly 0 counts as right.
  return Dot(object()->right(), ToPlayer()) >= 0 ? AttackState::StandAttackSideRight
                                                 : AttackState::StandAttackSideLeft;
}

void EnemyCtrl::PlayAttackFx() {
  if (weaponTrans) Debris::PlayParticles(weaponTrans);
}

float EnemyCtrl::hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life, Vec2 direction) {
  // A hit can start the attack before attackEnable is set, and from any angle.
  if (sr && life > 0) AttackIfInView();
  return 0;
}

float EnemyCtrl::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  if (!sr) return 0;
  StopImmediate();
  // The state change comes after this because EnemyDie reads dieState on entry: a score of 1 gives
  // the body death, 2 the head death.
  if (sr->hitScore == kBodyScore) dieState = HitPos::HitBody;
  if (sr->hitScore == kHeadScore) dieState = HitPos::HitHead;
  if (sr->hitScore != 0) {
    ChangeState(EnemyStateAni::Die);
  } else {
    Log::Error("shoot data error+Score:{0}", sr->hitScore);
  }
  OnDie();
  isDie = true;
  return kCorpseSeconds;
}

void EnemyCtrl::OnDie() {
  FreeFall(weaponTrans);
  FreeFall(defenseTrans);
}

void EnemyCtrl::FreeFall(const Ref<SceneObject>& node) {
  if (!node || node->childCount() == 0) return;
  const Ref<SceneObject> held = node->Child(0);
  held->SetParent(nullptr);
  Debris::Release(held);
}

Task EnemyCtrl::RotateToward(Vec3 target, Ref<SceneObject> node, bool towardZ, Action<> callback) {
  const Vec3 axis = towardZ ? Vec3::Forward() : Vec3::Right();
  while (node) {
    const Vec3 way = (target - node->position()).WithY(0);
    const Quat wanted = Quat::AngleAxis(SignedAngle(axis, way, Vec3::Up()), Vec3::Up());
    // Each frame covers a share of the angle that is left, 4% for a frame of 0.02 seconds, so the
    // turn slows down towards its end. It counts as done within 0.1 degrees, and only then does
    // the callback run.
    node->SetRotation(Lerp(node->rotation(), wanted, kTurnEasing * Time::delta()));
    if (Angle(node->DirectionToWorld(axis), way) <= kFacingDegrees) co_return callback();
    co_await NextFrame();
  }
}

void EnemyCtrl::LookAtPoint() {
  if (!lookAtPoint) return;
  // The share is per call, not per second, so the pace depends on how often this is called.
  object()->SetLocalRotation(
      Slerp(object()->localRotation(), Quat::LookRotation(ToPlayer()), kLookShare));
  lookAtPoint = Angle(object()->forward(), ToPlayer()) >= kFacingDegrees;
}
