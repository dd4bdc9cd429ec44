/*
 * Four independent components that exercise forces, following, rotations and easing. ForceTest and
 * QuaternionTest act on button presses, and the same operations are registered as methods, so they
 * can be called without the buttons. FollowingTest corrects its position every frame from an
 * offset taken once, and EaseAimTest only logs when it starts.
 */
#include "game/devtools/physics_tests.h"

#include <array>

#include "engine/tween/easing.h"

namespace devtools {

REGISTER_COMPONENT(ForceTest);
REGISTER_COMPONENT(FollowingTest);
REGISTER_COMPONENT(QuaternionTest);
REGISTER_COMPONENT(EaseAimTest);

void ForceTest::Describe(Type<ForceTest>& type) {
  type.Extends<ImmediateView>()
      .Field("force", &ForceTest::force)
      .Field("fm", &ForceTest::fm)
      .Method("Force", &ForceTest::Force)
      .Method("Reset", &ForceTest::Reset);
}

// The pose is saved before anything can push the body, since Reset returns to it. An object
// without a body still gets its pose back, but Force then does nothing.
void ForceTest::Start() {
  ori_pos = object()->position();
  ori_rotate = object()->rotation();
  mRigid = object()->GetComponent<RigidBody>();
  if (mRigid) mRigid->useGravity = false;
}

void ForceTest::OnContact(const Contact& /*contact*/) {
  if (mRigid) mRigid->useGravity = true;
}

void ForceTest::OnInterface(ImmediateUi& ui) {
  if (ui.Button({0, 0, 200, 200}, "Force")) Force();
  if (ui.Button({0, 200, 200, 200}, "Reset")) Reset();
}

void ForceTest::Force() {
  if (mRigid) mRigid->AddForce({0, 0, force}, fm);
}

void ForceTest::Reset() {
  object()->SetPosition(ori_pos);
  object()->SetRotation(ori_rotate);
  if (mRigid) mRigid->useGravity = false;
}

void FollowingTest::Describe(Type<FollowingTest>& type) {
  type.Field("m_target", &FollowingTest::m_target);
}

// The offset is measured only here, so m_target has to be set before creation.
void FollowingTest::OnCreate() {
  if (m_target) m_localTargetPosition = object()->PointToLocal(m_target->position());
}

void FollowingTest::LateUpdate() {
  if (!m_target) return;
  // The step is the gap between where the target is and where the stored offset now points.
  // Unrotated and unscaled at the origin, with offset (0, 0, 5) and the target gone to (1, 0, 5),
  // this moves by (1, 0, 0).
  object()->Move(m_target->position() - object()->PointToWorld(m_localTargetPosition));
}

void QuaternionTest::Describe(Type<QuaternionTest>& type) {
  type.Extends<ImmediateView>()
      .Method("Reset", &QuaternionTest::Reset)
      .Method("RotateToQ1", &QuaternionTest::RotateToQ1)
      .Method("RotateByQ1", &QuaternionTest::RotateByQ1)
      .Method("QuaternionDot", &QuaternionTest::QuaternionDot);
}

void QuaternionTest::OnInterface(ImmediateUi& ui) {
  constexpr float kSide = 100;
  if (ui.Button({0, 0, kSide, kSide}, "Reset")) Reset();
  if (ui.Button({kSide, 0, kSide, kSide}, "Rotate to q1")) RotateToQ1();
  if (ui.Button({2 * kSide, 0, kSide, kSide}, "Rotate by q1")) RotateByQ1();
  if (ui.Button({3 * kSide, 0, kSide, kSide}, "Quaternion Dot")) QuaternionDot();
}

void QuaternionTest::Reset() { object()->SetRotation(Quat::Euler(0, 0, 0)); }

void QuaternionTest::RotateToQ1() { object()->SetRotation(q1); }

// q1 stands on the right, which applies it in the object's own frame; on the left it would turn
// about the world axes.
void QuaternionTest::RotateByQ1() { object()->SetRotation(object()->rotation() * q1); }

void QuaternionTest::QuaternionDot() { Log::Info("dot = {0}", Dot(object()->rotation(), q1)); }

void EaseAimTest::Describe(Type<EaseAimTest>& /*type*/) {}

void EaseAimTest::Start() {
  for (const float sample : std::array{0.1f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    // At 0.25 the cubic gives 4 * 0.25^3 = 0.0625, so the value is 0.5 + 1.5 * 0.0625 = 0.59375.
    Log::Info("distance ={0}={1}", sample, Eased(Easing::InOutCubic, 0.5f, 2, sample));
  }
}

}  // namespace devtools
