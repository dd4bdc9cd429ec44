#pragma once

#include "engine/prelude.h"

enum class EquipType;

// The battle's objects that outlive its scene, kept from one level to the next: the field, the
// arm, the bow, the crosshair and the weapons' muzzle effects.
class BattleStage {
 public:
  enum class CacheStatus { Create, Cached };

  // Shows a kept piece of equipment, and answers whether there is one.
  static bool activeReused(EquipType type);
  static void UpdateCrosshairPos(const Ref<SceneObject>& crosshair);

  static inline Ref<SceneObject> goField;
  static inline Ref<SceneObject> goArm;
  static inline Ref<SceneObject> goBow;
  static inline Ref<SceneObject> goCrossHair;
  static inline OrderedMap<int, Ref<SceneObject>> muzzleEffectDic;
  static inline OrderedMap<int, Ref<SceneObject>> muzzleBulletEffectDic;
  static inline CacheStatus cacheStatus = CacheStatus::Create;
  static inline bool isSwaping = false;
};
