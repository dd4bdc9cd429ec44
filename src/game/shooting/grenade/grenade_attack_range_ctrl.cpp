/*
 * Keeps the landing marker on the ground while the player aims. ShowEffect has to come first,
 * since it stores the distance that MoveEffect scales and the centre that RestoreEffectPos goes
 * back to. Both of those place the marker relative to this object, and FollowSight then settles it
 * on the terrain.
 */
#include "game/shooting/grenade/grenade_attack_range_ctrl.h"

#include "engine/messaging/event_bus.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"

namespace {

constexpr float kSpotHeight = 0.1f;
constexpr float kDropHeight = 100;
constexpr float kLongestThrow = 250;

}  // namespace

REGISTER_COMPONENT(GrenadeAttackRangeCtrl);

void GrenadeAttackRangeCtrl::Describe(Type<GrenadeAttackRangeCtrl>& type) {
  type.Field("effect", &GrenadeAttackRangeCtrl::effect)
      .Field("mBeyondLength", &GrenadeAttackRangeCtrl::mBeyondLength);
}

void GrenadeAttackRangeCtrl::OnCreate() {
  mPs = object()->ComponentsInChildren<ParticleSystem>(Search::All);
  EventBus::AddPermanent<Vec3, float, float>(kGrenadeMoveEffect,
                                             Bind(&GrenadeAttackRangeCtrl::MoveEffect));
  EventBus::AddPermanent(kGrenadeShowEffect, Bind(&GrenadeAttackRangeCtrl::RestoreEffectPos));
}

void GrenadeAttackRangeCtrl::ShowEffect(bool show, float distance) {
  effect->SetActive(show);
  if (!show) return;
  mDistanceMaxTarget = distance;
  mOriginCenterPos = {0, kSpotHeight, distance / 2 + mBeyondLength};
  RestoreEffectPos();
  for (const Ref<ParticleSystem>& system : mPs) system->Play();
}

void GrenadeAttackRangeCtrl::MoveEffect(Vec3 rot, float min, float max) {
  // With min 0, max 20 and a pitch of 5 the share is 0.75, so a distance of 40 puts the spot at 30
  // plus mBeyondLength.
  const float share = 1 - math::InverseLerp(min, max, rot.x);
  PlaceSpot({0, kSpotHeight, share * mDistanceMaxTarget + mBeyondLength}, rot.y);
}

void GrenadeAttackRangeCtrl::RestoreEffectPos() { PlaceSpot(mOriginCenterPos, 0); }

void GrenadeAttackRangeCtrl::PlaceSpot(Vec3 local, float yaw) {
  // The yaw and the local position are both set before the ray is built, because it starts from
  // the world position they produce.
  object()->SetLocalEuler({0, yaw, 0});
  effect->SetLocalPosition(local);
  // The player stands above the field, so the spot is dropped on to it.
  FollowSight(Ray(effect->position() + Vec3::Up() * kDropHeight, Vec3::Down()));
}

void GrenadeAttackRangeCtrl::FollowSight(const Ray& sight) {
  const auto ground = Physics::Raycast(sight, kLongestThrow, Layers::Mask({"Ground"}));
  // Where the ray finds no ground, the marker keeps the position it had.
  if (!ground) return;
  // Lifted along the slope's normal, then tilted to lie flat on it.
  effect->SetPosition(ground->point + ground->normal * kSpotHeight);
  effect->SetRotation(Quat::FromTo(Vec3::Up(), ground->normal));
}
