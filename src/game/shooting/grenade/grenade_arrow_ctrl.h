#pragma once

#include <optional>

#include "engine/physics/contacts.h"
#include "engine/prelude.h"
#include "game/app/util/geometry.h"
#include "game/battle/state/shoot_data.h"

class ArmController;
class ShotHost;

// The grenade in the player's hand. The arm's clip has it pull the pin and throw; it then flies to
// the marked spot, blows up there or on the first animal in its way, and ends the round.
class GrenadeArrowCtrl : public Component {
 public:
  static void Describe(Type<GrenadeArrowCtrl>& type);

  // Pulls the pin; throws.
  void lashouhuan();
  void rengshoulei();
  void AimCancel() { loop->SetActive(true); }

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ArrowCollisionDestroy(Ref<Collider> col);
  void DestroyArrow();
  void HitTargetsInBlast();
  ShootDataPtr CreateShootData() const;
  ShootResultPtr GetNearestMaxScore(const Ref<TargetObject>& to) const;

  // The blast's capsule.
  float attackRadius = 0.5f;
  float attackHeight = 2;
  // The pin's ring, and the grenade.
  Ref<SceneObject> loop;
  Ref<SceneObject> arrow;
  Ref<ArmController> armCtrl;
  Ref<CapsuleCollider> mCollider;

  // Set while it flies.
  std::optional<Orv::Util::Bezier> mBezier;
  float mStartTime = 0;
  float mSetpTime = 0;
  Ref<ShotHost> mShootView;
  int mRound = 0;
};

// Reports what the flying grenade touches.
class GrenadeArrowCollisionHandler : public Component, public TriggerListener {
  void OnTriggerEnter(const Ref<Collider>& other) override;
};
