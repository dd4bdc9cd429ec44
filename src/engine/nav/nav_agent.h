#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/nav/nav_link.h"
#include "engine/nav/nav_mesh.h"

namespace engine {

// Walks its object to a destination over the current NavSurface, or straight and level where there
// is none. It moves the way it faces, leans with the slope, and steers round other agents and
// obstacles. Its destination reads back at once, so no path is ever pending.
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
  // Along the route, from where it stands on the ground.
  float remainingDistance() const;
  Vec3 velocity() const { return Vec3(course_.x, 0, course_.y) * pace_; }
  // An agent that is not on its way anywhere coasts on with this, and slows down.
  void SetVelocity(Vec3 velocity);

  // From reaching a link's start until the link is complete, it stands on the link.
  bool isOnOffMeshLink() const { return onLink_; }
  const NavLinkData& currentOffMeshLinkData() const { return link_; }
  // Puts it at the link's end and sends it on its way. Nothing happens off a link.
  void CompleteOffMeshLink();

  // A stopped agent keeps its destination.
  bool stopped = false;
  float speed = 3.5f;
  float acceleration = 30;
  // Degrees a second.
  float turnSpeed = 200;
  // Without this it glides straight along its path and leaves the object's rotation alone.
  bool turns = true;
  float stoppingDistance = 0.5f;
  // Scaled with the object.
  float radius = 1;
  // How high above the ground the object stands.
  float baseOffset = 0;
  // Whether it eases to a stop at its destination, or walks on at its pace until it is there.
  bool autoBraking = false;
  // Whether it crosses links by itself, straight and at its speed, or waits on one for its owner
  // to move it and complete the link.
  bool autoTraverseOffMeshLink = true;

  // The navigation step calls this once a frame.
  void Advance(float seconds);

 private:
  void OnEnable() override;
  void OnDisable() override;

  float worldRadius() const;
  bool DestinationTaken() const;
  Vec2 Avoid(Vec2 heading, float range) const;
  // Answers the degrees that were left to turn.
  float TurnTowards(Vec2 heading, float seconds);
  void Walk(Vec2 heading, float range, float seconds);
  void Coast(float seconds);
  void Step(float distance, float seconds);
  Vec3 feet() const;
  void GetOnLink();
  void CrossLink(float seconds);

  std::vector<NavCorner> corners_;
  bool onLink_ = false;
  NavLinkData link_;
  Vec2 course_;
  float pace_ = 0;
  bool coasting_ = false;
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
