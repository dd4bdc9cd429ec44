#pragma once

#include <optional>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"

namespace engine {

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

enum class Triggers { Hit, Ignore };

// Questions about the colliders that are switched on. They see the moves of the same frame, and
// lists come nearest first.
class Physics {
 public:
  static constexpr LayerMask kDefaultLayers = ~LayerMask::Of(Layers::kIgnoreRays);
  // A metre is about three units, and a fall that is a little slow is easier to follow.
  static constexpr Vec3 kGravity{0, -24, 0};

  // A ray ignores the collider that it starts in.
  static std::optional<RayHit> Raycast(const Ray& ray, float length = math::kInfinity,
                                       LayerMask layers = kDefaultLayers,
                                       Triggers triggers = Triggers::Hit);
  // One hit for each collider.
  static std::vector<RayHit> RaycastAll(const Ray& ray, float length = math::kInfinity,
                                        LayerMask layers = kDefaultLayers,
                                        Triggers triggers = Triggers::Hit);

  // Moves a capsule along a direction. Colliders that it starts in are reported too, at distance 0
  // and with a point on their surface.
  static std::vector<RayHit> SweepCapsule(Vec3 from, Vec3 to, float radius, Vec3 direction,
                                          float length, LayerMask layers = kDefaultLayers,
                                          Triggers triggers = Triggers::Hit);
  static std::vector<RayHit> SweepSphere(const Ray& ray, float radius, float length,
                                         LayerMask layers = kDefaultLayers,
                                         Triggers triggers = Triggers::Hit);

  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius,
                                                  LayerMask layers = kDefaultLayers,
                                                  Triggers triggers = Triggers::Hit);
};

}  // namespace engine
