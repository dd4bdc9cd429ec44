#pragma once

#include "engine/prelude.h"

namespace Tarsk {

// Covers a distance in a given time: first at an even speed, then faster and faster.
class MotionModel {
 public:
  // The profile of a projectile, and of the camera that rides with it.
  static MotionModel ForShot(float distance, float seconds);

  MotionModel(float totalDistance, float totalTime)
      : s_totalDistance(totalDistance), s_totalTime(totalTime) {}

  void CreatModel(float uniformSpeed, float accelerateTime);
  float GetMoveDistance(float time) const;

 private:
  float s_totalDistance;
  float s_totalTime;
  float s_uniformSpeed = 0;
  float s_uniformTime = 0;
  // Half the acceleration.
  float s_acceleration = 0;
};

}  // namespace Tarsk
