/*
 * Moves the virtual cameras of a show, one control per stage. The constructors build the camera
 * and its helpers under the given parent; Start rewinds the stage, and Update then has to be
 * called every frame. Path stages let a cart run along two waypoints, orbit stages shift the
 * follow offset, and return stages also blend rotation and field of view.
 */
#include "game/shooting/cameras/camera_animation_control.h"

#include "engine/render/cameras/smooth_path.h"
#include "engine/render/cameras/virtual_camera.h"

namespace Tarsk {

// The stage time is raised to at least one frame, since the controls divide by it; a stage of 0
// seconds thus lasts a single frame.
CameraAnimationControlBase::CameraAnimationControlBase(const Ref<SceneObject>& parentRoot,
                                                       std::string name,
                                                       const Ref<SceneObject>& lookTarget,
                                                       float stageTime, float fov)
    : s_virtualCamera(
          SceneObject::Create(std::move(name), parentRoot)->AddComponent<VirtualCamera>()),
      s_stageTime(std::max(stageTime, Time::kFrameSeconds)) {
  s_virtualCamera->lookAt = lookTarget;
  s_virtualCamera->fieldOfView = fov;
}

PathCameraAnimationControl::PathCameraAnimationControl(const Ref<SceneObject>& parentRoot,
                                                       const Ref<SceneObject>& lookTarget,
                                                       Point getStartPos, Point getEndPos,
                                                       float stageTime, float fov)
    : CameraAnimationControlBase(parentRoot, "PathVirtualCamera", lookTarget, stageTime, fov),
      s_dollyCart(SceneObject::Create("DollyCart", parentRoot)->AddComponent<DollyCart>()),
      s_smoothPath(SceneObject::Create("SmoothPath", parentRoot)->AddComponent<SmoothPath>()),
      s_getStartPos(std::move(getStartPos)),
      s_getEndPos(std::move(getEndPos)) {
  // Both callbacks are already called here, so they must be able to answer before the stage
  // starts.
  s_smoothPath->waypoints = {s_getStartPos(), s_getEndPos()};
  s_dollyCart->path = s_smoothPath;
  s_dollyCart->SetPosition(0);
  s_virtualCamera->body = CameraBody::Dolly;
  s_virtualCamera->path = s_smoothPath;
  s_virtualCamera->follow = s_dollyCart->object();
}

// The start is read again, as it may have moved since construction, and then stays put for the
// whole stage.
void PathCameraAnimationControl::Start() {
  s_smoothPath->waypoints.front() = s_getStartPos();
  // Two waypoints make one segment, from 0 to 1, so a stage of 2 seconds runs at 0.5 per second.
  s_dollyCart->speed = 1 / s_stageTime;
  s_dollyCart->SetPosition(0);
}

void PathCameraAnimationControl::Update(float deltaTime) {
  // Only the end is tracked; the cart advances by its own speed, which is why deltaTime goes
  // unused.
  s_smoothPath->waypoints.back() = s_getEndPos();
}

AroundCameraAnimationControl::AroundCameraAnimationControl(const Ref<SceneObject>& parentRoot,
                                                           const Ref<SceneObject>& lookTarget,
                                                           Vec3 startPos, Vec3 endPos,
                                                           float stageTime, float fov)
    : CameraAnimationControlBase(parentRoot, "AroundVirtualCamera", lookTarget, stageTime, fov),
      s_startPos(startPos),
      s_endPos(endPos) {
  s_virtualCamera->body = CameraBody::Follow;
  s_virtualCamera->follow = lookTarget;
  s_virtualCamera->followOffset = startPos;
}

// The offset takes the straight line between its ends, not an arc: halfway from (3, 0, 0) to (0,
// 0, 3) it is (1.5, 0, 1.5), about 2.1 from the target instead of 3.
void AroundCameraAnimationControl::Update(float deltaTime) {
  timer += deltaTime;
  s_virtualCamera->followOffset = Lerp(s_startPos, s_endPos, timer / s_stageTime);
}

// No look target is passed on, because Update sets the rotation itself.
ReturnCameraAnimationControl::ReturnCameraAnimationControl(const Ref<SceneObject>& parentRoot,
                                                           Point getStartPos, Point getEndPos,
                                                           float stageTime, float fieldOfView,
                                                           Quat quaternion)
    : PathCameraAnimationControl(parentRoot, nullptr, std::move(getStartPos), std::move(getEndPos),
                                 stageTime, fieldOfView),
      s_fieldOfView(fieldOfView),
      s_quaternion(quaternion) {}

void ReturnCameraAnimationControl::Start() {
  PathCameraAnimationControl::Start();
  s_timer = 0;
  // The blend starts from what the camera has at this moment, so these values are taken anew at
  // each start.
  s_virtualCamera_fieldOfView = s_virtualCamera->fieldOfView;
  s_virtualCamera_quaternion = s_virtualCamera->object()->rotation();
}

void ReturnCameraAnimationControl::Update(float deltaTime) {
  PathCameraAnimationControl::Update(deltaTime);
  s_timer += deltaTime;
  // Clamped, so that the final values hold if the stage runs over. After 0.5 of 2 seconds the
  // share is 0.25, and a field of view going from 60 to 40 stands at 55.
  const float share = math::Clamp01(s_timer / s_stageTime);
  s_virtualCamera->fieldOfView = math::Lerp(s_virtualCamera_fieldOfView, s_fieldOfView, share);
  s_virtualCamera->object()->SetRotation(Lerp(s_virtualCamera_quaternion, s_quaternion, share));
}

}  // namespace Tarsk
