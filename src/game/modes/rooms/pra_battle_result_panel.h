/*
 * Declares the result screen of a room battle as a RoomResultScreen. A battle's PlayerShootParam
 * comes in through the overridden showWinOrLose. The coin sum, the stage level, two flags and a
 * tween are members, so they outlast a single call and can be shared between the methods.
 */
#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "game/lobby/hub/cs_game_view.h"

// The header holds no more than a Ref to this class, so the name is enough here. Code that calls
// into it needs its full definition.
class FlyIconAnim;

// The result of a room battle in the lobby: the coins of the kills and head shots, their total,
// once doubled for an advertisement, and the ways on.
class PraBattleResultPanel : public RoomResultScreen {
 public:
  static void Describe(Type<PraBattleResultPanel>& type);

  // The signature has to match the one in RoomResultScreen, or override stops the build.
  void showWinOrLose(const Orv::Data::PlayerShootParam& result) override;
  void OnPlay();
  void EnterMainPanel();
  void OnClickAd();
  void OnReceiveReward();
  void DoDigitalGrowth(const Ref<Text>& text, int from, int to, Action<> callback);
  void OnComplete();
  void PlaySettleFx();
  void AniEventEnter(const std::string& sound);

 private:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void ShowCoins();

  Ref<Text> killCoins;
  Ref<Text> headShotCoins;
  Ref<Text> hpCoins;
  Ref<Text> levelCoins;
  Ref<Text> totalCoins;
  Ref<Text> currLevel;
  Ref<Animation> mAnimation;
  Ref<Button> btn_next;
  Ref<Button> btn_replay;
  Ref<Button> btn_next_fail;
  Ref<SceneObject> go_Win;
  Ref<SceneObject> go_fail;
  Ref<SceneObject> goFx;
  Ref<SceneObject> go_fx_left;
  Ref<SceneObject> go_fx_right;
  Ref<Button> btn_AD;
  Ref<SceneObject> goLoading;
  Ref<SceneObject> goPlay;
  Ref<SceneObject> goBtnSuccess;
  Ref<SceneObject> goBtnFail;
  Ref<Image> mImgAd;
  Ref<Text> coins;
  Ref<Animation> aniDouble;
  Ref<SceneObject> goHasAd;
  Ref<SceneObject> goNoAd;
  Ref<Button> btnNextNoAD;
  Ref<FlyIconAnim> flyIconCtrl;
  Asset<Sprite> coinBig;
  Ref<Image> coinImg;
  int sumCoins = 0;
  int stageLevel = 0;
  bool IsDouble = false;
  bool leaving = false;
  Tween lTDescr;
};
