#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

// Walks its object to a destination over the current NavSurface, or straight and level where there
// is none. It only ever moves the way it faces, and it steers round other agents and obstacles.
class NavAgent : public Component {
 public:
  static void Describe(Type<NavAgent>& type);

  // Reads back at once, as the nearest point that can be reached. Its own position if it has none.
  Vec3 destination() const;
  void SetDestination(Vec3 point);
  // Puts the object on the nearest walkable point and forgets the destination.
  void Warp(Vec3 point);
  void ResetPath();

  bool hasPath() const { return !corners_.empty(); }
  float remainingDistance() const;
  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity) { pace_ = velocity.xz().length(); }

  // A stopped agent keeps its destination.
  bool stopped = false;
  float speed = 3.5f;
  float acceleration = 30;
  // Degrees a second.
  float turnSpeed = 200;
  float stoppingDistance = 0.5f;
  // Scaled with the object.
  float radius = 1;

  // The navigation step calls this once a frame.
  void Advance(float seconds);

 private:
  void OnEnable() override;
  void OnDisable() override;

  float worldRadius() const;
  bool DestinationTaken() const;
  Vec2 Avoid(Vec2 heading, float range) const;
  void Walk(Vec2 heading, float range, float seconds);

  std::vector<Vec3> corners_;
  float pace_ = 0;
  float sincePlan_ = 0;
};

// A round place that agents steer clear of.
class NavObstacle : public Component {
 public:
  static void Describe(Type<NavObstacle>& type);

  // Scaled with the object.
  float radius = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
