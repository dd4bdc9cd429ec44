#pragma once

#include <vector>

#include "engine/render/cameras/smooth_path.h"

namespace engine {

// Where a camera stands, and what its lens takes in.
struct CameraPose {
  // Eases in and out as `progress` runs from 0 to 1.
  static CameraPose Blend(const CameraPose& from, const CameraPose& to, float progress);

  Vec3 position;
  Quat rotation;
  float fieldOfView = 50;
};

// How a virtual camera places its object: not at all, at a fixed offset in the world from what it
// follows, or on a path.
enum class CameraBody { Free, Follow, Dolly };

// A point of view that draws nothing itself. A CameraDirector gives the real camera the pose of the
// enabled one with the highest priority; among equals, of the one enabled last.
class VirtualCamera : public Component {
 public:
  static void Describe(Type<VirtualCamera>& type);
  // Those below a sequence are left to it.
  static Ref<VirtualCamera> Foremost();

  // The camera that is really being looked through: this one, or a list's current entry.
  virtual Ref<VirtualCamera> live() { return this; }
  // Moves and aims the object.
  virtual CameraPose UpdatePose();

  int priority = 10;
  float fieldOfView = 50;
  CameraBody body = CameraBody::Free;
  Ref<SceneObject> follow;
  Vec3 followOffset;
  Ref<SmoothPath> path;
  // A share of the path. While there is something to follow, it is the place closest to that.
  float pathPosition = 0;
  // Kept in the middle of the picture.
  Ref<SceneObject> lookAt;

 protected:
  void OnEnable() override;

 private:
  void OnDisable() override;
};

// Goes through its child cameras in turn, from the first each time it is enabled, and stays with
// the last.
class CameraSequence : public VirtualCamera {
 public:
  struct Instruction {
    static void Describe(Type<Instruction>& type);

    Ref<VirtualCamera> camera;
    // Counted from the end of the blend.
    float hold = 0;
    // The seconds of easing into this camera; 0 cuts.
    float blend = 0;
  };

  static void Describe(Type<CameraSequence>& type);

  Ref<VirtualCamera> live() override;
  CameraPose UpdatePose() override;

  std::vector<Instruction> instructions;

 private:
  void OnEnable() override;
  void LateUpdate() override;

  size_t current_ = 0;
  // Summed in double, so that long holds still end on their frame.
  double elapsed_ = 0;
};

}  // namespace engine
