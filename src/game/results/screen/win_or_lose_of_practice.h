#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/local/battle_parameters.h"

class CsGameView;
class GameView;

// The result panel of a room battle ("UnPack/WinOrLoseOfPractice"): its won and lost layouts, a
// replay and the way back to the map, with a pair of bursts that its clip sets off.
class WinOrLoseOfPractice : public Component {
 public:
  static void Describe(Type<WinOrLoseOfPractice>& type);

  // Keeps the action that follows; the layouts show the amounts that the template holds.
  void showWinOrLose(const Orv::Data::PlayerShootParam& param, Action<> tryMore);
  void AniEventEnter();
  void PlaySettleFx();

  // Set by the opener.
  Ref<GameView> view;
  Ref<CsGameView> csView;

 private:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  void OnPlay();
  void EnterMainPanel();
  Ref<SceneObject> MapOf() const;

  Ref<Text> coinText;
  Ref<Text> preLevel;
  Ref<Text> currLevel;
  Ref<Text> nextLevel;
  Ref<Text> curLevel_fail;
  Ref<Text> kill_coin_win;
  Ref<Text> headShot_coin_win;
  Ref<Text> hp_coin_win;
  Ref<Text> level_coin_win;
  Ref<Text> allCoins_win;
  Ref<Text> kill_coin_fail;
  Ref<Text> headShot_coin_fail;
  Ref<Text> hp_coin_fail;
  Ref<Text> level_coin_fail;
  Ref<Text> allCoins_fail;
  Ref<SceneObject> failPanel;
  Ref<Button> btn_replay;
  Ref<Button> btn_next;
  Ref<Button> btn_main_fail;
  Ref<SceneObject> goFx;

  Ref<Animation> mAnimation;
  Ref<SceneObject> go_fx_left;
  Ref<SceneObject> go_fx_right;
  Action<> DoJob;
};
