// What an alert does to an animal, where it runs, and how a run ends.

#include "engine/physics/physics.h"
#include "game/app/app.h"
#include "game/app/global_data_source.h"
#include "game/app/util/utils.h"
#include "game/battle/port/referee.h"
#include "game/battle/port/target_bars.h"
#include "game/creatures/animals/herd.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/data/attributes/attribute_data.h"
#include "game/services/pyx_ext.h"
#include "game/shooting/shooter/shooter.h"
#include "game/targets/object/target_object.h"

namespace {

using BehaviorType = NormalAnimatorController::BehaviorType;
using FollowState = AnimalFollowerController::FollowState;

// Added to the stopping distance, so that a run to an assigned point may end slightly short of it.
constexpr float kAssignSlack = 0.1f;
constexpr float kDeepestGround = 100;

// A level without a table row gives an empty list, which PlanEscape treats as having nowhere to
// flee.
std::vector<Vec3> LevelEscapePoints() {
  std::vector<Vec3> points;
  if (const auto level = Tables().GetLevelByID(GlobalDataSource::currentLevelID())) {
    for (const std::string& text : level->escapePointList) {
      points.push_back(Orv::Util::Utils::ToVector3(text));
    }
  }
  return points;
}

}  // namespace

void NormalBehavior::Alert() {
  // An animal that already flees, charges or is captured is not alerted again.
  if (animatorController && animatorController->AtEase()) NewAlertAction();
}

void NormalBehavior::NewAlertAction() {
  // An animal with no target around it, as in a test scene, is not dead but only unhunted.
  if (!animatorController || (targetObject && targetObject->IsDead)) return;
  animatorController->SetAniState(NormalAnimatorController::AniState::Alert);
  ScareAll();
}

void NormalBehavior::BossAlertAction() {
  if (!animatorController || IsDead()) return;
  const int power = pellam::WeaponAttributeData::instance().GetWeiLi();
  // A boss with life to spare turns to flight; a weaker one keeps its present type. If the
  // multiplier were 3 and the power 100, a life of 301 would flee and 300 would not. The product
  // is taken in 64 bits so that it cannot overflow an int.
  if (targetObject->Life() > int64_t{Tarsk::GlobalConstans::bossCanAttackNeedMult} * power) {
    animatorController->SetBehaviorType(BehaviorType::Escape);
  }
  NewAlertAction();
  InformBrother();
}

void NormalBehavior::InformBrother() {
  if (!targetObject->leader) return;
  for (const Ref<AnimalFollowerController>& follower : targetObject->leader->LivingFollowers()) {
    // The flag is raised only around the follower's own alert, and lowered again so that later
    // alerts are not affected by it.
    follower->SetAttackProbability(true);
    follower->normalBehavior->Alert();
    follower->SetAttackProbability(false);
  }
}

void NormalBehavior::EscapeBehavior() {
  // Only the first call takes effect, because the type is no longer Normal afterwards.
  if (!animatorController || animatorController->behaviorType() != BehaviorType::Normal) return;
  // Set before Run, since BeginRun picks the destination by this type.
  animatorController->SetBehaviorType(BehaviorType::Escape);
  if (targetObject->follower) targetObject->follower->SetNewState(FollowState::Escape);
  animatorController->CrossFadeMove();
  Run();
}

void NormalBehavior::ResetEscPointData() {
  for (EscPointData& point : escPointDataArray) {
    if (point.useObject == this) point.useObject = nullptr;
  }
}

void NormalBehavior::BeginRun(float blend) {
  // The speed is applied even to an animal already on its way, which then keeps its destination.
  SetSpeed(blend);
  if (s_isMove) return;
  const BehaviorType type = animatorController->behaviorType();
  // A plan is made only when the queue is empty, so the second leg of an escape goes on with the
  // point left from the first plan.
  if (type == BehaviorType::Escape && escapePointQueue.empty() && !PlanEscape()) {
    return ReturnToRoute();
  }
  SetOff();
  if (type == BehaviorType::Escape) {
    navMeshAgent->SetDestination(escapePointQueue.front());
  } else if (type == BehaviorType::Attack) {
    navMeshAgent->SetDestination(AttackPoint());
    // Stops short of the hunter by the reach of the attack: a base distance of 1 and an offset of
    // 11 halt it at 12.
    navMeshAgent->stoppingDistance = s_stoppingDistance + m_attackPointOffset.z;
  } else if (type == BehaviorType::AssignPoint) {
    navMeshAgent->SetDestination(s_assignPoint);
    navMeshAgent->stoppingDistance = s_stoppingDistance + kAssignSlack;
  }
}

// To the farthest escape point; and if it means to come back, on to the nearest of the others.
bool NormalBehavior::PlanEscape() {
  animatorController->StopEffect();
  // A weight of 30 brings the animal back on draws from 1 to 30. With 0 it does not return, as the
  // lowest draw is 1.
  s_isreturn = Random::Range(1, 101) <= m_returnWeight;
  std::vector<Vec3> points = LevelEscapePoints();
  if (points.empty()) {
    Log::Error("Level {0} has no escape points", GlobalDataSource::currentLevelID());
    return false;
  }
  const auto distance = [here = object()->position()](Vec3 point) {
    // Squared lengths put the points in the same order as true distances, without a square root.
    return (point - here).sqrLength();
  };
  const auto farthest = std::ranges::max_element(points, {}, distance);
  escapePointQueue.push_back(*farthest);
  if (!s_isreturn) return true;
  // The farthest point is removed so that the way back leads elsewhere, but a lone point is kept
  // and serves both legs. Distances are still taken from where the animal stands now: points 10,
  // 40 and 90 away give the queue 90, 10.
  if (points.size() > 1) points.erase(farthest);
  escapePointQueue.push_back(*std::ranges::min_element(points, {}, distance));
  return true;
}

Vec3 NormalBehavior::AttackPoint() const {
  const Vec3 hunter = targetObject->mediator()->hunter()->object()->position();
  const auto ground = Physics::Raycast({hunter, Vec3::Down()}, kDeepestGround);
  // The agent needs a point on the ground, while the hunter may stand above it. With no ground
  // within reach, the hunter's own position is used.
  return ground ? ground->point : hunter;
}

// Called at the end of a run, and decides by behaviour type: an escape takes its next leg, an
// attack strikes, and a Normal animal returns to its route. Other types simply stay where they
// arrived.
void NormalBehavior::EndRun() {
  const BehaviorType type = animatorController->behaviorType();
  if (type == BehaviorType::Escape) {
    EndEscapeLeg();
  } else if (type == BehaviorType::Attack) {
    animatorController->Attack(Bind(&NormalBehavior::HitEvent));
    if (hpRootAttack && targetObject->hpManger)
      targetObject->hpManger->SwitchAttackHp(hpRootAttack);
  } else if (type == BehaviorType::Normal) {
    // It can neither flee nor attack, and would gallop on the spot for ever.
    NewXunLu();
  }
}

void NormalBehavior::EndEscapeLeg() {
  // A boss that its alert has turned to flight may not have planned one yet.
  if (escapePointQueue.empty()) return Run();
  // Drops the point just reached. With two points queued, the first arrival leaves one and runs
  // on; the second empties the queue and settles whether the animal returns or leaves the level.
  escapePointQueue.pop_front();
  if (!escapePointQueue.empty()) return Run();
  animatorController->ResetAniState();
  s_isreturn ? ReturnToRoute() : LeaveLevel();
}

void NormalBehavior::ReturnToRoute() {
  // Back to Normal, without which EscapeBehavior would refuse a later flight.
  animatorController->SetBehaviorType(BehaviorType::Normal);
  if (targetObject->follower) targetObject->follower->SetNewState(FollowState::Follow);
  NewXunLu();
}

void NormalBehavior::LeaveLevel() {
  // The name and the referee are fetched while the target still exists, because both are needed
  // after DestroyTarget.
  const std::string name = Global::GetLanguage(targetObject->m_targetData->Describe);
  const Ref<Referee> mediator = targetObject->mediator();
  targetObject->DestroyTarget(false);
  if (!mediator) return;
  mediator->MatchEndForBottle();
  mediator->TipsOfDIY(Format("{0} is missing", name));
}

void NormalBehavior::HitEvent() {
  if (IsDead()) return;
  const Ref<Referee> mediator = targetObject->mediator();
  // Both the clip's event and the end of the clip report the blow.
  if (!mediator || mediator->ended()) return;
  // Set before FailAction, so that the result is already in place when the match is failed.
  BattleDataSource::Instance().levelResultType = pellam::LevelResultType::Attack;
  mediator->FailAction();
  pellam::PyxExt::AnimalAttackDeath(GlobalDataSource::currentLevelID(),
                                    targetObject->m_targetData->ID);
}
