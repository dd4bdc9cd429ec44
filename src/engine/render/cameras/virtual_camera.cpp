/*
 * Decides which virtual camera is looked through and works out its pose. Enabled cameras,
 * sequences among them, stand in one list in the order they were enabled, and Foremost picks from
 * it. A sequence stands for its children: LateUpdate moves it through its entries by time, live
 * names the current one, and UpdatePose gives that one's pose or a blend with the one before.
 */
#include "engine/render/cameras/virtual_camera.h"

#include "engine/core/time.h"

namespace engine {
namespace {

// A sum of frame times may fall a hair short of the hold it should reach.
constexpr double kSummingSlack = 1e-4;

std::vector<Ref<VirtualCamera>>& EnabledVirtualCameras() {
  static std::vector<Ref<VirtualCamera>> cameras;
  return cameras;
}

}  // namespace

REGISTER_COMPONENT(VirtualCamera);
REGISTER_COMPONENT(CameraSequence);

CameraPose CameraPose::Blend(const CameraPose& from, const CameraPose& to, float progress) {
  const float t = math::SmoothStep(0, 1, progress);
  return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
          math::Lerp(from.fieldOfView, to.fieldOfView, t)};
}

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
  type.Field("priority", &VirtualCamera::priority)
      .Field("fieldOfView", &VirtualCamera::fieldOfView)
      .Field("body", &VirtualCamera::body)
      .Field("follow", &VirtualCamera::follow)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("path", &VirtualCamera::path)
      .Field("pathPosition", &VirtualCamera::pathPosition)
      .Field("lookAt", &VirtualCamera::lookAt);
}

Ref<VirtualCamera> VirtualCamera::Foremost() {
  Ref<VirtualCamera> best;
  for (const Ref<VirtualCamera>& camera : EnabledVirtualCameras()) {
    // The search starts at the parent, so that a sequence is not passed over on its own account.
    const Ref<SceneObject>& parent = camera->object()->parent();
    if (parent && parent->ComponentInParents<CameraSequence>()) continue;
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

void VirtualCamera::OnEnable() { EnabledVirtualCameras().emplace_back(this); }

void VirtualCamera::OnDisable() { std::erase(EnabledVirtualCameras(), Ref<VirtualCamera>(this)); }

// Places the object before turning it, since the aim depends on where it stands. A body whose
// target is missing leaves the position as it is.
CameraPose VirtualCamera::UpdatePose() {
  if (body == CameraBody::Follow && follow) {
    object()->SetPosition(follow->position() + followOffset);
  } else if (body == CameraBody::Dolly && path) {
    if (follow) pathPosition = path->ClosestShare(follow->position());
    object()->SetPosition(path->PointAt(pathPosition));
  }
  if (lookAt) object()->LookAt(lookAt->position());
  return {object()->position(), object()->rotation(), fieldOfView};
}

void CameraSequence::Instruction::Describe(Type<Instruction>& type) {
  type.Field("camera", &Instruction::camera)
      .Field("hold", &Instruction::hold)
      .Field("blend", &Instruction::blend);
}

void CameraSequence::Describe(Type<CameraSequence>& type) {
  type.Extends<VirtualCamera>().Field("instructions", &CameraSequence::instructions);
}

void CameraSequence::OnEnable() {
  // Without this the sequence would not be listed, and Foremost could not find it.
  VirtualCamera::OnEnable();
  current_ = 0;
  elapsed_ = 0;
}

void CameraSequence::LateUpdate() {
  // The frame counts towards the entry it ends in, so a hold ends on time; an entry that a long
  // frame passes whole is never live.
  elapsed_ += Time::delta();
  while (current_ + 1 < instructions.size()) {
    const float length = instructions[current_].blend + instructions[current_].hold;
    if (elapsed_ < length - kSummingSlack) break;
    // What is left over counts towards the next entry: with a length of 2 and 2.25 elapsed, the
    // next one starts at 0.25.
    elapsed_ -= length;
    ++current_;
  }
}

Ref<VirtualCamera> CameraSequence::live() {
  const bool listed = current_ < instructions.size() && instructions[current_].camera;
  return listed ? instructions[current_].camera : Ref<VirtualCamera>(this);
}

CameraPose CameraSequence::UpdatePose() {
  if (live().get() == this) return VirtualCamera::UpdatePose();
  const Instruction& now = instructions[current_];
  const CameraPose pose = now.camera->UpdatePose();
  // The first entry has nothing to ease from, so its blend only adds to its time: with others to
  // follow, blend 1 and hold 2 show its camera for 3 seconds.
  if (current_ == 0 || elapsed_ >= now.blend || !instructions[current_ - 1].camera) return pose;
  // The camera being left is updated as well, so it goes on following its target while the picture
  // eases away.
  return CameraPose::Blend(instructions[current_ - 1].camera->UpdatePose(), pose,
                           static_cast<float>(elapsed_ / now.blend));
}

}  // namespace engine
