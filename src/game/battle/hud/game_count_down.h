#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

// The clock of a timed level, which beeps through its last seconds.
class GameCountDown : public Component {
 public:
  static void Describe(Type<GameCountDown>& type);

  // The seconds left, and their share of the whole.
  void OnCountDown(float time, float progress);

 private:
  void OnCreate() override { mSlider->SetValue(1); }
  Task Beep();

  Ref<Slider> mSlider;
  Ref<Text> countDown;
  Ref<Image> sliderFill;
  Asset<Sprite> slider_red;
  Asset<Sprite> slider_yellow;
  Asset<Sprite> slider_blue;
  Ref<Animation> sliaderAni;

  bool hasWarned = false;
};
