#pragma once

#include "engine/prelude.h"

namespace engine {
class RigidBody;
}

// A spent shell, which tumbles out of the gun and returns to its pool.
class GunShellController : public Component {
 public:
  static constexpr float shelloutForce = 25;

  static void Describe(Type<GunShellController>& type);
  // A disorderly shell flies to the right; any other along the port's forward axis.
  static void SpawnFromWeapon(const Ref<SceneObject>& shellOuter, const Ref<SceneObject>& shellObj,
                              bool isDisorderly = false);

 private:
  void Configure(Vec3 outForce);
  void AddTorque(float value);
  void RemoveShell();
  void ReturnObjToPool();

  Ref<RigidBody> shellRigi;
};

// A laser sight.
class InfraredRayContrl : public Component {
 public:
  static void Describe(Type<InfraredRayContrl>& type);

  // On every gun, the ray starts level with the sight's mount.
  void SetIRLaunchPoint() {
    launchingPoint->SetLocalPosition(launchingPoint->localPosition().WithZ(0));
  }

 private:
  Ref<SceneObject> launchingPoint;
};

// The sounds that the arm's clips call for while the weapon is loaded.
class OnFillAfterEvent : public Component {
 public:
  static void Describe(Type<OnFillAfterEvent>& type);

  void PlayFillSound();
  void PlayGunOpenSound();
  void PlayGunCloseSound();
  void PlayReloadSound();
};
