#pragma once

#include <memory>
#include <vector>

#include "engine/prelude.h"
#include "game/shooting/cameras/camera_animation_control.h"

namespace engine {
class Camera;
class CameraDirector;
}  // namespace engine

namespace Tarsk {

// A show of the field before the first shot. It only moves cameras: whoever starts it fills in its
// targets beforehand and ends it when its time is up.
class CameraAnimationModeBase : public Component {
 public:
  // For a show that is skipped: undoes what it has turned.
  virtual void ResetUpdateTarget() {}

  // The main camera when empty.
  Ref<Camera> showCamera;

 protected:
  Ref<Camera> camera() const;
  Ref<CameraDirector> EnsureDirector() const;
  void Update() override;

 private:
  // In the first frame each time the show comes out of its pool, when its targets have been set.
  virtual void Begin() = 0;
  void OnEnable() override { begun = false; }

  bool begun = false;
};

// A show whose template brings its own virtual cameras and clips.
class CameraAnimationMode0 : public CameraAnimationModeBase {
 public:
  static void Describe(Type<CameraAnimationMode0>& type);

  float stageTime = 0;

 private:
  void Begin() override { EnsureDirector(); }
};

// A show that builds its stages round a target.
class CameraAnimationOrbit : public CameraAnimationModeBase {
 public:
  static void Describe(Type<CameraAnimationOrbit>& type);

  Ref<SceneObject> lookTarget;
  // The orbit starts and ends this far from the target towards the camera, plus the offsets.
  float distance = 0;
  Vec3 startOffset;
  Vec3 endOffset;

 protected:
  void Update() override;
  // Makes the controls under `rig`.
  virtual void CreatVirtualCamera(const Ref<SceneObject>& rig, float fov) = 0;
  virtual void ControlSwitch(Ref<VirtualCamera> activated);

  Vec3 aroundStartPos;
  Vec3 aroundEndPos;
  std::vector<std::shared_ptr<CameraAnimationControlBase>> s_controllGroup;
  std::shared_ptr<CameraAnimationControlBase> s_currentControl;

 private:
  void OnDisable() override;
  void Begin() override;

  Ref<SceneObject> s_rig;
  Ref<CameraDirector> s_director;
};

// Flies to an animal, circles it and flies back to the player, who turns with the camera.
class CameraAnimationMode1 : public CameraAnimationOrbit {
 public:
  static void Describe(Type<CameraAnimationMode1>& type);

  void ResetUpdateTarget() override;

  Vec3 startPos;
  Ref<SceneObject> endPos;
  Ref<SceneObject> updateTarget;
  // The approach, the orbit and the return.
  float oneStageTime = 0;
  float secondStageTime = 0;
  float threeStageTime = 0;

 private:
  void Update() override;
  void CreatVirtualCamera(const Ref<SceneObject>& rig, float fov) override;
  void ControlSwitch(Ref<VirtualCamera> activated) override;

  std::optional<Quat> s_localUpdateTargetRotate;
};

// Only circles its target.
class CameraAnimationMode2 : public CameraAnimationOrbit {
 public:
  static void Describe(Type<CameraAnimationMode2>& type);

  float stageTime = 0;

 private:
  void CreatVirtualCamera(const Ref<SceneObject>& rig, float fov) override;
};

// Aims its template's virtual camera at an animal.
class CameraAnimationMode3 : public CameraAnimationModeBase {
 public:
  static void Describe(Type<CameraAnimationMode3>& type);

  Ref<SceneObject> lookTarget;
  float stageTime = 0;
  Ref<VirtualCamera> virtualCamera;

 private:
  void Begin() override;
};

}  // namespace Tarsk
