#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

class TargetObject;
class TargetStateContrlUI;

// One target of a wave: its numbered arrow, until it comes into sight, and its sign on the track.
class TargetItemUI : public Component {
 public:
  static void Describe(Type<TargetItemUI>& type);

  void Init(const Ref<TargetStateContrlUI>& owner, const Ref<TargetObject>& target, int number,
            const Ref<SceneObject>& sign);
  // Starts arrow and sign after the target's own delay. A looping sign runs until the target dies.
  void OnTargetActive(bool loops);
  // Fits the rest of the sign's run to the target's present speed.
  void SetSignSliderSpeed();
  void OnTargetDestroy();
  void OnPause(bool isPause);
  void Remove();

  Ref<TargetObject> targetObj;

 private:
  void Update() override;

  void OnPlayAni(bool loops);
  void PlayAnimationRecursive();
  void OnLapEnd();
  void BeforeComingIntoView();
  void ShowArrow(bool shown);
  float RunSeconds() const;
  Tween RunToEnd(float seconds) const;

  Ref<Image> mImage;
  Ref<Text> sequenceTxt;

  Ref<TargetStateContrlUI> targetUI;
  Ref<SceneObject> signSlider;
  Tween ltdDelay;
  Tween ltdContrl;
  bool isEnable = false;
  bool isPlaying = false;
  bool counted = false;
};
