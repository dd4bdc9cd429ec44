/*
 * Throws spent shells out of a gun and plays the sounds of loading it. A shell is taken from the
 * pool, cleared of what its last flight left behind, launched, and handed back after a fixed time.
 * The loading sounds are separate: they are registered by name and share no state with the shells.
 */
#include "game/shooting/arm/gun_parts.h"

#include "engine/physics/rigid_body.h"
#include "game/app/app.h"
#include "game/app/kit/object_pools.h"
#include "game/app/sound/sound_controller.h"
#include "game/app/sound/sound_manager.h"

namespace {

namespace constants = Tarsk::GlobalConstans;

// Scales the forces to impulses: with shelloutForce at 25 and a share of 0.75 to 1.25, the push
// comes to about 0.42 to 0.69.
constexpr float kForceToImpulse = 1.0f / 45;
constexpr Vec2 kForceShare{0.75f, 1.25f};
constexpr Vec2 kForwardForce{-5, 35};
constexpr Vec2 kMaxSpin{26, 38};
constexpr Vec2 kTorque{-0.25f, 0.4f};
constexpr Vec3 kToss{0, 2.5f, 0};
constexpr float kShellSeconds = 0.5f;
constexpr float kCasingDelay = 0.2f;
constexpr char kCasingSound[] = "casing_45mm";

float Between(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

REGISTER_COMPONENT(GunShellController);
REGISTER_COMPONENT(InfraredRayContrl);
REGISTER_COMPONENT(OnFillAfterEvent);

void GunShellController::Describe(Type<GunShellController>& type) {
  type.Field("shellRigi", &GunShellController::shellRigi);
}

void GunShellController::SpawnFromWeapon(const Ref<SceneObject>& shellOuter,
                                         const Ref<SceneObject>& shellObj, bool isDisorderly) {
  if (!shellObj || !shellOuter) return;
  const Ref<SceneObject> shell =
      pellam::ObjectPools::GetObject(shellObj, shellOuter->position(), Random::Rotation());
  const float push = shelloutForce * Between(kForceShare);
  // The disorderly force is built from fixed axes, whichever way the port faces; its third
  // component may even be slightly negative, from -5 to 35 before scaling.
  const Vec3 force =
      isDisorderly ? Vec3(push, 0, Between(kForwardForce)) : shellOuter->forward() * push;
  shell->GetComponent<GunShellController>()->Configure(force * kForceToImpulse);
}

void GunShellController::Configure(Vec3 outForce) {
  if (!shellRigi) return;
  shellRigi->object()->SetLocalPosition({});
  shellRigi->object()->SetLocalRotation({});
  shellRigi->useGravity = true;
  shellRigi->kinematic = false;
  shellRigi->ReleaseConstraints();
  shellRigi->maxAngularSpeed = Between(kMaxSpin);
  // Both velocities are overwritten, not added to, so a reused shell starts afresh. This has to
  // precede the impulse and the torque, whose effect it would otherwise wipe out.
  shellRigi->SetAngularVelocity(kToss);
  shellRigi->SetVelocity(kToss);
  shellRigi->AddForce(outForce, ForceMode::Impulse);
  AddTorque(Between(kTorque));
  RemoveShell();
}

void GunShellController::AddTorque(float value) {
  // The Euler angles of a random rotation give axis and strength at once. The coin toss mirrors
  // the uneven range of kTorque, so neither direction is favoured.
  const Vec3 torque = Random::Rotation().euler() * (Random::Chance(0.5f) ? value : -value);
  shellRigi->AddTorque(shellRigi->object()->DirectionToWorld(torque));
}

void GunShellController::RemoveShell() {
  CallAfter(kShellSeconds, Bind(&GunShellController::ReturnObjToPool));
  // A casing sound that is still playing when the shell leaves is not doubled.
  if (!SoundController::IsSoundOn() || Orv::Sound::SoundManager::Instance().IsPlaying(kCasingSound))
    return;
  // The callback captures nothing of the shell, so it does not depend on what becomes of it.
  pellam::Game::DelayedCall([] { PlaySound(kCasingSound); }, kCasingDelay);
}

void GunShellController::ReturnObjToPool() { pellam::ObjectPools::Destroy(object()); }

void InfraredRayContrl::Describe(Type<InfraredRayContrl>& type) {
  type.Field("launchingPoint", &InfraredRayContrl::launchingPoint);
}

void OnFillAfterEvent::Describe(Type<OnFillAfterEvent>& type) {
  type.Method("PlayFillSound", &OnFillAfterEvent::PlayFillSound)
      .Method("PlayGunOpenSound", &OnFillAfterEvent::PlayGunOpenSound)
      .Method("PlayGunCloseSound", &OnFillAfterEvent::PlayGunCloseSound)
      .Method("PlayReloadSound", &OnFillAfterEvent::PlayReloadSound);
}

void OnFillAfterEvent::PlayFillSound() { PlaySound(constants::wep_insert_bul); }

void OnFillAfterEvent::PlayGunOpenSound() { PlaySound(constants::gun_S686_open); }

void OnFillAfterEvent::PlayGunCloseSound() { PlaySound(constants::gun_S686_close); }

void OnFillAfterEvent::PlayReloadSound() { PlaySound(constants::clip_sidefront); }
