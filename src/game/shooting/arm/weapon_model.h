#pragma once

#include <map>

#include "engine/prelude.h"
#include "game/battle/state/shoot_data.h"

// What every gun in the player's hands has: a muzzle that flashes, a port that ejects shells, and
// points to mount parts on.
class WeaponModel : public Component {
 public:
  static void Describe(Type<WeaponModel>& type);

  // The weapons of a battle share one copy of each effect.
  void LoadMuzzleEffect(int weaponId);
  // Shows the one child of the mounting point that has that name.
  void DisplayGunMagzine(std::string_view prefabName, std::string_view prefabAttach) const;
  // Replaces whatever was mounted there. Answers the new part.
  virtual Ref<SceneObject> AttachToGun(std::string_view prefabName, std::string_view prefabAttach);

 protected:
  // Plays every particle system below the object.
  static void PlayParticles(const Ref<SceneObject>& effect);

  Ref<SceneObject> partsOfGunAttach;
  Ref<SceneObject> gunShellOuter;
  Ref<SceneObject> gunShellObj;
  Ref<SceneObject> muzzleEffectPos;
  Ref<SceneObject> muzzleEffect;
  Ref<SceneObject> muzzleBulletEffect;

 private:
  Ref<SceneObject> muzzleEffectPrefab;
  Ref<SceneObject> muzzleBulletEffectPrefab;
  std::map<std::string, Ref<SceneObject>, std::less<>> mPartsOfGunDict;
};

// A gun of the room battle that has no arm to animate.
class CsWeaponController : public WeaponModel {
 public:
  void PlayMuzzleEffect() const { PlayParticles(muzzleEffect); }
  void Fire(const ShootData& data);
  void MuzzleEffectHide();
};
