/*
 * Holds camera helpers: a factor for the field of view, the highest ground below a path, and a
 * shake that fades out.
 */
#include "game/shooting/cameras/camera_utils.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

float CameraMoveController::GetAspectFromFov(int destFov) {
  constexpr float kNeutralFov = 50;
  const auto halfSpan = [](float fov) { return std::tan(fov / 2 * math::kDegToRad); };
  // Gives 1 at 50 degrees and about 2.1 at 25; 0 is caught first, as it would divide by zero.
  return destFov == 0 ? 1 : halfSpan(kNeutralFov) / halfSpan(static_cast<float>(destFov));
}

float CameraHelper::GetMaxHeight(std::span<const Vec3> pos) {
  constexpr int kSamples = 50;
  // Two points make a straight line and three a curve; further points are ignored. If no ray hits
  // ground, the result is negative infinity.
  if (pos.size() < 2) return 0;
  float highest = -math::kInfinity;
  for (int sample = 1; sample <= kSamples; ++sample) {
    const float share = static_cast<float>(sample) / kSamples;
    const Vec3 point =
        pos.size() == 2 ? Lerp(pos[1], pos[0], share) : Bezier(pos[0], pos[1], pos[2], share);
    if (const auto ground = Physics::Raycast(Ray(point, Vec3::Down())))
      highest = std::max(highest, ground->point.y);
  }
  return highest;
}

REGISTER_COMPONENT(CameraShakeEffect);

void CameraShakeEffect::Describe(Type<CameraShakeEffect>& type) {
  type.Field("shakeDir", &CameraShakeEffect::shakeDir)
      .Field("shakeTime", &CameraShakeEffect::shakeTime)
      .Field("mainCamera", &CameraShakeEffect::mainCamera)
      .Method("Begin", &CameraShakeEffect::Begin);
}

void CameraShakeEffect::Begin() {
  // A shake under way is not restarted, or originPos would be taken from a displaced camera.
  if (mShakeUpdate) return;
  if (!mainCamera) mainCamera = Camera::main();
  if (!mainCamera) return;
  currentTime = totalTime = shakeTime;
  originPos = mainCamera->object()->localPosition();
  mShakeUpdate = true;
}

void CameraShakeEffect::LateUpdate() {
  if (!mShakeUpdate || !mainCamera) return;
  if (currentTime <= 0) {
    mainCamera->object()->SetLocalPosition(originPos);
    mShakeUpdate = false;
    return;
  }
  // Fades evenly: a shakeDir.x of 0.2 with half the time left gives -0.1 to 0.1. A shakeTime of 0
  // ends above, before this division.
  const Vec3 reach = Abs(shakeDir) * (currentTime / totalTime);
  mainCamera->object()->Move({Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y),
                              Random::Range(-reach.z, reach.z)});
  currentTime -= Time::delta();
}
