#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

// The result of a shot in the middle of the screen: its score with a word of praise, or a miss.
class UIShootResult : public Component {
 public:
  static void Describe(Type<UIShootResult>& type);

  // Both answer how long the result shows.
  float ShowRingNum(int num, int countOfHit, bool isMakeAchievement, float hitRatio);
  float showMiss();

 private:
  Asset<Sprite> PraiseFor(int countOfHit, float hitRatio) const;
  float Play(std::string_view clip);

  Ref<Animation> animCtrl;
  Ref<Text> txt_Result_Common;
  Ref<Text> txt_Miss_Result;
  Asset<Sprite> great;
  Asset<Sprite> Wonderful;
  Asset<Sprite> perfect;
  Ref<Image> achievement;
  Ref<Image> achievementNew;
  Ref<SceneObject> common;
  Ref<SceneObject> combo;
};
