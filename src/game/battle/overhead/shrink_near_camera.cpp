/*
 * Scales its object by the camera's distance divided by `distance`, held between 0.2 and 1: with
 * 60, a camera 30 away gives 0.5.
 */
#include "game/battle/overhead/shrink_near_camera.h"

#include "engine/render/camera.h"

namespace {

constexpr float kSmallest = 0.2f;

}  // namespace

REGISTER_COMPONENT(ShrinkNearCamera);

void ShrinkNearCamera::Describe(Type<ShrinkNearCamera>& type) {
  type.Field("distance", &ShrinkNearCamera::distance);
}

void ShrinkNearCamera::LateUpdate() {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  const float share = Distance(camera->object()->position(), object()->position()) / distance;
  object()->SetLocalScale(math::Clamp(share, kSmallest, 1.0f));
}
