/*
 * Measures the ground's height with a downward ray, then holds an unturned shadow at that height
 * while it follows a moving object sideways. LateUpdate stays idle until Initialize has found
 * ground and made the shadow.
 */
#include "game/targets/shadows/ground_shadows.h"

#include "engine/anim/animation.h"
#include "engine/physics/physics.h"
#include "game/app/app.h"

REGISTER_COMPONENT(TargetShadow);
REGISTER_COMPONENT(ShadowPlane);

namespace {

// The ray starts behind the object, so that it does not find the object itself.
constexpr Vec3 kRayStart{0, 100, 4};
constexpr float kRayLength = 10000;
constexpr float kLift = 0.02f;

}  // namespace

void ShadowPlane::Describe(Type<ShadowPlane>& type) {
  type.Method("Initialize", &ShadowPlane::Initialize);
}

void ShadowPlane::Initialize() {
  const auto ground =
      Physics::Raycast({object()->position() + kRayStart, Vec3::Down()}, kRayLength);
  if (!ground) return;
  if (!m_obShadow) m_obShadow = CreateObject("UnPack/ShadowPlane");
  if (!m_obShadow) return;

  const auto mover = object()->ComponentInChildren<Animation>();
  m_obTransform = mover ? mover->object() : object();
  groundHeight = ground->point.y;
  m_obShadow->SetParent(m_obTransform);
  m_obShadow->SetName("ShadowPlane");
  LateUpdate();
}

void ShadowPlane::LateUpdate() {
  if (!m_obShadow) return;
  // The parent may hop or tilt, so height and rotation are set anew on each late update. Ground at
  // 1.5 puts the shadow at 1.52.
  m_obShadow->SetPosition(m_obTransform->position().WithY(groundHeight + kLift));
  m_obShadow->SetRotation(Quat::Identity());
}
