/*
 * Shows equipment kept from an earlier level and empties the muzzle effect maps.
 */
#include "game/battle/state/battle_stage.h"

bool BattleStage::activeReused(EquipType type) const {
  // No arrow is kept, so asking for one answers false.
  const Ref<SceneObject> kept = type == EquipType::Arm         ? goArm
                                : type == EquipType::Bow       ? goBow
                                : type == EquipType::Crosshair ? goCrossHair
                                                               : nullptr;
  if (kept) kept->SetActive(true);
  return kept != nullptr;
}

void BattleStage::ForgetMuzzleEffects() {
  muzzleEffectDic.clear();
  muzzleBulletEffectDic.clear();
}
