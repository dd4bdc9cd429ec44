/*
 * Eases a real camera between virtual ones. DriveAll runs the directors that OnEnable has listed,
 * and Drive keeps what it needs between frames: the foremost and live cameras, the last pose shown
 * and the pose a blend began from. Changes are announced before the pose is worked out.
 */
#include "engine/render/cameras/camera_director.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

std::vector<Ref<CameraDirector>>& EnabledDirectors() {
  static std::vector<Ref<CameraDirector>> directors;
  return directors;
}

}  // namespace

REGISTER_COMPONENT(CameraDirector);
REGISTER_FRAME_STEP(Phase::Effects, 0, CameraDirector::DriveAll);

void CameraDirector::Describe(Type<CameraDirector>& type) {
  type.Field("blendSeconds", &CameraDirector::blendSeconds);
}

void CameraDirector::OnEnable() { EnabledDirectors().emplace_back(this); }

void CameraDirector::OnDisable() { std::erase(EnabledDirectors(), Ref<CameraDirector>(this)); }

void CameraDirector::DriveAll() {
  for (const Ref<CameraDirector>& director : std::vector(EnabledDirectors())) {
    if (director) Guarded(director.get(), [&] { director->Drive(); });
  }
}

void CameraDirector::Drive() {
  const Ref<VirtualCamera> foremost = VirtualCamera::Foremost();
  if (!foremost) {
    foremost_ = live_ = nullptr;
    last_.reset();
    return;
  }
  if (std::exchange(foremost_, foremost) != foremost) {
    // The last pose may itself be partway through a blend, so an interrupted one goes on from what
    // was shown. It is empty on the first frame and after a frame without a virtual camera, which
    // makes a cut.
    blendFrom_ = last_;
    blended_ = 0;
  }
  if (std::exchange(live_, foremost->live()) != foremost->live()) activated(live_);
  if (!foremost || !alive()) return;

  CameraPose pose = foremost->UpdatePose();
  blended_ += Time::delta();
  if (blendFrom_ && blended_ < blendSeconds) {
    pose = CameraPose::Blend(*blendFrom_, pose, blended_ / blendSeconds);
  }
  last_ = pose;
  object()->SetPosition(pose.position);
  object()->SetRotation(pose.rotation);
  if (const Ref<Camera> camera = GetComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

}  // namespace engine
