#pragma once

#include "engine/prelude.h"
#include "game/data/local/battle_parameters.h"
#include "game/lobby/entry/level_entry.h"

class OpenGoldBoxCtrl;

// The lobby's screen after a room battle: a box of the gold that the battle found, and back to
// the map once it is taken.
class SettlePanelOfGolds : public Component {
 public:
  static constexpr int kGoldsPerKill = 10;
  static constexpr int kGoldsPerHeadShot = 20;

  static void Describe(Type<SettlePanelOfGolds>& type);
  static int GoldsOf(const Orv::Data::PlayerShootParam& result);

  // Fills the box; the screen plays by itself.
  void showWinOrLose(const Orv::Data::PlayerShootParam& param, Action<> tryMore);
  void EnterMainPanel();
  void PlaySettleFx();
  void Worker(StageWrapperData wrapperData);
  void CreatEnterPanel() {}

 private:
  void Start() override;
  void OnDestroy() override;

  Action<> DoJob;
  Ref<SceneObject> goFx;
  Ref<SceneObject> go_fx_left;
  Ref<SceneObject> go_fx_right;
  Ref<OpenGoldBoxCtrl> openGoldBoxCtrl;
};
