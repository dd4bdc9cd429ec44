/*
 * Sets an animal up on its route, keeps its model fitted to the ground, and holds or resumes its
 * movement. The target hands over the route and weights first; Start then warps the animal to the
 * first point and either delays a lone animal or gathers a boss's herd. Update probes the surface
 * below for the model's tilt and the region underfoot. Pause and Play save and restore the agent's
 * path and the animator's speed, and they share one step switch with the other animals. Most calls
 * tolerate a missing controller or target, so the component also works in a bare scene.
 */
#include "game/creatures/animals/normal_behavior.h"

#include "engine/physics/physics.h"
#include "game/app/app.h"
#include "game/app/device/detect_hardware.h"
#include "game/app/global_data_source.h"
#include "game/app/util/utils.h"
#include "game/creatures/animals/herd.h"
#include "game/creatures/birds/landing_spot.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_object.h"

namespace {

using Tarsk::WorkControl::StepWorkingClass;

constexpr LayerMask kUnderfoot = LayerMask::Of(Tarsk::GlobalConstans::GroundLayer) |
                                 LayerMask::Of(Tarsk::GlobalConstans::WaterLayer);
// The feet are on the very surface, where a ray could miss it.
constexpr float kProbeLift = 1;
// Measured from the lifted start, so it reaches 99 units below the feet.
constexpr float kProbeLength = 100;
constexpr int kLastAlignedLevel = 4;
// The share of the remaining turn made in one Update: a tilt that is 30 degrees off is about 27
// off after one frame and 24 after two, which smooths steps in the ground.
constexpr float kAlignShare = 0.1f;

}  // namespace

REGISTER_COMPONENT(NormalBehavior);

void NormalBehavior::MoveSpeedStruct::Describe(Type<MoveSpeedStruct>& type) {
  type.Field("aniMixing", &MoveSpeedStruct::aniMixing);
}

void NormalBehavior::Describe(Type<NormalBehavior>& type) {
  type.Field("animatorController", &NormalBehavior::animatorController)
      .Field("ragdollManagerGen", &NormalBehavior::ragdollManagerGen)
      .Field("navMeshAgent", &NormalBehavior::navMeshAgent)
      .Field("hpRoot", &NormalBehavior::hpRoot)
      .Field("hpRootAttack", &NormalBehavior::hpRootAttack)
      .Field("m_alertTime", &NormalBehavior::m_alertTime)
      .Field("m_delayMaxTime", &NormalBehavior::m_delayMaxTime)
      .Field("m_walk", &NormalBehavior::m_walk)
      .Field("m_run", &NormalBehavior::m_run)
      .Field("m_minSpeed", &NormalBehavior::m_minSpeed)
      .Field("m_maxSpeed", &NormalBehavior::m_maxSpeed)
      .Field("m_attackPointOffset", &NormalBehavior::m_attackPointOffset)
      .Field("m_audioSource", &NormalBehavior::m_audioSource);
}

// An unknown route ID gives an empty route, which replaces the former one.
void NormalBehavior::SetRoute(int routeID) {
  std::vector<PointData> route;
  if (const auto row = Tables().GetRouteByID(routeID)) {
    for (const std::string& point : row->pointList) {
      // Taken before the push, so it is the new point's own index. A point beyond the end of
      // useTimeList gets a stand of 0 seconds.
      const size_t index = route.size();
      route.push_back({Orv::Util::Utils::ToVector3(point),
                       index < row->useTimeList.size() ? row->useTimeList[index] : 0});
    }
  }
  SetRoute(std::move(route));
}

void NormalBehavior::SetRoute(std::vector<PointData> route) { s_lujingArray = std::move(route); }

// The index wraps around the route: with 3 points, an m_index of 4 gives point 1. An empty route
// gives the zero vector, as the remainder by a size of 0 is undefined.
Vec3 NormalBehavior::GetLujingNextPoint() const {
  return s_lujingArray.empty() ? Vec3() : s_lujingArray[m_index % s_lujingArray.size()].position;
}

void NormalBehavior::SetHitWeight(std::vector<NormalAnimatorController::StateData> behaviorArray) {
  if (animatorController) animatorController->m_behaviorArray = std::move(behaviorArray);
}

void NormalBehavior::SetMoveMultiplier(float multiplier) {
  if (animatorController) animatorController->SetMoveMultiplier(multiplier);
}

bool NormalBehavior::IsBoss() const { return targetObject && targetObject->isBoss(); }
// An animal without a target counts as dead, so callers that pass this check may use targetObject
// freely.
bool NormalBehavior::IsDead() const { return !targetObject || targetObject->IsDead; }

void NormalBehavior::OnCreate() { StepWorkingClass::Obtain(); }

void NormalBehavior::OnDestroy() {
  if (targetObject) targetObject->RemoveMessenger();
}

void NormalBehavior::Start() {
  // Also without a target around it, as in a test scene: its bones hang on the animation.
  RagdollManagerInitialize();
  if (!targetObject || !navMeshAgent) return;
  // Kept as the base value, because BeginRun widens the agent's own distance for attacks and
  // assigned points.
  s_stoppingDistance = navMeshAgent->stoppingDistance;
  // A follower has no route yet, unless its boss has just recruited it.
  TakeStartPosition();
  if (!targetObject->follower && !targetObject->leader) RandomDelay();
  if (targetObject->leader) GatherHerd();
}

void NormalBehavior::TakeStartPosition() {
  if (s_lujingArray.empty()) return;
  navMeshAgent->Warp(s_lujingArray[0].position);
  // Facing needs a second point; with only one, the animal keeps its heading.
  if (s_lujingArray.size() < 2) return;
  // The height difference is dropped, so that the animal does not pitch up or down on a slope.
  object()->SetForward((s_lujingArray[1].position - object()->position()).WithY(0));
}

// Fills the herd up to followNum: with 5 wanted and 3 found, 2 more are recruited by the boss's
// BossFollowID. The leader then gets the whole list and the points at which followers walk.
void NormalBehavior::GatherHerd() {
  const Ref<TargetManager> targets = targetObject->GetTargetMgr();
  auto herd = targets->FindBossFollowTargets();
  // The size is cast to a signed number first, so that a herd larger than followNum gives a
  // negative count and not a huge one.
  const int missing = targets->followNum - static_cast<int>(herd.size());
  if (missing > 0) {
    const auto recruits =
        targets->FindBossFollowTargets(missing, targetObject->m_targetData->BossFollowID);
    herd.insert(herd.end(), recruits.begin(), recruits.end());
  }
  targetObject->leader->InitChild(herd, targetObject->targetCtrl->followPoints);
  targetObject->leader->CheckFollowerArrived();
}

void NormalBehavior::Update() {
  if (!animatorController || IsDead()) return;
  // Lower device tiers skip the ray as well as the tilt, so onRegion keeps its starting value
  // there.
  if (DetectHardware::Instance().performance < End_Device::MiddleHighEnd) return;
  const Vec3 up = object()->up();
  const auto below =
      Physics::Raycast({object()->position() + up * kProbeLift, -up}, kProbeLength, kUnderfoot);
  // With no ground or water below, both the tilt and the last region stay as they were.
  if (!below) return;

  const int level = GlobalDataSource::currentLevelID();
  if (level >= 1 && level <= kLastAlignedLevel) {
    // The model is turned and not the root, so the heading that is read from the root below stays
    // free of the tilt.
    SceneObject& model = *animatorController->animator->object();
    // Projects the heading onto the surface and takes the surface normal as up, so the animal
    // leans with the slope but still faces the same way.
    const Quat onGround =
        Quat::LookRotation(ProjectOnPlane(object()->forward(), below->normal), below->normal);
    model.SetRotation(Lerp(model.rotation(), onGround, kAlignShare));
  }
  onRegion = CollisionFunctionScript::RegionOf(*below->collider);
}

void NormalBehavior::StopNavWork() {
  if (navMeshAgent) {
    navMeshAgent->stopped = true;
    navMeshAgent->ResetPath();
  }
  // BeginRun returns early while this is set, so it must be cleared before a new destination can
  // be given.
  s_isMove = false;
}

void NormalBehavior::Pause() {
  // A second Pause does nothing; otherwise it would save the already frozen animator speed of 0,
  // and Play could not restore the real one.
  if (!std::exchange(s_isPause, true)) PauseAction();
}

void NormalBehavior::Play() {
  if (std::exchange(s_isPause, false)) PlayAction();
}

void NormalBehavior::PauseAction() {
  if (s_isMove) {
    // Destination and velocity are read before ResetPath discards the path they belong to.
    s_navTargetPos = navMeshAgent->destination();
    s_navVelocity = navMeshAgent->velocity();
    s_isCachePos = true;
    navMeshAgent->stopped = true;
    navMeshAgent->ResetPath();
  }
  if (StepWorkingClass::instance) StepWorkingClass::instance->canWork = false;
  if (animatorController)
    s_cacheAnimatorSpeed = std::exchange(animatorController->animator->speed, 0);
}

void NormalBehavior::PlayAction() {
  // The cache flag is cleared in either case. If StopNavWork ended the walk during the pause,
  // s_isMove is false and the old destination is not taken up again.
  if (std::exchange(s_isCachePos, false) && s_isMove) {
    navMeshAgent->stopped = false;
    navMeshAgent->SetDestination(s_navTargetPos);
    navMeshAgent->SetVelocity(s_navVelocity);
  }
  if (StepWorkingClass::instance) StepWorkingClass::instance->canWork = true;
  if (animatorController) animatorController->animator->speed = s_cacheAnimatorSpeed;
}

void NormalBehavior::PlayAudio(const Asset<AudioClip>& clip) {
  if (!m_audioSource || !clip) return;
  m_audioSource->clip = clip;
  m_audioSource->Play();
}

void NormalBehavior::StopAudio() {
  if (m_audioSource) m_audioSource->Stop();
}

// The sign of the offset does not matter: a z of -11 at a world scale of 0.5 gives 5.5.
float NormalBehavior::GetOffset() const {
  return math::Abs(m_attackPointOffset.z) * object()->worldScale().x;
}

Ref<LandingSpotController> NormalBehavior::GetLandingSpotCtrl() {
  // Looked up on first use and then kept; while none is found, each call searches again.
  if (!landSpotCtrl) landSpotCtrl = GetComponent<LandingSpotController>();
  return landSpotCtrl;
}

void NormalBehavior::ScareAll() {
  if (GetLandingSpotCtrl()) landSpotCtrl->ScareAll();
}
