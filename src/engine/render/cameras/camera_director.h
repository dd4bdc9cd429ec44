#pragma once

#include "engine/render/cameras/virtual_camera.h"

namespace engine {

// Gives the camera on its object the pose of the foremost virtual camera. While there is none, it
// leaves the camera alone.
class CameraDirector : public Component {
 public:
  static void Describe(Type<CameraDirector>& type);
  // Runs in every frame, after the late updates.
  static void DriveAll();

  const Ref<VirtualCamera>& live() const { return live_; }

  // A virtual camera has become live, which it also does when a sequence turns to it. It has not
  // been placed yet. A sequence's entry that began and ended within one frame is not announced.
  Event<Ref<VirtualCamera>> activated{this};
  // The seconds of easing from one virtual camera to another; 0 cuts.
  float blendSeconds = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Drive();

  Ref<VirtualCamera> foremost_;
  Ref<VirtualCamera> live_;
  std::optional<CameraPose> last_;
  std::optional<CameraPose> blendFrom_;
  float blended_ = 0;
};

}  // namespace engine
