#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "game/battle/state/shoot_data.h"

// Walks the straight line of a shot in steps and records the targets on it, each once and by its
// best collider. Walls and ground play no part: the aiming ray has already ended the line there.
class ShotTracer {
 public:
  // How a shot that flies along `flight` meets a target that looks along `facing`.
  static Vec2 HitDirection(Vec3 facing, Vec3 flight);

  // `spread` is the radius of a shotgun's pellets for each unit flown.
  ShotTracer(ShootDataPtr shot, Ref<TargetManager> targets, int steps, float spread);

  // Finds an organ behind the end of the line, which lies on the animal's skin.
  void RaySupplement(const Ray& ray);

  void Step();
  void WalkToEnd();
  bool finished() const { return stopped || stepsTaken == steps; }
  int stepCount() const { return steps; }

  // Those whose approach trigger the line has crossed.
  const std::vector<Ref<TargetObject>>& startled() const { return alertList; }

 private:
  // Both answer whether a target has stopped the shot.
  bool CheckValidCollision(Vec3 curr, Vec3 prev, float time, float deltaTime);
  bool Merge(const std::vector<ShootResultPtr>& found);
  std::vector<RayHit> Query(Vec3 curr, Vec3 prev) const;
  Ref<TargetObject> HittableOwner(const Ref<Collider>& collider);

  ShootDataPtr sdata;
  Ref<TargetManager> targetMgr;
  int steps;
  float spread;
  float stepSeconds;
  int stepsTaken = 0;
  bool stopped = false;
  std::vector<Ref<TargetObject>> alertList;
};
