/*
 * Cuts a shot's line into equal steps and gathers the targets on it into the shot's records. Step
 * has CheckValidCollision examine one piece: Query finds the colliders on it, HittableOwner picks
 * out those that count, and Merge joins the hits with the records of earlier steps. A target that
 * stops shots ends the walk only when another target turns up behind it. The caller must check
 * finished() before each Step.
 */
#include "game/shooting/shot/shot_tracer.h"

#include "game/app/global_constans.h"
#include "game/creatures/animals/normal_behavior.h"
#include "game/shooting/shot/shot_hits.h"
#include "game/targets/manager/target_manager.h"
#include "game/targets/object/target_controller.h"
#include "game/targets/object/target_object.h"

namespace {

// The last step goes a little further, so that a surface right at the end is crossed.
constexpr float kOvershoot = 1.01f;
// Steps overlap, so that a surface right between two of them is not missed by both.
constexpr float kOverlap = 0.01f;
constexpr float kSupplementLength = 100;
constexpr std::string_view kApproachLayer = "JinJie";

bool StopsShots(const ShootResultPtr& hit) {
  return hit->targetObject && hit->targetObject->IsStopArrowMoving();
}

Vec3 FacingOf(const TargetObject& target) {
  return (target.normalBehavior ? target.normalBehavior->object() : target.targetCtrl->object())
      ->forward();
}

}  // namespace

Vec2 ShotTracer::HitDirection(Vec3 facing, Vec3 flight) {
  const float against = std::acos(math::Clamp(Dot(facing, flight), -1, 1)) / math::kPi;
  const float side = Cross(facing, flight).y < 0 ? 1 : -1;
  return {side * (1 - against), 1 - 2 * against};
}

ShotTracer::ShotTracer(ShootDataPtr shot, Ref<TargetManager> targets, int steps, float spread)
    : sdata(std::move(shot)),
      targetMgr(std::move(targets)),
      steps(steps),
      spread(spread),
      stepSeconds(sdata->totalTime / static_cast<float>(steps)),
      stopped(sdata->firePos == sdata->fireDirectDestPos) {}

// The organ gets a record of its own even if its target already has one, with the time of the
// line's end.
void ShotTracer::RaySupplement(const Ray& ray) {
  const auto hit =
      Physics::Raycast(ray, kSupplementLength, LayerMask::Of(Tarsk::GlobalConstans::VisceraLayer));
  if (!hit) return;
  const Ref<TargetObject> target = targetMgr->foundTarget(sdata->round, hit->collider);
  if (!target || target->IsDead || !target->targetCtrl) return;
  const ShootResultPtr result = ShootResult::GetData(
      target->ID(), ray.direction, hit->point, sdata->totalTime, ShootResult::kNoRing,
      target->targetCtrl->GetScore(hit->collider), hit->collider, ray.direction.xy());
  result->targetObject = target;
  sdata->listResults.push_back(result);
}

void ShotTracer::Step() {
  const auto pointAfter = [this](int step) {
    return Lerp(sdata->firePos, sdata->fireDirectDestPos,
                static_cast<float>(step) / static_cast<float>(steps));
  };
  const float time = static_cast<float>(stepsTaken) * stepSeconds;
  const Vec3 prev = pointAfter(stepsTaken);
  Vec3 curr = pointAfter(++stepsTaken);
  // With 4 steps over 40 units, the last piece runs from 30 to 41.01.
  if (stepsTaken == steps) curr += (curr - prev).normalized() * kOvershoot;
  stopped = CheckValidCollision(curr, prev, time, stepSeconds);
  if (stopped) sdata->hitTime = sdata->getFinalHitTarget()->hitTime;
}

void ShotTracer::WalkToEnd() {
  while (!finished()) Step();
}

std::vector<RayHit> ShotTracer::Query(Vec3 curr, Vec3 prev) const {
  const float length = Distance(prev, curr);
  if (sdata->weaponType != Global::WeaponType::Shotgun)
    return Physics::RaycastAll(Ray(prev, curr - prev), length + kOverlap);
  // The radius is taken at the far end of the piece: a spread of 0.05 gives 1 unit at 20 units
  // from firePos. Distances are then measured again from prev and sorted, because
  // CheckValidCollision needs the nearest hit first.
  std::vector<RayHit> hits = Physics::SweepCapsule(
      prev, curr, spread * Distance(curr, sdata->firePos), (curr - prev).normalized(), length);
  for (RayHit& hit : hits) hit.distance = Distance(prev, hit.point);
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

Ref<TargetObject> ShotTracer::HittableOwner(const Ref<Collider>& collider) {
  const Ref<TargetObject> target = targetMgr->foundTarget(sdata->round, collider);
  if (!target || target->IsDead) return nullptr;
  const std::string_view layer = Layers::Name(collider->object()->layer());
  // An approach trigger only notes its target for startled() and does not count as a hit.
  if (layer == kApproachLayer) alertList.push_back(target);
  if (layer == kApproachLayer || layer == Tarsk::GlobalConstans::LayerJvJiao) return nullptr;
  sdata->collider = collider;
  return target->targetCtrl ? target : nullptr;
}

bool ShotTracer::CheckValidCollision(Vec3 curr, Vec3 prev, float time, float deltaTime) {
  const float length = Distance(prev, curr);
  // A piece without length has no direction and would divide by zero below.
  if (length <= math::kEpsilon) return false;
  const Vec3 flight = (curr - prev) / length;

  // The last one may still give way to a better collider of the same target.
  std::vector<ShootResultPtr> found;
  bool blocked = false;
  for (const RayHit& hit : Query(curr, prev)) {
    const Ref<TargetObject> target = HittableOwner(hit.collider);
    if (!target) continue;
    const int score = target->targetCtrl->GetScore(hit.collider);
    if (!found.empty() && found.back()->targetObject == target) {
      // On equal scores the nearer collider stays.
      if (found.back()->hitScore >= score) continue;
      found.pop_back();
    } else if (!found.empty() && StopsShots(found.back())) {
      blocked = sdata->containUnPenetrative = true;
      break;
    } else if (!found.empty()) {
      sdata->containPenetrative = true;
    }
    found.push_back(ShootResult::GetData(
        target->ID(), flight, hit.point, time + deltaTime * hit.distance / length,
        ShootResult::kNoRing, score, hit.collider, HitDirection(FacingOf(*target), flight)));
    found.back()->targetObject = target;
  }
  if (found.empty()) return false;

  sdata->fireDestPos = found.back()->hitRealPos;
  if (Merge(found)) return true;
  anaylise(*sdata);
  return blocked;
}

bool ShotTracer::Merge(const std::vector<ShootResultPtr>& found) {
  std::vector<ShootResultPtr>& records = sdata->listResults;
  for (const ShootResultPtr& hit : found) {
    // A better collider takes over the record in its place, so the order of the targets holds.
    // This comes before the stop test, so even the target that stops the shot can gain a better
    // collider in a later step.
    const auto earlier =
        std::ranges::find(records, hit->targetObject,
                          [](const ShootResultPtr& record) { return record->targetObject; });
    if (earlier != records.end()) {
      if ((*earlier)->hitScore < hit->hitScore) *earlier = hit;
    } else if (!records.empty() && StopsShots(records.back())) {
      sdata->containUnPenetrative = true;
      return true;
    } else {
      records.push_back(hit);
    }
  }
  return false;
}
