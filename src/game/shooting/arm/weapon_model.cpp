/*
 * Mounts parts on a gun and shows its muzzle effects when it fires. LoadMuzzleEffect has to run
 * before a shot can flash, since Fire passes over effects that are empty. The effect objects live
 * in two dictionaries of the current BattleStage, so several weapons may move and hide the very
 * same object.
 */
#include "game/shooting/arm/weapon_model.h"

#include "engine/render/effects/particle_system.h"
#include "game/app/util/kiln_utils.h"
#include "game/battle/state/battle_stage.h"
#include "game/shooting/arm/gun_parts.h"

namespace {

// Looks under the weapon's own id first, then for a copy that another weapon made, and
// instantiates only when both fail. The result is filed under this id too, so the next call finds
// it at once.
Ref<SceneObject> SharedEffect(OrderedMap<int, Ref<SceneObject>>& effects, int weaponId,
                              const Ref<SceneObject>& prefab) {
  if (!prefab) return nullptr;
  if (const Ref<SceneObject> own = effects.ValueOr(weaponId)) return own;
  // Copies are recognised by name: a prefab "Flash" matches an object named "Flash(Clone)".
  // Renaming a copy would therefore end the sharing.
  for (const Ref<SceneObject>& other : effects.values()) {
    if (other && other->name() == prefab->name() + "(Clone)") return effects[weaponId] = other;
  }
  const Ref<SceneObject> made = Instantiate(prefab);
  // Stays hidden until a shot activates it.
  made->SetActive(false);
  return effects[weaponId] = made;
}

}  // namespace

REGISTER_COMPONENT(CsWeaponController);

void WeaponModel::Describe(Type<WeaponModel>& type) {
  type.Field("partsOfGunAttach", &WeaponModel::partsOfGunAttach)
      .Field("gunShellOuter", &WeaponModel::gunShellOuter)
      .Field("gunShellObj", &WeaponModel::gunShellObj)
      .Field("muzzleEffectPos", &WeaponModel::muzzleEffectPos)
      .Field("muzzleEffectPrefab", &WeaponModel::muzzleEffectPrefab)
      .Field("muzzleBulletEffectPrefab", &WeaponModel::muzzleBulletEffectPrefab);
}

void WeaponModel::LoadMuzzleEffect(int weaponId) {
  muzzleEffect = SharedEffect(BattleStage::Current().muzzleEffectDic, weaponId, muzzleEffectPrefab);
  muzzleBulletEffect = SharedEffect(BattleStage::Current().muzzleBulletEffectDic, weaponId,
                                    muzzleBulletEffectPrefab);
}

void WeaponModel::PlayParticles(const Ref<SceneObject>& effect) {
  if (!effect) return;
  for (const Ref<ParticleSystem>& system : effect->ComponentsInChildren<ParticleSystem>())
    system->Play();
}

Ref<SceneObject> WeaponModel::AttachToGun(std::string_view prefabName,
                                          std::string_view prefabAttach) {
  if (prefabName.empty() || prefabAttach.empty()) return nullptr;
  // A reference into the map, so the assignments below update the slot itself. The old part goes
  // before the new one is looked up: a missing prefab or mounting point leaves the slot empty,
  // while an empty name leaves everything as it was.
  Ref<SceneObject>& mounted = mPartsOfGunDict[std::string(prefabAttach)];
  Destroy(std::exchange(mounted, nullptr));
  const Ref<SceneObject> prefab = Resources::Template(Format("Prefabs/PartsOfGun/{0}", prefabName));
  if (!prefab) {
    Log::Error("PartsOfGun prefab is null !!!");
    return nullptr;
  }
  const Ref<SceneObject> point = KilnUtils::FindChild(partsOfGunAttach, prefabAttach);
  if (!point) return nullptr;
  mounted = Instantiate(prefab, point);
  mounted->ResetLocalPose();
  mounted->SetLayerRecursively(point->layer());
  return mounted;
}

void WeaponModel::DisplayGunMagzine(std::string_view prefabName,
                                    std::string_view prefabAttach) const {
  const Ref<SceneObject> point = KilnUtils::FindChild(partsOfGunAttach, prefabAttach);
  if (prefabName.empty() || !point) return;
  // If no child has the name, all of them are hidden.
  for (const Ref<SceneObject>& magazine : point->children())
    magazine->SetActive(magazine->name() == prefabName);
}

void CsWeaponController::Fire(const ShootData& data) {
  for (const Ref<SceneObject>& effect : {muzzleEffect, muzzleBulletEffect}) {
    if (!effect) continue;
    effect->SetPosition(muzzleEffectPos->position());
    effect->SetActive(true);
  }
  // Turned only after it was moved, because the direction depends on where it stands.
  if (muzzleEffect) muzzleEffect->LookAt(data.fireDirectDestPos);
  PlayMuzzleEffect();
  GunShellController::SpawnFromWeapon(gunShellOuter, gunShellObj);
}

void CsWeaponController::MuzzleEffectHide() {
  if (muzzleEffect) muzzleEffect->SetActive(false);
  if (muzzleBulletEffect) muzzleBulletEffect->SetActive(false);
}
