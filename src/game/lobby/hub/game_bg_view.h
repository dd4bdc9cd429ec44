#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/local/battle_parameters.h"

class GameView;

// The hub round the level map: the counters, and the buttons that lead to the side screens as the
// player's progress and the A/B group allow.
class GameBGView : public Component {
 public:
  static void Describe(Type<GameBGView>& type);

  // Writes the counters.
  void Refresh();
  void PlayAni();
  // The picture behind a result screen. The map covers it, so it is only drawn in between.
  void showWinOrLoseBg(const Orv::Data::PlayerShootParam& result);
  void HideResultBg() { bgImg->SetEnabled(false); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void RefreshTaskRedPoint();

  // Opens a full screen in place of the lobby. Empty, and nothing changes, while there is no such
  // screen.
  Ref<SceneObject> LeaveFor(std::string_view path);
  static void OnClickWeapon();
  void OnClickGiftBag();
  void EnterAdReward();
  void OnClickBtnDungon();
  void OnClickBtnLottery();
  void OnClickBtnADGold();
  static void OnClickBtnTask();
  static void OnClickBtnEvaluate();

  Ref<Image> bgImg;
  Asset<Sprite> winBg;
  Asset<Sprite> loseBg;
  Ref<Text> dollarTxt;
  Ref<Text> talentPointTxt;
  Ref<Animation> ani;
  Ref<Button> btnInPurchase;
  Ref<Button> btnDungon;
  Ref<Button> btnAdReward;
  Ref<Button> btnLottery;
  Ref<Button> btnTask;
  Ref<Button> BtnEvaluate;
  Ref<SceneObject> taskRedPoint;
  Ref<SceneObject> goGuide;
  Ref<GameView> gameView;
  // A template may lack these two.
  Ref<Button> btnAdGold;
  Ref<Button> m_btnWeapon;
};
