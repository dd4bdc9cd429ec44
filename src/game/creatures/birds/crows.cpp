/*
 * Moves a flock of crows on foot: the leader walks to a destination by its nav agent, and a
 * follower in the Follow state sets its own agent's velocity from Flocking in each frame. The
 * flock needs childList filled, a leader set on the followers and then InitNeighbourList, because
 * Cohesin reads neighbourList while Separation reads childList. MoveTo puts all followers into
 * Follow. CheckRandomIdle sends one of them through SlowDown to Idle, from where it returns to
 * Follow if the leader is not idle.
 */
#include "game/creatures/birds/crows.h"

#include "engine/anim/animator.h"
#include "engine/physics/physics.h"

namespace {

constexpr float IdleTime = 1;
constexpr float collisionDetetctDistance = 3;
// Two crows on one spot would otherwise be flung apart.
constexpr float kClosest = 0.05f;

}  // namespace

REGISTER_COMPONENT(CrowLeader);
REGISTER_COMPONENT(CrowFollower);

void CrowLeader::Describe(Type<CrowLeader>& type) {
  type.Field("followCenter", &CrowLeader::followCenter)
      .Field("AttackTarget", &CrowLeader::AttackTarget)
      .Field("kickForce", &CrowLeader::kickForce)
      .Field("maxCheckIdleTime", &CrowLeader::maxCheckIdleTime);
}

Vec3 CrowLeader::GetRandomFollowPos() const {
  const Vec2 place = followCenter->position().xz() + Random::InsideUnitCircle();
  return {place.x, object()->position().y, place.y};
}

void CrowLeader::InitNeighbourList() {
  neighbourList = {object()};
  for (const Ref<CrowFollower>& child : childList) neighbourList.push_back(child->object());
}

void CrowLeader::MoveTo(Vec3 pos) {
  agent->SetDestination(pos);
  for (const Ref<CrowFollower>& child : childList) child->BeginFollow();
  isIdle = false;
}

// With maxCheckIdleTime at 2, one follower is picked every 2 seconds. The time also runs while the
// flock is empty, so the first pick may follow as soon as there are followers.
void CrowLeader::CheckRandomIdle() {
  lastCheckIdleTime += Time::delta();
  if (lastCheckIdleTime < maxCheckIdleTime || childList.empty()) return;
  lastCheckIdleTime = 0;
  Random::Pick(childList)->BeginIdle();
}

void CrowLeader::KickOff() {
  if (!AttackTarget) return;
  object()->LookAt(AttackTarget->position());
  const Vec3 direction = (AttackTarget->position() - object()->position()).normalized();
  Log::Info("kickDirection{0}", direction);
  Log::Info("kickDirection * kickForce{0}", direction * kickForce);
  const Ref<NavAgent> kicked = AttackTarget->GetComponent<NavAgent>();
  // The agent is stopped first, so that its own path does not work against the kick.
  kicked->stopped = true;
  kicked->SetVelocity(direction * kickForce);
  Log::Info("velocity{0}----------------------", kicked->velocity());
  if (const Ref<Animator> animator = AttackTarget->GetComponent<Animator>())
    animator->SetTrigger("Kick");
}

void CrowFollower::Describe(Type<CrowFollower>& type) {
  type.Field("originMat", &CrowFollower::originMat)
      .Field("idleMat", &CrowFollower::idleMat)
      .Field("slowSpeed", &CrowFollower::slowSpeed);
}

void CrowFollower::OnCreate() {
  agent = GetComponent<NavAgent>();
  mr = object()->ComponentInChildren<Renderer>();
}

// Both timers restart, as the new state must count from zero.
void CrowFollower::Enter(FollowState1 next) {
  state = next;
  lastIdleTime = slowVelocityTime = 0;
}

void CrowFollower::Wear(const Asset<Material>& material) {
  if (mr && material) mr->SetSharedMaterial(material);
}

void CrowFollower::BeginFollow() {
  Enter(FollowState1::Follow);
  Wear(originMat);
}

void CrowFollower::BeginIdle() { Enter(FollowState1::SlowDown); }

void CrowFollower::Update() {
  if (!leader) return;
  if (state == FollowState1::Follow) {
    curVelocity = agent->velocity();
    agent->SetVelocity(Flocking());
  } else if (state == FollowState1::SlowDown) {
    // The timer doubles as the share of the lerp: at a slowSpeed of 10 it reaches 1, a full stop,
    // after about 0.1 seconds.
    slowVelocityTime += Time::delta() * slowSpeed;
    agent->SetVelocity(Lerp(agent->velocity(), Vec3(), slowVelocityTime));
    if (slowVelocityTime >= 1) Enter(FollowState1::Idle);
  } else if (state == FollowState1::Idle) {
    lastIdleTime += Time::delta();
    // After each full second the leader is looked at once; if it is idle too, another second of
    // rest begins.
    if (lastIdleTime < IdleTime) return Wear(idleMat);
    lastIdleTime = 0;
    if (!leader->isIdle) BeginFollow();
  }
}

template <class... Args>
void CrowFollower::DebugLog(std::string_view text, const Args&... args) const {
  if (indexID == 1) Log::Info(text, args...);
}

// The logged values are running totals, so the second line already contains the separation.
Vec3 CrowFollower::Flocking() const {
  Vec3 sum = Separation();
  DebugLog("Separation v={0}", sum);
  sum += LeaderDir();
  DebugLog("Alignment v={0}", sum);
  sum += Cohesin();
  DebugLog("Cohesin v={0}", sum);
  return sum;
}

// The push is the inverse of the distance: 0.5 at 2 units, 2 at half a unit, and at most 20
// because of kClosest. This crow is in the list too, at distance 0, where the same limit keeps the
// division finite.
Vec3 CrowFollower::Separation() const {
  Vec3 sum;
  for (const Ref<CrowFollower>& other : leader->childList) {
    const Vec3 away = object()->position() - other->object()->position();
    sum += away.normalized() / math::Max(away.length(), kClosest);
  }
  return sum;
}

Vec3 CrowFollower::LeaderDir() const {
  if (leader->childList.empty()) return {};
  return (leader->object()->position() - object()->position()).normalized() * agent->speed;
}

// The pull grows with the distance from the middle of the others, the leader among them: with
// neighbours at x 2 and 6, a crow at x 1 is drawn by 3.
Vec3 CrowFollower::Cohesin() const {
  Vec3 sum;
  float count = 0;
  for (const Ref<SceneObject>& neighbour : leader->neighbourList) {
    if (neighbour == object()) continue;
    sum += neighbour->position();
    ++count;
  }
  return count > 0 ? sum / count - object()->position() : Vec3();
}

// Averages directions, not speeds. The count starts at 1 for the leader, so the division is never
// by zero.
Vec3 CrowFollower::Alignment() const {
  if (leader->childList.empty()) return {};
  Vec3 sum = leader->GetRealVelocity().normalized();
  float count = 1;
  for (const Ref<CrowFollower>& other : leader->childList) {
    if (other == this) continue;
    sum += other->GetRealVelocity().normalized();
    ++count;
  }
  return sum / count;
}

Vec3 CrowFollower::Collision() const {
  const auto colliders = Physics::OverlapSphere(object()->position(), collisionDetetctDistance);
  if (colliders.empty()) DebugLog("Collision no collider");
  std::optional<Vec3> nearest;
  for (const Ref<Collider>& collider : colliders) {
    if (!collider.As<CapsuleCollider>() || collider->object()->IsUnder(object())) continue;
    const Vec3 away = object()->position() - collider->object()->position();
    // A dot product above zero means that the crow moves away from the collider. curVelocity is
    // the velocity that Update last read in the Follow state.
    if (Dot(away, curVelocity) <= 0 || (nearest && away.length() >= nearest->length())) continue;
    nearest = away;
    DebugLog("Collision near name={0} magnitude={1} nearColDir={2}", collider->object()->name(),
             away.length(), away);
  }
  if (!nearest) return {};
  const Vec3 force = Cross(nearest->normalized(), curVelocity.normalized());
  DebugLog("Collision rejectForce={0}", force);
  return force;
}
