/*
 * Declares the countdown component: starting it hands back a Tween, its length can be asked for,
 * it can be paused midway, and OnSettle hides the time-out object.
 */
#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

// The "3, 2, 1" before a timed level, and the sign at its end.
class CountDownStart : public Component {
 public:
  static void Describe(Type<CountDownStart>& type);

  Tween PlayCountDownAni(float delayTime);
  float GetAniLength() const;
  void PauseAni(bool isPause);
  void OnTimeOut(Action<> callBack);
  void OnSettle() { goTimeOut->SetActive(false); }

 private:
  void Start() override;
  void PlaySound(std::string sound);

  Ref<Animation> ani;
  Ref<SceneObject> goTimeOut;
  Ref<Text> timeOut;
};
