#pragma once

#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "engine/ui/immediate.h"

// Small components of the test scenes, each trying out one facility of the engine. Their buttons
// stand in the corner of the screen, and are described methods too.
namespace devtools {

// Holds a body still in the air until it first touches something, and pushes it on demand.
class ForceTest : public ImmediateView, public ContactListener {
 public:
  static void Describe(Type<ForceTest>& type);

  // Adds (0, 0, force) in world space, in mode `fm`.
  void Force();
  // Puts the object back where it started and switches gravity off. The body keeps its velocity.
  void Reset();

  float force = 10;
  ForceMode fm = ForceMode::Impulse;

 private:
  void Start() override;
  void OnContact(const Contact& contact) override;
  void OnInterface(ImmediateUi& ui) override;

  Ref<RigidBody> mRigid;
  Vec3 ori_pos;
  Quat ori_rotate;
};

// Keeps the target at the offset, in this object's own frame, that it had when this was created.
// Only this object moves; turning it swings the offset with it.
class FollowingTest : public Component {
 public:
  static void Describe(Type<FollowingTest>& type);

  Ref<SceneObject> m_target;

 private:
  void OnCreate() override;
  void LateUpdate() override;

  Vec3 m_localTargetPosition;
};

class QuaternionTest : public ImmediateView {
 public:
  static void Describe(Type<QuaternionTest>& type);

  void Reset();
  void RotateToQ1();
  // Turns by q1 in the object's own frame.
  void RotateByQ1();
  // Logs the dot product of the rotation and q1.
  void QuaternionDot();

 private:
  void OnInterface(ImmediateUi& ui) override;

  Quat q1 = Quat::Euler(90, 0, 0);
  Quat q2 = Quat::Euler(0, 90, 0);
};

// Logs the ease-in-out cubic curve from 0.5 to 2 at a few sample times.
class EaseAimTest : public Component {
 public:
  static void Describe(Type<EaseAimTest>& type);

 private:
  void Start() override;
};

}  // namespace devtools
