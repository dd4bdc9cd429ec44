#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

// A way over a gap or up a ledge that the walkable ground does not join, from `start` to `end`.
// Surfaces bake the links that are enabled when they bake. An agent's route may go over it; how
// the agent crosses it is up to the agent's `autoTraverseOffMeshLink`.
class NavLink : public Component {
 public:
  static void Describe(Type<NavLink>& type);
  static const std::vector<Ref<NavLink>>& enabled();

  Ref<SceneObject> start;
  Ref<SceneObject> end;
  bool bidirectional = true;
  // How far from the ground an end may stand and still be joined to it.
  float radius = 2;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// The link that an agent stands on, as it was when the agent reached it.
struct NavLinkData {
  // Where it got on, and where it gets off, on the ground.
  Vec3 startPos;
  Vec3 endPos;
  // Empty when the link's object is gone.
  Ref<NavLink> owner;
};

}  // namespace engine
