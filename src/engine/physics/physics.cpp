/*
 * Answers ray, sweep and overlap queries by testing the solids one after another and gathering the
 * touches in a list sorted by distance. Each query only supplies the test; Collect does the
 * filtering, refreshing and sorting. Raycast takes the front of RaycastAll's list, and a sphere is
 * swept as a capsule whose two ends coincide.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/detail/solid.h"

namespace engine {
namespace {

using physics::Solid;
using physics::Touch;

// Far beyond any field, and finite so that sums with it make sense.
constexpr float kLongestReach = 1e5f;

// Asks `test` about each solid that the filter lets through, and sorts what it finds.
template <class Test>
std::vector<RayHit> Collect(LayerMask layers, Triggers triggers, Test test) {
  std::vector<RayHit> hits;
  for (Solid* solid : Solid::all()) {
    if (triggers == Triggers::Ignore && solid->collider().isTrigger) continue;
    if (!layers.Has(solid->layer())) continue;
    // Must come before the test, which reads the solid's bounds and shape. The filters stand above
    // it, so solids that are left out cost no refresh.
    solid->Refresh();
    if (const std::optional<Touch> touch = test(*solid)) {
      // Equal distances keep the order in which the solids were visited: a new hit at 3 goes
      // behind one already at 3.
      const auto place = std::ranges::upper_bound(hits, touch->distance, {}, &RayHit::distance);
      hits.insert(place, {&solid->collider(), touch->point, touch->normal, touch->distance});
    }
  }
  return hits;
}

// Two boxes are apart once a gap shows on a single axis. Centres 5 apart on x with extents of 2
// each leave a gap of 1; boxes that just touch have a gap of 0 and count as meeting.
bool Apart(const Bounds& a, const Bounds& b) {
  const Vec3 gap = Abs(a.center - b.center) - a.extents - b.extents;
  return gap.z > 0 || gap.x > 0 || gap.y > 0;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers,
                                       Triggers triggers) {
  const std::vector<RayHit> hits = RaycastAll(ray, length, layers, triggers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float length, LayerMask layers,
                                        Triggers triggers) {
  // Written as a negation so that a NaN length is turned away along with zero and negative ones.
  if (ray.direction == Vec3() || !(length > 0)) return {};
  length = math::Min(length, kLongestReach);
  // A box round the whole ray lets most of the work be skipped: a solid whose bounds lie apart
  // from it is never cast against.
  Bounds reach(ray.origin, Vec3(0.1f));
  reach.Include(ray.PointAt(length));
  return Collect(layers, triggers, [&](Solid& solid) {
    return Apart(reach, solid.bounds()) ? std::nullopt : solid.Cast(ray, length);
  });
}

std::vector<RayHit> Physics::SweepCapsule(Vec3 from, Vec3 to, float radius, Vec3 direction,
                                          float length, LayerMask layers, Triggers triggers) {
  direction = direction.normalized();
  // A negative length becomes 0, which still reports what the capsule touches where it starts.
  length = math::Clamp(length, 0.0f, kLongestReach);
  return Collect(layers, triggers, [&](Solid& solid) {
    std::optional<Touch> touch = solid.Sweep({from, to, radius}, direction, length);
    if (!touch || touch->distance > 0 || from == to) return touch;
    // Where the capsule's axis runs through the solid, its way in is the telling point.
    if (const std::optional<Touch> entry = solid.Cast({from, to - from}, Distance(from, to))) {
      // The distance stays 0, so the better point and normal do not change the hit's place in the
      // list.
      touch = {entry->point, entry->normal, 0};
    }
    return touch;
  });
}

std::vector<RayHit> Physics::SweepSphere(const Ray& ray, float radius, float length,
                                         LayerMask layers, Triggers triggers) {
  return SweepCapsule(ray.origin, ray.origin, radius, ray.direction, length, layers, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                                  Triggers triggers) {
  const std::vector<RayHit> hits = Collect(layers, triggers, [&](Solid& solid) {
    std::optional<Touch> touch = solid.Sweep({center, center, radius}, {}, 0);
    // A sweep of no length gives no useful order, so the distance from the centre to the touch
    // point takes its place before Collect sorts.
    if (touch) touch->distance = Distance(center, touch->point);
    return touch;
  });
  std::vector<Ref<Collider>> colliders;
  for (const RayHit& hit : hits) colliders.push_back(hit.collider);
  return colliders;
}

}  // namespace engine
