/*
 * Breaks props apart by handing their parts to physics. BoomController swaps its shell for pieces
 * once, guarded by mHasExploded, throws them and then plays an effect at the shell's place.
 * ExplodSpreadEffect keeps its own bodies: it stops the animations that hold them, switches on
 * extra colliders and lets gravity take over. In both, death does the work and answers a fixed
 * number of seconds.
 */
#include "game/targets/special/exploding_targets.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/app/util/kiln_anim_utility.h"
#include "game/battle/port/target_bars.h"
#include "game/targets/object/target_object.h"
#include "game/targets/special/debris.h"
#include "game/targets/special/time_bomb.h"

REGISTER_COMPONENT(BoomController);
REGISTER_COMPONENT(ExplodSpreadEffect);

namespace {

constexpr float kExplosionSeconds = 2;
constexpr float kCollapseSeconds = 10;
// The nudge that the first of several bodies gets.
constexpr float kNudgeForce = 10;
constexpr Vec3 kNudgeOrigin{0, 10, 0};
constexpr float kNudgeRadius = 5;

}  // namespace

void BoomController::Describe(Type<BoomController>& type) {
  type.Field("partsOuterRoot", &BoomController::partsOuterRoot)
      .Field("partsInnerRoot", &BoomController::partsInnerRoot)
      .Field("splashSounds", &BoomController::splashSounds)
      .Field("defaultExplosionForce", &BoomController::defaultExplosionForce)
      .Field("effectPrefab", &BoomController::effectPrefab)
      .Field("effectAttach", &BoomController::effectAttach);
}

// Only the burst is guarded against a second call. The effect and the blast tip run again each
// time death is called.
float BoomController::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  Explode(Vec3(0, 0, defaultExplosionForce));
  PlayEffect();
  if (targetObj && targetObj->blastTipCtrl) targetObj->blastTipCtrl->OnExplode();
  return kExplosionSeconds;
}

// A given vector counts twice: as the push shared by all pieces and, by its length, as the force
// along each piece's own direction. With the default of 300, death gives every piece 300 along z
// plus 300 along its drawn direction. Without a vector the shared push is zero. The flag is set
// before the roots are checked, so a call that finds no pieces still uses up the one explosion.
void BoomController::Explode(std::optional<Vec3> forceVector) {
  if (std::exchange(mHasExploded, true)) return;
  if (partsOuterRoot) partsOuterRoot->SetActive(false);
  if (!partsInnerRoot) return;
  partsInnerRoot->SetActive(true);
  Debris::SoundOneOf(splashSounds);
  Debris::Burst(partsInnerRoot->children(), *object(), partsInnerRoot->up(),
                forceVector.value_or(Vec3()),
                forceVector ? forceVector->length() : defaultExplosionForce);
}

void BoomController::PlayEffect() {
  if (!partsOuterRoot || !effectAttach) return;
  if (partsOuterRoot->childCount() > 0) {
    // The attach point has to move before PointToWorld below, which measures from it. The shell
    // may be inactive by now, but its transforms can still be read.
    effectAttach->SetLocalPosition(partsOuterRoot->Child(0)->localPosition());
  }
  Debris::ShowEffectOnce(effectPrefab, effectAttach->PointToWorld(partsOuterRoot->localPosition()),
                         effectAttach);
}

void ExplodSpreadEffect::Describe(Type<ExplodSpreadEffect>& type) {
  type.Field("ExtraCollider", &ExplodSpreadEffect::ExtraCollider)
      .Field("ExtraBody", &ExplodSpreadEffect::ExtraBody)
      .Field("Anims", &ExplodSpreadEffect::Anims);
}

float ExplodSpreadEffect::hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life,
                              Vec2 direction) {
  return death(sr, data);
}

float ExplodSpreadEffect::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  // A blast fells the stack without killing it, and would leave its life bar hanging in the air.
  if (targetObj && targetObj->hpManger) targetObj->hpManger->OnDie();
  FallDownEffect();
  return kCollapseSeconds;
}

void ExplodSpreadEffect::FallDownEffect() {
  // Both lists must be filled. Otherwise the prop stays as it is, though death still answers its
  // ten seconds.
  if (ExtraBody.empty() || ExtraCollider.empty()) return;
  // Animations stop before the bodies are let go, since a running clip would keep setting the
  // transforms that physics is about to move.
  KilnAnimUtility::SafeStop(GetComponent<Animation>());
  for (const Ref<Animation>& animation : Anims) KilnAnimUtility::SafeStop(animation);
  for (const Ref<Collider>& collider : ExtraCollider) collider->SetEnabled(true);
  for (const Ref<RigidBody>& body : ExtraBody) {
    body->kinematic = false;
    body->useGravity = true;
  }
  if (ExtraBody.size() < 2) return;
  RigidBody& first = *ExtraBody.front();
  first.AddExplosionForce(kNudgeForce, first.object()->position() + kNudgeOrigin, kNudgeRadius);
}
