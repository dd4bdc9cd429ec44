/*
 * Runs a boss and the followers that keep a fixed offset from it. InitChild places them, and the
 * boss waits until CheckFollowerArrived finds all the living ones in place. Move then gives each
 * ready follower the boss's route shifted by its offset, and Update sends stragglers running back.
 * A follower can also be sent to shield the boss. Its state decides in ArrivedAssignPos what comes
 * next, and SetNewState frees the shield's place when that duty ends.
 */
#include "game/creatures/animals/herd.h"

#include "game/app/app.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/targets/object/target_object.h"

namespace {

using BehaviorType = NormalAnimatorController::BehaviorType;

constexpr float kSetOffSeconds = 0.2f;
constexpr float kShieldRestSeconds = 2;
constexpr uint16_t kCertainWeight = 100;

bool IsFor(const NormalAnimatorController::StateData& entry, BehaviorType type) {
  return entry.stateID == static_cast<uint8_t>(type);
}

}  // namespace

REGISTER_COMPONENT(AnimalLeaderController);
REGISTER_COMPONENT(AnimalFollowerController);

void AnimalLeaderController::OnCreate() {
  agent = GetComponent<NavAgent>();
  normalBehaviour = GetComponent<NormalBehavior>();
  obstacle = GetComponent<NavObstacle>();
  if (obstacle) obstacle->SetEnabled(false);
}

void AnimalLeaderController::OnDestroy() {
  cor.Stop();
  cor1.Stop();
}

void AnimalLeaderController::InitChild(const std::vector<Ref<TargetObject>>& toList,
                                       const std::vector<Ref<SceneObject>>& childBorns) {
  childList.clear();
  const Vec3 here = object()->position();
  std::vector<Ref<SceneObject>> free;
  for (const Ref<TargetObject>& target : toList) {
    // Points are drawn without repeats until none are left, then the list is refilled: five
    // followers on two points are dealt out as 2, 2 and 1. With no points given, the boss's own
    // position serves.
    if (free.empty()) free = childBorns.empty() ? std::vector{object()} : childBorns;
    const auto picked = free.begin() + Random::Range(0, free.size());
    const Vec3 born = (*picked)->position().WithY(here.y);
    free.erase(picked);

    const bool recruit = !target->follower;
    if (recruit) target->ChangeToFollower(born);
    // The leader is set before SetBornPos, which measures the offset from it.
    target->follower->leader = this;
    if (!recruit) target->follower->SetBornPos(born);
    childList.push_back(target->follower);
  }
}

std::vector<Ref<AnimalFollowerController>> AnimalLeaderController::LivingFollowers() const {
  // This is a copy, so a follower that dies during a loop over it can leave childList without
  // upsetting the loop.
  std::vector<Ref<AnimalFollowerController>> living = childList;
  std::erase_if(living,
                [](const auto& child) { return !child || child->normalBehavior->IsDead(); });
  return living;
}

void AnimalLeaderController::RemoveChild(const Ref<AnimalFollowerController>& child) {
  std::erase(childList, child);
  // The one removed may have been the last that the boss was waiting for.
  CheckFollowerArrived();
}

void AnimalLeaderController::CheckFollowerArrived() {
  const auto arrived = [](const auto& child) { return child->IsArrived; };
  // With no living followers the test holds, so a boss left alone sets off too. Clearing bossWait
  // makes this happen once.
  if (!bossWait || !std::ranges::all_of(LivingFollowers(), arrived)) return;
  bossWait = false;
  if (obstacle) obstacle->SetEnabled(false);
  cor = pellam::Game::DelayedCall(
      BindWeak([this] {
        // A boss that has been shot at meanwhile is already on its way.
        if (normalBehaviour->IsDead() || !normalBehaviour->animatorController->AtEase()) return;
        agent->SetEnabled(true);
        normalBehaviour->NewXunLu();
      }),
      kSetOffSeconds);
}

void AnimalLeaderController::Move() {
  IsMove = true;
  for (const auto& child : LivingFollowers()) child->BeginFollow();
}

void AnimalLeaderController::Update() {
  if (!IsMove || normalBehaviour->IsDead() || normalBehaviour->paused()) return;
  lastUpdateTime += Time::delta();
  // Stragglers are looked for about every five seconds by default; time spent paused does not
  // count.
  if (lastUpdateTime <= checkStateTime) return;
  lastUpdateTime = 0;
  for (const auto& child : LivingFollowers()) child->CheckCatchUp();
}

void AnimalLeaderController::CallFollowOcclusionBullet(Vec3 pos) {
  // One shield at a time: the flag stays up until two seconds after that follower's duty has
  // ended.
  if (IsOcclusionBullet) return;
  auto followers = LivingFollowers();
  // Calling the attacker back would leave its alarm ringing.
  std::erase_if(followers, [](const auto& child) {
    return child->state == AnimalFollowerController::FollowState::Attack;
  });
  // The minimum of an empty list could not be dereferenced, and raising the flag with nobody sent
  // would block later calls.
  if (followers.empty()) return;
  const auto distance = [pos](const auto& child) {
    return Distance(child->object()->position(), pos);
  };
  IsOcclusionBullet = true;
  (*std::ranges::min_element(followers, {}, distance))->RunToOcculsion(pos);
}

void AnimalLeaderController::RecoverOcclusionBullet() {
  // An earlier countdown is dropped, or it could clear the flag before the new rest is over.
  cor1.Stop();
  cor1 = pellam::Game::DelayedCall(BindWeak([this] { IsOcclusionBullet = false; }),
                                   kShieldRestSeconds);
}

Vec3 AnimalLeaderController::GetNextPoint() const { return normalBehaviour->GetLujingNextPoint(); }

bool AnimalLeaderController::IsFarLeader(Vec3 position) const {
  return Distance(object()->position(), position) > leaderFarRadius;
}

bool AnimalLeaderController::IsNearLeader(Vec3 position) const {
  return Distance(object()->position(), position) < leaderRadius;
}

void AnimalFollowerController::OnCreate() { normalBehavior = GetComponent<NormalBehavior>(); }

void AnimalFollowerController::Start() {
  // The abilities are read before SetAttackProbability overwrites the weights; afterwards an
  // Attack entry may stand at 0 and look like no ability at all.
  for (const auto& entry : normalBehavior->animatorController->m_behaviorArray) {
    s_hasAttackAction |= entry.weight != 0 && IsFor(entry, BehaviorType::Attack);
    s_hasEscapeAction |= entry.weight != 0 && IsFor(entry, BehaviorType::Escape);
  }
  SetAttackProbability(false);
}

void AnimalFollowerController::SetAttackProbability(bool mustAttack) {
  // An animal without the wanted action keeps its weights. Otherwise Attack 30 and Escape 70
  // become 100 and 0 for a sure attack, or 0 and 100 for a sure escape.
  if (!(mustAttack ? s_hasAttackAction : s_hasEscapeAction)) return;
  for (auto& entry : normalBehavior->animatorController->m_behaviorArray) {
    if (IsFor(entry, BehaviorType::Attack)) entry.weight = mustAttack ? kCertainWeight : 0;
    if (IsFor(entry, BehaviorType::Escape)) entry.weight = mustAttack ? 0 : kCertainWeight;
  }
}

void AnimalFollowerController::SetBornPos(Vec3 position) {
  IsArrived = true;
  normalBehavior->navMeshAgent->Warp(position);
  // A boss at x 10 and a follower put at x 13 give an offset of 3, which later turns a route point
  // at x 40 into 43.
  offset = position - leader->object()->position();
}

void AnimalFollowerController::BeginFollow() {
  // A follower that is catching up, shielding, fleeing or attacking is not pulled back into line.
  if (state != FollowState::None && state != FollowState::Idle) return;
  TakeRoute();
  state = FollowState::Follow;
  normalBehavior->NewXunLu();
  // Looking at the boss at its own height keeps the animal from tilting on a slope.
  object()->LookAt(leader->object()->position().WithY(object()->position().y));
}

void AnimalFollowerController::TakeRoute() {
  std::vector<NormalBehavior::PointData> route = leader->normalBehaviour->GetlujingArray();
  for (NormalBehavior::PointData& point : route) point.position += offset;
  normalBehavior->SetRoute(std::move(route));
}

void AnimalFollowerController::CheckCatchUp() {
  if (state != FollowState::Follow && state != FollowState::Idle) return;
  if (!leader->IsFarLeader(object()->position())) return;
  state = FollowState::CatchUp;
  // The target is the place as it is now; it does not move along with the boss during the run.
  RunToPoint(leader->object()->position() + offset);
}

void AnimalFollowerController::Assign(Vec3 position) {
  normalBehavior->s_assignPoint = position;
  normalBehavior->animatorController->SetBehaviorType(BehaviorType::AssignPoint);
}

void AnimalFollowerController::RunToPoint(Vec3 position) {
  Assign(position);
  normalBehavior->Run();
}

void AnimalFollowerController::WalkToPoint(Vec3 position) {
  Assign(position);
  normalBehavior->Walk();
}

void AnimalFollowerController::RunToOcculsion(Vec3 position) {
  state = FollowState::OcclusionBullet_near;
  RunToPoint(position);
}

void AnimalFollowerController::ArrivedAssignPos() {
  if (leader && (state == FollowState::CatchUp || state == FollowState::OcclusionBullet_far)) {
    return Rejoin();
  }
  if (leader && state == FollowState::OcclusionBullet_near) {
    if (leader->IsMove) {
      // Set directly, because SetNewState would take this for the end of the shielding and start
      // the rest too early. The follower first walks to its place at the boss's next point and
      // rejoins on arriving there.
      state = FollowState::OcclusionBullet_far;
      return WalkToPoint(leader->GetNextPoint() + offset);
    }
    // A standing boss leaves nothing to catch up with, so the duty ends here. Idle lets a later
    // BeginFollow or CheckCatchUp pick the follower up.
    SetNewState(FollowState::Idle);
  }
  IsArrived = true;
  normalBehavior->animatorController->FollowerIdle();
  if (leader) leader->CheckFollowerArrived();
}

void AnimalFollowerController::Rejoin() {
  SetNewState(FollowState::Follow);
  // The route has just been taken afresh, so the boss's index is copied to have the follower join
  // at the same point of it.
  normalBehavior->m_index = leader->normalBehaviour->m_index;
  normalBehavior->NewXunLu();
}

// However its spell as the shield ends, another may then be sent.
void AnimalFollowerController::SetNewState(FollowState newState) {
  // IsShielding reads the old state, so this check must come before the assignment below.
  if (leader && IsShielding()) leader->RecoverOcclusionBullet();
  if (leader && newState == FollowState::Follow) TakeRoute();
  state = newState;
}

bool AnimalFollowerController::IsShielding() const {
  return state == FollowState::OcclusionBullet_near || state == FollowState::OcclusionBullet_far;
}

void AnimalFollowerController::Dead() {
  // Leaving the state first frees the shield's place if the animal died on that duty.
  SetNewState(FollowState::None);
  if (leader) leader->RemoveChild(this);
}
