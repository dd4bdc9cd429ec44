#pragma once

#include <span>

#include "engine/prelude.h"

namespace engine {
class Camera;
}

namespace CameraMoveController {
// What to multiply depths by so that a layout looks as it does at 50 degrees. 0 stands for 50.
float GetAspectFromFov(int destFov);
}  // namespace CameraMoveController

namespace CameraHelper {
// The highest ground under a line of two points or a curve of three; minus infinity above nothing.
float GetMaxHeight(std::span<const Vec3> pos);
}  // namespace CameraHelper

// Shakes a camera less and less, and puts it back.
class CameraShakeEffect : public Component {
 public:
  static void Describe(Type<CameraShakeEffect>& type);

  // Does nothing while a shake runs.
  void Begin();
  void Stop() { currentTime = 0; }

  Vec3 shakeDir = Vec3::One();
  float shakeTime = 1;
  Ref<Camera> mainCamera;

 private:
  void LateUpdate() override;

  float currentTime = 0;
  float totalTime = 0;
  Vec3 originPos;
  bool mShakeUpdate = false;
};
