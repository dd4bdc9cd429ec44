#include "game/battle/state/battle_stage.h"

#include "game/shooting/equipment/equip_prefab_loader.h"
#include "game/shooting/game_predata.h"

bool BattleStage::activeReused(EquipType type) const {
  const Ref<SceneObject> kept = type == EquipType::Arm         ? goArm
                                : type == EquipType::Bow       ? goBow
                                : type == EquipType::Crosshair ? goCrossHair
                                                               : nullptr;
  if (kept) kept->SetActive(true);
  return kept != nullptr;
}

void BattleStage::UpdateCrosshairPos(const Ref<SceneObject>& crosshair) {
  const auto& [position, rotation, scale] = GamePredata::Instance().CrosshairTrans;
  crosshair->SetLocalPose(position, Quat::Euler(rotation), scale);
}

void BattleStage::ForgetMuzzleEffects() {
  muzzleEffectDic.clear();
  muzzleBulletEffectDic.clear();
}
