#pragma once

#include "engine/prelude.h"
#include "game/app/singleton.h"

// Where the crosshair stands in front of the eye.
struct TransformCross {
  Vec3 position;
  Vec3 rotation;
  Vec3 scale = Vec3::One();
};

// The presets of aiming and of the cameras. They come from the tables at start-up, and each weapon
// that is loaded overwrites those it has its own values for.
class GamePredata : public Singleton<GamePredata> {
 public:
  struct Range {
    float Min = 0;
    float Max = 0;
  };

  static void InitData();
  // Puts the crosshair where the presets place it in front of the eye.
  static void UpdateCrosshairPos(const Ref<SceneObject>& crosshair);

  TransformCross CrosshairTrans;
  // How far the weapon pitches, and yaws, before the body turns with it.
  Range CameraHorizontalFreeRange;
  Range CameraVerticalFreeRange;
  float EyeCamReadyFOV = 0;
  float EyeCamReadyPosZ = 0;
  // The scope's field of view at the most zoom, and at the least.
  float ScopeFOVMax = 0;
  float ScopeFOVMin = 0;
  Vec2 HumanRotRatio;
  float BulletFlyRatio = 0;
  float ShootingPreparationSpeed = 1;
  float ShootingFocusDelay = 0;
  float ShootingFocusDuration = 0;
  int ShotgunShrapnels = 0;
  // The radius of the pellets' spread, as a share of the distance flown.
  float ShotgunRange = 0;
  float ShotgunSensitivity = 0;
  float CsGunSensitivity = 0;
};
