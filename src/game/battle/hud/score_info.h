#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/app/global.h"

class CrownAccessInfo;
class PlayerInfo;

// The root panel's score line: the score over its target, a slider and three medals.
class ScoreInfo : public Component {
 public:
  static void Describe(Type<ScoreInfo>& type);
  // Each medal takes a third of the slider.
  static float FillFor(float gold, float silver, float copper, float vaule);

  void Init(int topScore, int copperScore, int silverScore, int goldScore, int lv, bool crownLevel);
  // `isBelleDie` tells that a protected target has died in this battle.
  void showCurrentScore(const Ref<PlayerInfo>& curPlayer, bool isBelleDie);

  // May be absent.
  Ref<CrownAccessInfo> crownAccessInfo;

 private:
  void ShowScore(int score, int target);
  void OnVauleChange(int score);
  void OnValueChangeDungon(int maxScore, int score);
  void checkShowMedalAnim(int cur);
  Task SetVaule(float start, float end);
  Task SetVauleReduce(float start, float end);

  Ref<SceneObject> copper;
  Ref<SceneObject> silver;
  Ref<SceneObject> gold;
  Ref<Slider> mSlider;
  Ref<Text> Score;
  Ref<Image> mImageHeart;
  Asset<Sprite> herat_gray;

  int mTopScore = 0;
  int mCopperScore = 0;
  int mSilverScore = 0;
  int mGoldScore = 0;
  int dungonMaxScore = 0;
  int rankMaxScore = 0;
  Global::WeaponType weaponType = Global::WeaponType::Riflt;
  bool hasCrown = false;
  bool isHitMate = false;
  TaskHandle sliding;
};
