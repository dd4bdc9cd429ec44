/*
 * Turns elapsed flight time into distance covered, on a profile that reaches the total distance
 * exactly when the time is up.
 */
#include "game/shooting/flight/motion_model.h"

#include "game/app/global_constans.h"

namespace Tarsk {

MotionModel MotionModel::ForShot(float distance, float seconds) {
  MotionModel model(distance, seconds);
  // Without a positive duration the division is skipped, and GetMoveDistance answers the full
  // distance from time zero on.
  if (seconds > 0)
    model.CreatModel(GlobalConstans::BulletUniformSpeedRatio * distance / seconds,
                     GlobalConstans::BulletaccelerateTimeRatio * seconds);
  return model;
}

void MotionModel::CreatModel(float uniformSpeed, float accelerateTime) {
  s_uniformSpeed = uniformSpeed;
  s_uniformTime = s_totalTime - accelerateTime;
  // To cover 100 in 2 seconds at speed 40 with 1 second of speeding up, this is (100 - 80) / 1 =
  // 20; at 1.5 seconds the distance is 60 + 5 = 65.
  s_acceleration =
      (s_totalDistance - s_totalTime * uniformSpeed) / (accelerateTime * accelerateTime);
}

float MotionModel::GetMoveDistance(float time) const {
  if (time >= s_totalTime) return s_totalDistance;
  const float accelerated = std::max(0.0f, time - s_uniformTime);
  return s_uniformSpeed * time + s_acceleration * accelerated * accelerated;
}

}  // namespace Tarsk
