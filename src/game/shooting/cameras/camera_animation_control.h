#pragma once

#include "engine/prelude.h"

namespace engine {
class DollyCart;
class SmoothPath;
class VirtualCamera;
}  // namespace engine

namespace Tarsk {

// One stage of a field show: a virtual camera and the way it moves while it is live.
class CameraAnimationControlBase {
 public:
  using Point = Callback<Vec3()>;

  virtual ~CameraAnimationControlBase() = default;

  const Ref<VirtualCamera>& virtualCamera() const { return s_virtualCamera; }
  virtual void Start() = 0;
  virtual void Update(float deltaTime) = 0;

 protected:
  CameraAnimationControlBase(const Ref<SceneObject>& parentRoot, std::string name,
                             const Ref<SceneObject>& lookTarget, float stageTime, float fov);

  Ref<VirtualCamera> s_virtualCamera;
  float s_stageTime;
};

// Flies from one point to another, either of which may be moving.
class PathCameraAnimationControl : public CameraAnimationControlBase {
 public:
  PathCameraAnimationControl(const Ref<SceneObject>& parentRoot, const Ref<SceneObject>& lookTarget,
                             Point getStartPos, Point getEndPos, float stageTime, float fov);

  void Start() override;
  void Update(float deltaTime) override;

 private:
  Ref<DollyCart> s_dollyCart;
  Ref<SmoothPath> s_smoothPath;
  Point s_getStartPos;
  Point s_getEndPos;
};

// Keeps beside its target, moving from one offset to another.
class AroundCameraAnimationControl : public CameraAnimationControlBase {
 public:
  AroundCameraAnimationControl(const Ref<SceneObject>& parentRoot,
                               const Ref<SceneObject>& lookTarget, Vec3 startPos, Vec3 endPos,
                               float stageTime, float fov);

  void Start() override { timer = 0; }
  void Update(float deltaTime) override;

 private:
  Vec3 s_startPos;
  Vec3 s_endPos;
  float timer = 0;
};

// A flight that looks at nothing, but ends with a given rotation and field of view.
class ReturnCameraAnimationControl : public PathCameraAnimationControl {
 public:
  ReturnCameraAnimationControl(const Ref<SceneObject>& parentRoot, Point getStartPos,
                               Point getEndPos, float stageTime, float fieldOfView,
                               Quat quaternion);

  void Start() override;
  void Update(float deltaTime) override;

 private:
  float s_fieldOfView;
  Quat s_quaternion;
  float s_timer = 0;
  float s_virtualCamera_fieldOfView = 0;
  Quat s_virtualCamera_quaternion;
};

}  // namespace Tarsk
