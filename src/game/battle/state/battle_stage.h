#pragma once

#include "engine/prelude.h"
#include "game/app/singleton.h"

// The kinds of equipment that the shooter loads.
enum class EquipType { Arm, Bow, Arrow, Crosshair };

// The battle's objects that outlive its scene, kept from one level to the next: the field, the
// arm, the bow, the crosshair and the weapons' muzzle effects. The run owns one stage, made when a
// battle first needs it and dropped when the engine is reset; each battle's writers reset what
// they use of it.
class BattleStage : public Singleton<BattleStage> {
 public:
  enum class CacheStatus { Create, Cached };

  // The stage of this run.
  static BattleStage& Current() { return Instance(); }

  // Shows a kept piece of equipment, and answers whether there is one.
  bool activeReused(EquipType type) const;
  // A battle view that goes takes its weapons' muzzle effects with it.
  void ForgetMuzzleEffects();

  Ref<SceneObject> goField;
  Ref<SceneObject> goArm;
  Ref<SceneObject> goBow;
  Ref<SceneObject> goCrossHair;
  OrderedMap<int, Ref<SceneObject>> muzzleEffectDic;
  OrderedMap<int, Ref<SceneObject>> muzzleBulletEffectDic;
  CacheStatus cacheStatus = CacheStatus::Create;
  bool isSwaping = false;

 private:
  friend class Singleton<BattleStage>;
  BattleStage() = default;
};
