#pragma once

#include "engine/prelude.h"
#include "engine/ui/sprite.h"

namespace engine {
class Animation;
class Button;
class Image;
class Text;
}  // namespace engine

// The pop-up of one ranking step ("Prefabs/UI/RankingLeveLEnter"): its level's weapon and target
// score, the attempt's clock, and the way in, or a refill of stamina when none is left.
class RankingLevelEnter : public Component {
 public:
  static void Describe(Type<RankingLevelEnter>& type);

  void OnInit(int serNum, int lvId);
  // Plays the closing clip, then calls back and goes.
  void OnClose(Action<> callBack);
  // A new round began under the pop-up.
  void OnActRefresh(Action<> callBack);

 private:
  void OnCreate() override;

  void ShowStamina();
  void OnClickEnter();
  void Enter();
  void OnClickAd();
  void OnAdReward();
  void OnClickClose();
  void SetClickable(const Ref<Button>& button, bool clickable, float alpha);
  Task ShowTime();

  Ref<Image> gunImg;
  Asset<Sprite> sprit_rifle;
  Asset<Sprite> sprite_shotGun;
  Ref<Text> lvSerNum;
  Ref<Text> targetScore;
  Ref<Text> textTime;
  Ref<SceneObject> goEnterInfo;
  Ref<Button> btnEnter;
  Ref<SceneObject> goPowerInfo;
  Ref<Button> btnAd;
  Ref<SceneObject> btnFlagLoading;
  Ref<SceneObject> btnFlagPlay;
  Ref<Button> btnClose;
  Ref<Animation> powerAnimation;

  int stageId = 0;
  int serNum = 0;
  int curConsumeTime = 0;
  TaskHandle corTimer;
  bool closing = false;
};
