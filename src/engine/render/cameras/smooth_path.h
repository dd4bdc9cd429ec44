#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

// A rounded line through waypoints in its object's space. A place on it is a share of its length,
// from 0 to 1.
class SmoothPath : public Component {
 public:
  static void Describe(Type<SmoothPath>& type);

  // In the world. A looped path wraps the share; any other clamps it.
  Vec3 PointAt(float share) const;
  float ClosestShare(Vec3 point) const;

  std::vector<Vec3> waypoints;
  bool looped = false;

 private:
  struct Sample {
    Vec3 point;
    float share;
  };

  Vec3 Waypoint(int index) const;
  // Measured afresh each time, since the waypoints follow moving things.
  std::vector<Sample> Samples() const;
};

// Carries its object along a path, facing the way it goes.
class DollyCart : public Component {
 public:
  static void Describe(Type<DollyCart>& type);

  float position() const { return position_; }
  void SetPosition(float share);

  Ref<SmoothPath> path;
  // Shares of the path a second.
  float speed = 0;

 private:
  void Update() override;

  float position_ = 0;
};

}  // namespace engine
