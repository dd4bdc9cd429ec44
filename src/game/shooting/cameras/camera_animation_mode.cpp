/*
 * Runs the camera shows, from a template that brings its own cameras to orbits built in code. The
 * first Update after each enabling calls Begin, which makes sure that the camera has a
 * CameraDirector. In the orbit shows, the director reports which virtual camera went live,
 * ControlSwitch starts the matching control, and Update drives it from then on. Disabling an orbit
 * show removes its rig and controls, so that it can begin again.
 */
#include "game/shooting/cameras/camera_animation_mode.h"

#include "engine/render/camera.h"
#include "engine/render/cameras/camera_director.h"
#include "engine/render/cameras/virtual_camera.h"
#include "game/app/kit/ui_base_controller.h"

REGISTER_COMPONENT(Tarsk::CameraAnimationMode0);
REGISTER_COMPONENT(Tarsk::CameraAnimationMode1);
REGISTER_COMPONENT(Tarsk::CameraAnimationMode2);
REGISTER_COMPONENT(Tarsk::CameraAnimationMode3);

namespace Tarsk {

namespace {

constexpr float kReturnBlendSeconds = 0.2f;

}  // namespace

Ref<Camera> CameraAnimationModeBase::camera() const {
  return showCamera ? showCamera : Camera::main();
}

// A director that is already on the camera is reused, so shows that run one after another share
// it.
Ref<CameraDirector> CameraAnimationModeBase::EnsureDirector() const {
  return camera()->object()->GetOrAddComponent<CameraDirector>();
}

void CameraAnimationModeBase::Update() {
  // The flag is set before Begin runs, so Begin gets one call per enabling, even if it returns
  // early for want of a target.
  if (!std::exchange(begun, true)) Begin();
}

void CameraAnimationMode0::Describe(Type<CameraAnimationMode0>& type) {
  type.Field("stageTime", &CameraAnimationMode0::stageTime);
}

void CameraAnimationOrbit::Describe(Type<CameraAnimationOrbit>& type) {
  type.Field("lookTarget", &CameraAnimationOrbit::lookTarget)
      .Field("distance", &CameraAnimationOrbit::distance)
      .Field("startOffset", &CameraAnimationOrbit::startOffset)
      .Field("endOffset", &CameraAnimationOrbit::endOffset);
}

void CameraAnimationOrbit::Begin() {
  if (!lookTarget) return;
  s_director = EnsureDirector();
  // Listens before any virtual camera exists, so that the activation of the first one is not
  // missed.
  s_director->activated.Add(Bind(&CameraAnimationOrbit::ControlSwitch));
  // An offset from the target, not a point in the world. With the camera at (0, 0, -10), the
  // target at the origin and a distance of 4 it is (0, 0, -4); a startOffset of (1, 2, 0) makes
  // the orbit start at (1, 2, -4).
  const Vec3 towardsCamera =
      (camera()->object()->position() - lookTarget->position()).normalized() * distance;
  aroundStartPos = towardsCamera + startOffset;
  aroundEndPos = towardsCamera + endOffset;
  // It stands at the origin, so that its paths are in the world's space.
  s_rig = SceneObject::Create("CameraAnimation");
  CreatVirtualCamera(s_rig, camera()->fieldOfView);
  s_rig->SetParent(object());
}

void CameraAnimationOrbit::Update() {
  CameraAnimationModeBase::Update();
  // Nothing moves until the director has reported a camera, nor once the target is gone.
  if (s_currentControl && lookTarget) s_currentControl->Update(Time::delta());
}

void CameraAnimationOrbit::OnDisable() {
  // The director sits on the camera, not in the rig, so it may outlive this show and must not keep
  // the callback.
  if (s_director) s_director->activated.RemoveAllOf(this);
  Destroy(s_rig);
  // The controls refer to objects below the rig, so they are dropped along with it.
  s_currentControl = nullptr;
  s_controllGroup.clear();
}

// A camera from outside the group changes nothing: the current control stays in charge.
void CameraAnimationOrbit::ControlSwitch(Ref<VirtualCamera> activated) {
  for (const auto& control : s_controllGroup) {
    if (control->virtualCamera() != activated) continue;
    s_currentControl = control;
    control->Start();
  }
}

// endPos and updateTarget are not registered here, so they have to be set from code.
void CameraAnimationMode1::Describe(Type<CameraAnimationMode1>& type) {
  type.Extends<CameraAnimationOrbit>()
      .Field("startPos", &CameraAnimationMode1::startPos)
      .Field("oneStageTime", &CameraAnimationMode1::oneStageTime)
      .Field("secondStageTime", &CameraAnimationMode1::secondStageTime)
      .Field("threeStageTime", &CameraAnimationMode1::threeStageTime);
}

void CameraAnimationMode1::CreatVirtualCamera(const Ref<SceneObject>& rig, float fov) {
  rig->SetName("CameraAnimation_Mode1");
  // Kept before the show turns the target, for ResetUpdateTarget to restore.
  if (updateTarget) s_localUpdateTargetRotate = updateTarget->rotation();
  // Makes a callback that adds the offset to the target's position at each call, so a path keeps
  // up with an animal that walks.
  const auto beside = [this](Vec3 offset) {
    return BindWeak(
        [this, offset] { return lookTarget ? lookTarget->position() + offset : offset; });
  };
  const Ref<CameraSequence> list = rig->AddComponent<CameraSequence>();
  // The stages join up: the approach ends where the orbit starts, and the return starts where the
  // orbit ends. ControlSwitch relies on the return being last.
  s_controllGroup = {
      std::make_shared<PathCameraAnimationControl>(rig, lookTarget,
                                                   BindWeak([this] { return startPos; }),
                                                   beside(aroundStartPos), oneStageTime, fov),
      std::make_shared<AroundCameraAnimationControl>(rig, lookTarget, aroundStartPos, aroundEndPos,
                                                     secondStageTime, fov),
      std::make_shared<PathCameraAnimationControl>(
          rig, lookTarget, beside(aroundEndPos),
          BindWeak([this] { return endPos ? endPos->position() : Vec3(); }), threeStageTime, fov)};
  // The holds match the stage times, so each camera hands over as its movement ends. The return is
  // the last entry and needs no hold.
  list->instructions = {
      {.camera = s_controllGroup[0]->virtualCamera(), .hold = oneStageTime},
      {.camera = s_controllGroup[1]->virtualCamera(), .hold = secondStageTime},
      {.camera = s_controllGroup[2]->virtualCamera(), .blend = kReturnBlendSeconds}};
}

void CameraAnimationMode1::Update() {
  CameraAnimationOrbit::Update();
  // Copied after the control has moved, so the target turns with the stage that is live.
  if (s_currentControl && updateTarget)
    updateTarget->SetRotation(s_currentControl->virtualCamera()->object()->rotation());
}

void CameraAnimationMode1::ControlSwitch(Ref<VirtualCamera> activated) {
  CameraAnimationOrbit::ControlSwitch(activated);
  const Ref<UIBaseController> panels = UIBaseController::Instance();
  // The information panel closes as the flight back begins, not when the show ends.
  if (panels && activated == s_controllGroup.back()->virtualCamera())
    panels->CloseController(GlobalConstans::UITag::AnimalInformationUI);
}

void CameraAnimationMode1::ResetUpdateTarget() {
  // The rotation is empty until the stages have been built, and then there is nothing to undo.
  if (updateTarget && s_localUpdateTargetRotate)
    updateTarget->SetRotation(*s_localUpdateTargetRotate);
}

void CameraAnimationMode2::Describe(Type<CameraAnimationMode2>& type) {
  type.Extends<CameraAnimationOrbit>().Field("stageTime", &CameraAnimationMode2::stageTime);
}

// One camera needs no CameraSequence; its control starts when the director reports it.
void CameraAnimationMode2::CreatVirtualCamera(const Ref<SceneObject>& rig, float fov) {
  rig->SetName("CameraAnimation_Mode2");
  s_controllGroup = {std::make_shared<AroundCameraAnimationControl>(rig, lookTarget, aroundStartPos,
                                                                    aroundEndPos, stageTime, fov)};
}

void CameraAnimationMode3::Describe(Type<CameraAnimationMode3>& type) {
  type.Field("stageTime", &CameraAnimationMode3::stageTime)
      .Field("virtualCamera", &CameraAnimationMode3::virtualCamera);
}

void CameraAnimationMode3::Begin() {
  // Comes before the check, so the director is there even when there is nothing to aim.
  EnsureDirector();
  if (!virtualCamera || !lookTarget) return;
  virtualCamera->lookAt = lookTarget;
  // Takes over the field of view of the real camera, so the zoom does not jump.
  virtualCamera->fieldOfView = camera()->fieldOfView;
}

}  // namespace Tarsk
