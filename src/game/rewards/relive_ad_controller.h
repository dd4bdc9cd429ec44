#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

class PracticeShootView;

// Offers a fallen player of a room battle a second life for an advertisement. Game time stands
// still while it is open.
class ReliveAdController : public Component {
 public:
  static void Describe(Type<ReliveAdController>& type);

  void Show(Ref<PracticeShootView> view);

 private:
  void OnCreate() override;
  void Update() override;

  void PlayMotivationalAds();
  void Relive();
  void OnClose();
  void Leave();

  Ref<Button> mBtnRelive;
  Ref<Button> btnClose;
  Ref<Text> countDown;
  Ref<SceneObject> goLoading;
  Ref<SceneObject> goPlay;

  // Empty before the offer is shown and once it is answered.
  Ref<PracticeShootView> mView;
  int countDownTime = 10;
  double mLastUpdate = 0;
};
