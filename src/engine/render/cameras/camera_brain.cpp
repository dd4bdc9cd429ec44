/*
 * Moves the camera's object in each frame to the pose of the foremost virtual camera. Enabled
 * brains stand in one shared list, and DriveAll steps through it in the effects phase. Drive first
 * notes a change of foremost or live camera, then asks for the pose, eases it and writes it to the
 * object.
 */
#include "engine/render/cameras/camera_brain.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

std::vector<Ref<CameraBrain>>& EnabledBrains() {
  static std::vector<Ref<CameraBrain>> brains;
  return brains;
}

}  // namespace

REGISTER_COMPONENT(CameraBrain);
REGISTER_FRAME_STEP(Phase::Effects, 0, CameraBrain::DriveAll);

void CameraBrain::Describe(Type<CameraBrain>& type) {
  type.Field("blendSeconds", &CameraBrain::blendSeconds);
}

void CameraBrain::OnEnable() { EnabledBrains().emplace_back(this); }

void CameraBrain::OnDisable() { std::erase(EnabledBrains(), Ref<CameraBrain>(this)); }

void CameraBrain::DriveAll() {
  // A copy of the list is walked, since a listener of activated may enable or disable a brain
  // while the loop runs.
  for (const Ref<CameraBrain>& brain : std::vector(EnabledBrains())) {
    if (brain) Guarded(brain.get(), [&] { brain->Drive(); });
  }
}

void CameraBrain::Drive() {
  const Ref<VirtualCamera> foremost = VirtualCamera::Foremost();
  if (!foremost) {
    foremost_ = live_ = nullptr;
    last_.reset();
    return;
  }
  if (std::exchange(foremost_, foremost) != foremost) {
    blendFrom_ = last_;
    blended_ = 0;
  }
  if (std::exchange(live_, foremost->live()) != foremost->live()) activated(live_);
  if (!foremost || !alive()) return;

  CameraPose pose = foremost->UpdatePose();
  blended_ += Time::delta();
  // With blendSeconds at 0 the test fails, so nothing is divided by it.
  if (blendFrom_ && blended_ < blendSeconds) {
    pose = CameraPose::Blend(*blendFrom_, pose, blended_ / blendSeconds);
  }
  last_ = pose;
  object()->SetPosition(pose.position);
  object()->SetRotation(pose.rotation);
  if (const Ref<Camera> camera = GetComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

}  // namespace engine
