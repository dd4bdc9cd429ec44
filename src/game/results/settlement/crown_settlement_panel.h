/*
 * Declares the crown ending, which adds its own entry, tokens and timed sequence to the payment
 * and bonus steps inherited from LevelSettlement.
 */
#pragma once

#include "engine/anim/animation.h"
#include "game/data/tables/data_manager.h"
#include "game/results/settlement/level_settlement.h"

// The end of a level won with a crown ("UnPack/SettlePanelOfCrown").
class CrownSettlementPanel : public LevelSettlement {
 public:
  static void Describe(Type<CrownSettlementPanel>& type);

  void OnCrownEnter(Orv::Data::PlayerShootParam param,
                    Row<pellam::ChallengeDataDefine> challengeCfg, Action<> callBack);

 private:
  void Start() override;
  // Tells the base class which text to count up when a bonus multiplies the coins.
  Ref<Text> coinCounter() const override { return coins; }

  void ShowCrownTokens(const Row<pellam::LevelDefine>& level);
  Task Celebrate();
  void Burst(Vec3 position, Vec3 angles);

  // Events of the crown clip.
  void PlayFX();
  void OnSettle();

  Ref<Animation> mAni;
  // ShowCrownTokens turns either the heart pair or the energy pair on, and the other off.
  Ref<SceneObject> go_heart;
  Ref<SceneObject> go_heart_Bg;
  Ref<SceneObject> go_energy;
  Ref<SceneObject> go_energy_Bg;
  Ref<Text> textScore;
  Ref<Text> score;
  Ref<Text> coins;
};
