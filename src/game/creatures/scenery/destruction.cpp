/*
 * Breaks scenery into flying chunks, set off by a hit, by a timer or by a direct call to Crushing.
 * All of these end in Crushing, which hides the intact look, starts effect and sound, throws the
 * chunks along the axes that ReferenceModel picks, and schedules the removal of the object.
 * WoodBreakEffectController is separate: it creates a prefab of splinters, scales it, bursts its
 * children and removes it after a fixed time.
 */
#include "game/creatures/scenery/destruction.h"

#include "engine/physics/physics.h"
#include "game/app/kit/kit_utils.h"
#include "game/targets/object/target_object.h"
#include "game/targets/special/debris.h"

namespace {

constexpr int kGenerations = 2;
constexpr float kSplinterSeconds = 2;

}  // namespace

REGISTER_COMPONENT(destruction);
REGISTER_COMPONENT(WoodBreakEffectController);

void destruction::Describe(Type<destruction>& type) {
  type.Field("Chunks", &destruction::Chunks)
      .Field("HidingObjs", &destruction::HidingObjs)
      .Field("FX", &destruction::FX)
      .Field("ExplosionForce", &destruction::ExplosionForce)
      .Field("ChunksRotation", &destruction::ChunksRotation)
      .Field("DestroyAftertime", &destruction::DestroyAftertime)
      .Field("time", &destruction::time)
      .Field("AutoDestroy", &destruction::AutoDestroy)
      .Field("AutoDestTime", &destruction::AutoDestTime)
      .Method("Crushing", &destruction::Crushing);
}

void destruction::Start() {
  if (AutoDestroy) CallAfter(AutoDestTime, Bind(&destruction::Crushing));
  Debris::Detune(*object());
  Debris::SetAllActive(HidingObjs, true);
}

// The life and the direction passed in play no part, so a single hit leads straight to death.
float destruction::hit(const ShootResultPtr& sr, const ShootDataPtr& data, int life,
                       Vec2 direction) {
  return death(sr, data);
}

float destruction::death(const ShootResultPtr& sr, const ShootDataPtr& data) {
  Crushing();
  // The same delay after which Crushing removes the object when DestroyAftertime is set.
  return time;
}

void destruction::Crushing() {
  Debris::SetAllActive(HidingObjs, false);
  if (FX) FX->SetActive(true);
  Debris::Sound(GetComponent<AudioSource>());
  Debris::Vanish(*object());
  const Ref<SceneObject> axes = ReferenceModel();
  for (const Ref<SceneObject>& chunk : Chunks) Throw(chunk, *axes);
  if (DestroyAftertime) CallAfter(time, Bind(&destruction::DestructObject));
}

// A breakable that another target carries bursts the way its carrier faces.
Ref<SceneObject> destruction::ReferenceModel() const {
  Ref<TargetObject> target = targetObj;
  // Climbs two carriers at most and stops early where there is no further one. If A is carried by
  // B, B by C and C by D, the result for A is C.
  for (int step = 0; step < kGenerations && target && target->FatherObj; ++step) {
    target = target->FatherObj;
  }
  // Scenery without a target, or whose target has no model, bursts along its own axes.
  return target && target->m_trans ? target->m_trans : object();
}

void destruction::Throw(const Ref<SceneObject>& chunk, const SceneObject& axes) const {
  // A chunk without a rigid body is still shown and gets its collider, but isn't thrown.
  chunk->SetActive(true);
  if (const Ref<Collider> collider = chunk->GetComponent<Collider>()) collider->SetEnabled(true);
  const Ref<RigidBody> body = chunk->GetComponent<RigidBody>();
  if (!body) return;
  body->useGravity = true;
  // A kinematic body ignores forces, so this has to come before AddForce.
  body->kinematic = false;
  body->AddForce(Debris::kLow.Draw(axes) * ExplosionForce);
  // The chunk is twisted about two axes of the reference model, with ChunksRotation as the
  // strength for both.
  Debris::Twist(*body, axes.forward(), ChunksRotation);
  Debris::Twist(*body, axes.right(), ChunksRotation);
}

void WoodBreakEffectController::WoodBreakEffect(float defaultForce, Vec3 pos, float woodScale) {
  const Ref<SceneObject> effect =
      tarsk::Utils::CreateGameObjectWithName("Prefabs/Effect/WoodBreakEffect", {}, pos);
  if (!effect) return;
  effect->SetLocalScale(woodScale);
  // The prefab must carry this component at its root, as the pointer is used without a check.
  effect->GetComponent<WoodBreakEffectController>()->Explode(defaultForce);
}

void WoodBreakEffectController::Explode(float force) {
  // The splinters are the direct children of the prefab, and the one force value serves both as
  // the forward part of the vector and as the strength.
  Debris::Burst(object()->children(), *object(), object()->up(), {0, 0, force}, force);
  Destroy(object(), kSplinterSeconds);
}
