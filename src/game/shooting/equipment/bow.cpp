/*
 * Computes straight flight time, infinite for a velocity near zero, and looks up the weapon's
 * animation, null when absent.
 */
#include "game/shooting/equipment/bow.h"

#include "engine/anim/animation.h"

REGISTER_COMPONENT(Bow);

float Bow::GetTotalFlightTime(Vec3 start, Vec3 dest, float velocity) {
  return math::Approximately(velocity, 0) ? math::kInfinity : Distance(start, dest) / velocity;
}

Ref<Animation> Bow::animNode() const {
  const Ref<SceneObject> node = object()->FindDescendant("anim_node");
  return node ? node->GetComponent<Animation>() : nullptr;
}
