#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

// The box of gold at the end of a room battle: take it, or watch an advertisement for four times
// as much. Taking pays nothing by itself; the owner decides what comes next.
class OpenGoldBoxCtrl : public Component {
 public:
  static constexpr int kAdMultiple = 4;

  static void Describe(Type<OpenGoldBoxCtrl>& type);

  // For the template's clips.
  void OnEnter();
  void PlayAniDollar();
  void PlaySound(const std::string& sound);

  int golds = 0;
  Action<> OnReceivedGolds;

 private:
  void Start() override;
  void OnDestroy() override;

  void OnClickGet();
  void OnClickDouble();
  void OnDoubled();
  void SetButtons(bool clickable);
  Tween CountUp(int from, int to);

  Ref<Button> btnGet;
  Ref<Button> btnDouble;
  Ref<Text> goldText;
  Ref<Animation> mAnimation;
  Ref<SceneObject> rewardLoading;
  Tween LtdChange;
  Tween ltdDelay;
};
